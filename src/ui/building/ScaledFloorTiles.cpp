// The floor drawing's artwork scaled once for each room size and screen scale: the background, the room tiles
// and the framed room tiles, each exactly as a stretched copy from the sheet draws it, so a redraw only copies
// pixels.
#include "ui/building/ScaledFloorTiles.h"

#include <QPainter>
#include <map>
#include <memory>
#include <utility>

#include "ui/common/TileSheet.h"

using namespace velmora;


namespace {

QRect TileSource(int column, int row) { return {column * TileSize, row * TileSize, TileSize, TileSize}; }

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
  painter.drawImage(QRect(0, 0, size, size), KindSheet(), TileSource(column, row));
  return tile;
}

// The overlays are scaled to the room's pixels without blending, as the plain drawing scales them.
QImage StretchedOverlay(const QImage& overlay, int size, int scale) {
  QImage stretched = overlay.scaled(size * scale, size * scale);
  stretched.setDevicePixelRatio(scale);
  return stretched;
}

// AND with the mask blackens the border and keeps the inside; XOR with the frame turns the black border pure
// red and leaves the inside as it was.
QImage FramedTile(const QImage& plain, int size, int scale) {
  QImage framed = plain;
  QPainter painter(&framed);
  painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
  painter.drawImage(QPoint(0, 0), StretchedOverlay(MaskImage(), size, scale));
  painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  painter.drawImage(QPoint(0, 0), StretchedOverlay(FrameImage(), size, scale));
  return framed;
}

}  // namespace

const QImage& ScaledFloorBackground(int scale) {
  static std::map<int, QImage> byScale;
  QImage& background = byScale[scale];
  if (background.isNull()) background = StretchedTile(BackgroundTileColumn, BackgroundTileRow, FloorAreaSize, scale);
  return background;
}

const QImage& ScaledWholeTile(int column, int scale) {
  static std::map<std::pair<int, int>, QImage> byColumnAndScale;
  QImage& tile = byColumnAndScale[{column, scale}];
  if (tile.isNull()) {
    tile = Canvas(TileSize, scale);
    QPainter painter(&tile);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QPoint(0, 0), KindSheet(), TileSource(column, 0));
  }
  return tile;
}

const ScaledRoomTiles& ScaledRoomTilesOfSize(int size, int scale) {
  static std::map<std::pair<int, int>, std::unique_ptr<ScaledRoomTiles>> bySizeAndScale;
  auto& tiles = bySizeAndScale[{size, scale}];
  if (!tiles) {
    tiles = std::make_unique<ScaledRoomTiles>();
    for (std::size_t column = 0; column < tiles->Plain.size(); ++column) {
      tiles->Plain[column] = StretchedTile(static_cast<int>(column), 0, size, scale);
      tiles->Framed[column] = FramedTile(tiles->Plain[column], size, scale);
    }
  }
  return *tiles;
}

