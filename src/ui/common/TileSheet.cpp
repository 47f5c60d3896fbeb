// The game's artwork for every window: the two tile sheets, a kind's tile, and the selection mask and frame.
#include "ui/common/TileSheet.h"

#include <algorithm>
#include <cmath>

#include <QString>

#include "core/building/FloorLayout.h"
#include "core/language/Translation.h"

// The artwork lives in a static library: naming its resource initialiser keeps the linker from dropping it. The
// initialiser is declared at file scope, so the call stands outside the namespace.
static void RegisterArtwork() { Q_INIT_RESOURCE(velmora); }

namespace velmora::ui {

namespace {

// Loaded once from the resources compiled into the program, in the 32-bit format the raster operations use.
QImage Load(const char* name, QImage::Format format = QImage::Format_RGB32) {
  static const bool registered = (RegisterArtwork(), true);
  (void)registered;
  return QImage(QStringLiteral(":/artwork/") + QString::fromLatin1(name)).convertToFormat(format);
}

}  // namespace

const QImage& KindSheet() {
  if (velmora::CurrentLanguage() == velmora::Language::English) {
    static const QImage english = Load("room-tiles.en.png");
    return english;
  }
  static const QImage sheet = Load("room-tiles.png");
  return sheet;
}

const QImage& WhiteKindSheet() {
  if (velmora::CurrentLanguage() == velmora::Language::English) {
    static const QImage english = Load("room-tiles-white.en.png");
    return english;
  }
  static const QImage sheet = Load("room-tiles-white.png");
  return sheet;
}

QRect TileRect(int column, int row) { return {column * TileSize, row * TileSize, TileSize, TileSize}; }

QImage SheetTile(const QImage& sheet, int column, int row) { return sheet.copy(TileRect(column, row)); }

QPixmap ScaledTile(const QImage& tile, int size, qreal devicePixelRatio) {
  // The default transformation is the fast one, which never blends.
  QImage picture = tile.scaled(size, size);
  const int multiple = std::max(1, static_cast<int>(std::floor(devicePixelRatio)));
  if (multiple > 1) picture = picture.scaled(size * multiple, size * multiple);
  const int pixels = qRound(size * devicePixelRatio);
  if (picture.width() != pixels) picture = picture.scaled(pixels, pixels);
  QPixmap scaled = QPixmap::fromImage(picture);
  scaled.setDevicePixelRatio(devicePixelRatio);
  return scaled;
}

const QImage& MaskImage() {
  static const QImage mask = Load("room-mask.png");
  return mask;
}

const QImage& FrameImage() {
  static const QImage frame = Load("selection-frame.png");
  return frame;
}

const QImage& ApplicationIcon() {
  static const QImage icon = Load("velmora.png", QImage::Format_ARGB32);
  return icon;
}

}  // namespace velmora::ui
