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
// A tile shown size × size in a window on a screen of the given device pixel ratio, in the screen's own pixels so
// that the window draws it one to one and nothing is filtered. No pixel is blended: the tile is brought to
// size × size by dropping or repeating whole rows and columns, and each pixel of that picture becomes a square of
// the screen's pixels, 2 × 2 at scale 2. A scale between whole numbers takes the whole multiple below it, the
// largest that fits the picture's place (1 at scale 1.5), and stretches that to the screen's pixels by repeating
// rows and columns.
QPixmap ScaledTile(const QImage& tile, int size, qreal devicePixelRatio);
// White with a one-pixel black border, ANDed over a selected room.
const QImage& MaskImage();
// Black with a one-pixel pure red border, XORed after the mask: the red selection frame.
const QImage& FrameImage();
// The application icon.
const QImage& ApplicationIcon();

}  // namespace velmora::ui
