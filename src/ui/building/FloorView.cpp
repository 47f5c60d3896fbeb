// The floor drawing of the building and placement windows: the back-buffer, the tiles, the red frames over
// selected rooms and the 36 transparent room labels that show the numbers and take the clicks.
#include "ui/building/FloorView.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "ui/common/TileSheet.h"
#include "core/state/GameSession.h"

namespace velmora {

namespace {

QRect TileSource(int column, int row) { return {column * TileSize, row * TileSize, TileSize, TileSize}; }

// Stretched copies delete or repeat whole rows and columns of pixels and never blend colours: the painter
// is used without smooth transformation, and the overlays are scaled the same way before the raster ops.
// On a high-DPI screen they are stretched to the screen's pixels, so a frame keeps its share of the room.
QImage Stretched(const QImage& image, int size, qreal devicePixelRatio) {
  const int pixels = qRound(size * devicePixelRatio);
  QImage stretched = image.scaled(pixels, pixels);  // the default transformation is the fast, unblended one
  stretched.setDevicePixelRatio(devicePixelRatio);
  return stretched;
}

// The back-buffer holds the drawing in the screen's own pixels: on a high-DPI screen the tiles are stretched
// once from the sheet, without smoothing, instead of being shrunk first and then blown up.
QImage BackBufferFor(qreal devicePixelRatio) {
  const int pixels = qRound(FloorAreaSize * devicePixelRatio);
  QImage buffer(pixels, pixels, QImage::Format_RGB32);
  buffer.setDevicePixelRatio(devicePixelRatio);
  buffer.fill(Qt::black);
  return buffer;
}

}  // namespace

FloorView::FloorView(QWidget* parent) : QWidget(parent), backBuffer_(BackBufferFor(devicePixelRatioF())) {
  setFixedSize(FloorAreaSize, FloorAreaSize);
  QFont numbers = font();
  numbers.setBold(true);
  for (int i = 0; i < RoomLabelCount; ++i) {
    auto* label = new QLabel(this);
    label->setObjectName(QStringLiteral("RoomLabel%1").arg(i));
    label->setGeometry((i % RoomLabelsPerRow) * RoomLabelSize, (i / RoomLabelsPerRow) * RoomLabelSize,
                       RoomLabelSize, RoomLabelSize);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setAutoFillBackground(false);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(numbers);
    label->installEventFilter(this);
    labels_[static_cast<std::size_t>(i)] = label;
  }
  labels_[0]->setText(QStringLiteral(" 1"));
}

void FloorView::drawFloor(const GameSession& session) {
  const GameState& state = session.State;
  const int floor = session.CurrentFloor;
  const int level = state.Building.BuildingLevel;

  for (int i = 1; i < RoomLabelCount; ++i) labels_[static_cast<std::size_t>(i)]->clear();

  // A window moved to a screen of another scale is drawn in that screen's pixels from now on.
  const qreal devicePixelRatio = devicePixelRatioF();
  if (backBuffer_.devicePixelRatio() != devicePixelRatio) backBuffer_ = BackBufferFor(devicePixelRatio);
  QPainter painter(&backBuffer_);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  const QImage& sheet = KindSheet();
  painter.drawImage(QRect(0, 0, FloorAreaSize, FloorAreaSize), sheet,
                    TileSource(BackgroundTileColumn, BackgroundTileRow));

  if (!IsTenantFloorView(session.CurrentFloor)) {
    painter.drawImage(QPoint(50, 50), sheet, TileSource(TileColumnOfRoom(state, session.CurrentFloor, 0), 0));
  } else {
    for (int slot = 0; slot < RoomsOnFloor(level); ++slot) {
      const RoomPlace place = RoomPlaceOf(level, slot);
      const QRect target(place.X, place.Y, place.Size, place.Size);
      painter.drawImage(target, sheet, TileSource(TileColumnOfRoom(state, session.CurrentFloor, slot), 0));
      const bool selected = floor >= 0 && floor <= RooftopFloor &&
                            session.RoomSelection[static_cast<std::size_t>(floor)][static_cast<std::size_t>(slot)] == 1;
      if (!selected) continue;
      // AND with the mask blackens the border and keeps the inside; XOR with the frame turns the black
      // border pure red and leaves the inside as it was.
      painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
      painter.drawImage(target.topLeft(), Stretched(MaskImage(), place.Size, devicePixelRatio));
      painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
      painter.drawImage(target.topLeft(), Stretched(FrameImage(), place.Size, devicePixelRatio));
      painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
  }
  painter.end();

  showRoomNumbers(session);
  update();
}

void FloorView::showRoomNumbers(const GameSession& session) {
  const auto captions = RoomNumberCaptions(session.CurrentFloor, session.State.Building.BuildingLevel);
  for (int i = 1; i < RoomLabelCount; ++i) {
    const std::string& caption = captions[static_cast<std::size_t>(i)];
    if (!caption.empty()) labels_[static_cast<std::size_t>(i)]->setText(QString::fromStdString(caption));
  }
}

void FloorView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, backBuffer_);
}

bool FloorView::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    const auto* press = static_cast<QMouseEvent*>(event);
    if (press->button() == Qt::LeftButton) {
      for (int i = 0; i < RoomLabelCount; ++i) {
        if (labels_[static_cast<std::size_t>(i)] == watched) {
          emit roomLabelClicked(i);
          return true;
        }
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace velmora
