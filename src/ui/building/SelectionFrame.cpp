// The red frame over a room marked for placement, drawn over the room's tile.
#include "ui/building/SelectionFrame.h"

#include <QImage>
#include <QPainter>
#include <QPoint>

#include "ui/common/TileSheet.h"

namespace velmora::ui {

namespace {

// Stretched copies delete or repeat whole rows and columns of pixels and never blend colours. On a high-DPI
// screen they are stretched to the screen's pixels, so the frame keeps its share of the room.
QImage Stretched(const QImage& overlay, int size, double devicePixelRatio) {
  const int pixels = qRound(size * devicePixelRatio);
  QImage stretched = overlay.scaled(pixels, pixels);  // the default transformation is the fast, unblended one
  stretched.setDevicePixelRatio(devicePixelRatio);
  return stretched;
}

}  // namespace

void DrawSelectionFrame(QPainter& painter, const QPoint& topLeft, int size, double devicePixelRatio) {
  const QPainter::CompositionMode before = painter.compositionMode();
  painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
  painter.drawImage(topLeft, Stretched(MaskImage(), size, devicePixelRatio));
  painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  painter.drawImage(topLeft, Stretched(FrameImage(), size, devicePixelRatio));
  painter.setCompositionMode(before);
}

}  // namespace velmora::ui
