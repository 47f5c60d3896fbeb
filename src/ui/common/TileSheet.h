// The game's artwork for every window: the two tile sheets, a kind's tile, and the selection mask and frame.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QRect>

namespace velmora::ui {

// The 1200 × 400 sheet whose lower row is the grey floor background, in the language in use: the lobby's sign
// and the tile asking to choose on the right are drawn in words.
const QImage& KindSheet();
// The same sheet with white instead of grey in the lower row, for the company windows.
const QImage& WhiteKindSheet();
// Where the 200 × 200 tile at a column and row lies in a sheet.
QRect TileRect(int column, int row = 0);
// The 200 × 200 tile at a column and row of a sheet.
QImage SheetTile(const QImage& sheet, int column, int row = 0);
// A tile shown size × size in a window on a screen of the given device pixel ratio: scaled once, straight from
// the sheet's pixels to the screen's, so a high-DPI screen shows it as sharp as a normal one does.
QPixmap ScaledTile(const QImage& tile, int size, qreal devicePixelRatio,
                   Qt::TransformationMode mode = Qt::FastTransformation);
// White with a one-pixel black border, ANDed over a selected room.
const QImage& MaskImage();
// Black with a one-pixel pure red border, XORed after the mask: the red selection frame.
const QImage& FrameImage();
// The application icon.
const QImage& ApplicationIcon();

}  // namespace velmora::ui
