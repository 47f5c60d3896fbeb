// The floor drawing of the building and placement windows: the back-buffer, the tiles, the red frames over
// selected rooms and the 36 transparent room labels that show the numbers and take the clicks.
#include "ui/building/FloorView.h"

#include <algorithm>
#include <string>

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

#include "core/building/FloorLayout.h"
#include "core/building/Placement.h"
#include "core/state/GameSession.h"
#include "ui/building/ScaledFloorTiles.h"
#include "ui/building/SelectionFrame.h"
#include "ui/common/TextColours.h"
#include "ui/common/TileSheet.h"
#include "ui/common/UiText.h"

namespace velmora::ui {

namespace {

// The back-buffer holds the drawing in the screen's own pixels: on a high-DPI screen the tiles are stretched
// once from the sheet, without smoothing, instead of being shrunk first and then blown up.
QImage BackBufferFor(qreal devicePixelRatio) {
  const int pixels = qRound(FloorAreaSize * devicePixelRatio);
  QImage buffer(pixels, pixels, QImage::Format_RGB32);
  buffer.setDevicePixelRatio(devicePixelRatio);
  buffer.fill(Qt::black);
  return buffer;
}

// The screen's scale when it is a whole number (1, 2, ...), else 0: only then does every room start on a whole
// pixel, so that the pictures scaled once (ScaledFloorTiles) are the same as those stretched in place.
int WholeScale(qreal devicePixelRatio) {
  const int scale = qRound(devicePixelRatio);
  return scale >= 1 && devicePixelRatio == scale ? scale : 0;
}

QString RoomLabelName(int roomNumber) { return UiTr("No.{room}の部屋", {{"room", std::to_string(roomNumber)}}); }

}  // namespace

FloorView::FloorView(QWidget* parent) : QWidget(parent), backBuffer_(BackBufferFor(devicePixelRatioF())) {
  setObjectName(QStringLiteral("FloorView"));
  setFixedSize(FloorAreaSize, FloorAreaSize);
  setFocusPolicy(Qt::StrongFocus);
  QFont numbers = font();
  numbers.setBold(true);
  for (int i = 0; i < RoomLabelCount; ++i) {
    auto* label = new QLabel(this);
    label->setObjectName(QStringLiteral("RoomLabel%1").arg(i));
    label->setGeometry((i % RoomLabelsPerRow) * RoomLabelSize, (i / RoomLabelsPerRow) * RoomLabelSize, RoomLabelSize,
                       RoomLabelSize);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setAutoFillBackground(false);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(numbers);
    // The numbers stand on the room pictures, whose colours do not follow the desktop's palette.
    QPalette onPicture = label->palette();
    onPicture.setColor(QPalette::WindowText, GameText);
    label->setPalette(onPicture);
    label->installEventFilter(this);
    // A click anywhere on a floor without room numbers reaches its one room.
    label->setAccessibleName(RoomLabelName(1));
    labels_[static_cast<std::size_t>(i)] = label;
  }
  labels_[0]->setText(QStringLiteral(" 1"));
}

void FloorView::drawFloor(const GameSession& session) {
  // A window moved to a screen of another scale is drawn in that screen's pixels from now on.
  const qreal devicePixelRatio = devicePixelRatioF();
  if (backBuffer_.devicePixelRatio() != devicePixelRatio) backBuffer_ = BackBufferFor(devicePixelRatio);
  if (const int scale = WholeScale(devicePixelRatio)) {
    copyScaledPictures(session, scale);
  } else {
    stretchPictures(session, devicePixelRatio);
  }

  showRoomNumbers(session);
  // The focus frame keeps its room while the layout has it, and goes back to the first room where it has not.
  const int level = IsTenantFloorView(session.CurrentFloor) ? session.State.Building.BuildingLevel : 1;
  roomsPerRow_ = std::max(1, level);
  if (focusedRoom_ >= roomsPerRow_ * roomsPerRow_) focusedRoom_ = 0;
  update();
}

RoomPlace FloorView::placeOfRoom(int room) const { return RoomPlaceOf(roomsPerRow_, room); }

int FloorView::focusedRoomLabel() const {
  const RoomPlace place = placeOfRoom(focusedRoom_);
  return (place.Y / RoomLabelSize) * RoomLabelsPerRow + place.X / RoomLabelSize;
}

void FloorView::copyScaledPictures(const GameSession& session, int scale) {
  const GameState& state = session.State;
  const std::int16_t floor = session.CurrentFloor;
  const int level = state.Building.BuildingLevel;
  const int rooms = IsTenantFloorView(floor) ? RoomsOnFloor(level) : 0;
  const int roomSize = rooms > 0 ? RoomPlaceOf(level, 0).Size : 0;

  // The pictures are in the back-buffer's pixels already: each one replaces the pixels under it, one to one.
  QPainter painter(&backBuffer_);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  // At levels 2 and 3 the rooms cover the whole area and the background would never show.
  if (rooms * roomSize * roomSize != FloorAreaSize * FloorAreaSize)
    painter.drawImage(QPoint(0, 0), ScaledFloorBackground(scale));

  if (!IsTenantFloorView(floor)) {
    painter.drawImage(QPoint(50, 50), ScaledWholeTile(TileColumnOfRoom(state, floor, 0), scale));
    return;
  }
  if (rooms == 0) return;
  const ScaledRoomTiles& tiles = ScaledRoomTilesOfSize(roomSize, scale);
  for (int slot = 0; slot < rooms; ++slot) {
    const RoomPlace place = RoomPlaceOf(level, slot);
    const auto column = static_cast<std::size_t>(TileColumnOfRoom(state, floor, slot));
    // A marked room gets its framed tile: the frame is already in it.
    const QImage& tile = IsRoomMarked(session, floor, slot) ? tiles.Framed.at(column) : tiles.Plain.at(column);
    painter.drawImage(QPoint(place.X, place.Y), tile);
  }
}

void FloorView::stretchPictures(const GameSession& session, qreal devicePixelRatio) {
  const GameState& state = session.State;
  const std::int16_t floor = session.CurrentFloor;
  const int level = state.Building.BuildingLevel;
  // Stretched copies delete or repeat whole rows and columns of pixels and never blend colours.
  QPainter painter(&backBuffer_);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  const QImage& sheet = KindSheet();
  painter.drawImage(QRect(0, 0, FloorAreaSize, FloorAreaSize), sheet,
                    TileRect(BackgroundTileColumn, BackgroundTileRow));

  if (!IsTenantFloorView(floor)) {
    painter.drawImage(QPoint(50, 50), sheet, TileRect(TileColumnOfRoom(state, floor, 0)));
    return;
  }
  for (int slot = 0; slot < RoomsOnFloor(level); ++slot) {
    const RoomPlace place = RoomPlaceOf(level, slot);
    const QRect target(place.X, place.Y, place.Size, place.Size);
    painter.drawImage(target, sheet, TileRect(TileColumnOfRoom(state, floor, slot)));
    if (IsRoomMarked(session, floor, slot)) DrawSelectionFrame(painter, target.topLeft(), place.Size, devicePixelRatio);
  }
}

void FloorView::showRoomNumbers(const GameSession& session) {
  // The captions depend only on the level of a tenant floor (the ground floor and the rooftop show none), so
  // a redraw of the same layout has nothing to change.
  const int level = session.State.Building.BuildingLevel;
  const int layout = IsTenantFloorView(session.CurrentFloor) ? level : NoRoomNumbers;
  // The labels' names are texts of the language in use: another language names them again.
  const velmora::Language language = velmora::CurrentLanguage();
  if (layout == shownLayout_ && language == namedIn_) return;
  shownLayout_ = layout;
  namedIn_ = language;
  // Labels 1..35 are cleared and the room numbers set; a label that already shows its caption is left alone,
  // since every change of a label's text costs it a relayout and a repaint.
  const auto captions = RoomNumberCaptions(session.CurrentFloor, level);
  // A screen reader names each label after the room its click reaches.
  for (int i = 0; i < RoomLabelCount; ++i)
    labels_[static_cast<std::size_t>(i)]->setAccessibleName(
        RoomLabelName(SlotOfLabel(session.CurrentFloor, level, static_cast<std::int16_t>(i)) + 1));
  for (int i = 1; i < RoomLabelCount; ++i) {
    QLabel* label = labels_[static_cast<std::size_t>(i)];
    const std::string& caption = captions[static_cast<std::size_t>(i)];
    if (caption.empty()) {
      if (!label->text().isEmpty()) label->clear();
    } else {
      const QString text = QString::fromStdString(caption);
      if (label->text() != text) label->setText(text);
    }
  }
}

void FloorView::focusRoomUnderLabel(int label) {
  const int size = placeOfRoom(0).Size;
  const int last = roomsPerRow_ - 1;
  const int row = std::min(last, (label / RoomLabelsPerRow) * RoomLabelSize / size);
  const int column = std::min(last, (label % RoomLabelsPerRow) * RoomLabelSize / size);
  focusedRoom_ = row * roomsPerRow_ + column;
  update();
}

void FloorView::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  update();
}

void FloorView::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}

void FloorView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, backBuffer_);
  if (!hasFocus()) return;
  // The focus frame: white with a dashed black line inside, to be seen on every tile and beside the red frame
  // of a marked room. It is drawn on the widget only, never into the back-buffer.
  const RoomPlace place = placeOfRoom(focusedRoom_);
  const QRect room(place.X, place.Y, place.Size, place.Size);
  painter.setPen(QPen(Qt::white, 3));
  painter.drawRect(room.adjusted(4, 4, -5, -5));
  painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
  painter.drawRect(room.adjusted(4, 4, -5, -5));
}

std::vector<KeyUse> FloorView::KeyUses() {
  return {{QStringLiteral("← / → / ↑ / ↓"), UiTr("ビルの窓のフロア"), UiTr("部屋を選びます")},
          {QStringLiteral("Enter / Space"), UiTr("ビルの窓のフロア"), UiTr("選んだ部屋をクリックします")}};
}

void FloorView::keyPressEvent(QKeyEvent* event) {
  const int row = focusedRoom_ / roomsPerRow_;
  const int column = focusedRoom_ % roomsPerRow_;
  const int last = roomsPerRow_ - 1;
  switch (event->key()) {
    case Qt::Key_Left: focusedRoom_ = row * roomsPerRow_ + std::max(0, column - 1); break;
    case Qt::Key_Right: focusedRoom_ = row * roomsPerRow_ + std::min(last, column + 1); break;
    case Qt::Key_Up: focusedRoom_ = std::max(0, row - 1) * roomsPerRow_ + column; break;
    case Qt::Key_Down: focusedRoom_ = std::min(last, row + 1) * roomsPerRow_ + column; break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      // The same as a click on the room.
      emit roomLabelClicked(focusedRoomLabel());
      return;
    default: QWidget::keyPressEvent(event); return;
  }
  update();
}

bool FloorView::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    const auto* press = static_cast<QMouseEvent*>(event);
    if (press->button() == Qt::LeftButton) {
      for (int i = 0; i < RoomLabelCount; ++i) {
        if (labels_[static_cast<std::size_t>(i)] == watched) {
          focusRoomUnderLabel(i);
          emit roomLabelClicked(i);
          return true;
        }
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace velmora::ui
