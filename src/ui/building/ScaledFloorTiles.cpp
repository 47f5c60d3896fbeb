// The floor drawing's artwork scaled once for each room size and screen scale: the background, the room tiles
// and the framed room tiles, each exactly as a stretched copy from the sheet draws it, so a redraw only copies
// pixels.
#include "ui/building/ScaledFloorTiles.h"

#include <map>
#include <memory>
#include <tuple>

#include <QPainter>

#include "core/language/Translation.h"
#include "ui/building/SelectionFrame.h"
#include "ui/common/TileSheet.h"

namespace velmora::ui {

namespace {

// An empty picture of size × size in the window's measure, held in the screen's pixels.
QImage Canvas(int size, int scale) {
  QImage canvas(size * scale, size * scale, QImage::Format_RGB32);
  canvas.setDevicePixelRatio(scale);
  canvas.fill(Qt::black);
  return canvas;
}

// A stretched copy without smoothing repeats or drops whole rows and columns; on whole pixels it does not depend
// on where the target lies, so a tile drawn at (0, 0) is the same as one drawn at its room's place.
QImage StretchedTile(int column, int row, int size, int scale) {
  QImage tile = Canvas(size, scale);
  QPainter painter(&tile);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(QRect(0, 0, size, size), KindSheet(), TileRect(column, row));
  return tile;
}

QImage FramedTile(const QImage& plain, int size, int scale) {
  QImage framed = plain;
  QPainter painter(&framed);
  DrawSelectionFrame(painter, QPoint(0, 0), size, scale);
  return framed;
}

}  // namespace

const QImage& ScaledFloorBackground(int scale) {
  static std::map<int, QImage> byScale;
  QImage& background = byScale[scale];
  if (background.isNull()) background = StretchedTile(BackgroundTileColumn, BackgroundTileRow, FloorAreaSize, scale);
  return background;
}

// The lobby's tile differs by language (its sign is in words), so the pictures made from the sheet are kept for
// each language.
const QImage& ScaledWholeTile(int column, int scale) {
  static std::map<std::tuple<int, int, velmora::Language>, QImage> byColumnScaleAndLanguage;
  QImage& tile = byColumnScaleAndLanguage[{column, scale, velmora::CurrentLanguage()}];
  if (tile.isNull()) {
    tile = Canvas(TileSize, scale);
    QPainter painter(&tile);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QPoint(0, 0), KindSheet(), TileRect(column));
  }
  return tile;
}

const ScaledRoomTiles& ScaledRoomTilesOfSize(int size, int scale) {
  static std::map<std::tuple<int, int, velmora::Language>, std::unique_ptr<ScaledRoomTiles>> bySizeScaleAndLanguage;
  auto& tiles = bySizeScaleAndLanguage[{size, scale, velmora::CurrentLanguage()}];
  if (!tiles) {
    tiles = std::make_unique<ScaledRoomTiles>();
    for (std::size_t column = 0; column < tiles->Plain.size(); ++column) {
      tiles->Plain[column] = StretchedTile(static_cast<int>(column), 0, size, scale);
      tiles->Framed[column] = FramedTile(tiles->Plain[column], size, scale);
    }
  }
  return *tiles;
}

}  // namespace velmora::ui
