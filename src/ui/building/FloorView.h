// The floor drawing of the building and placement windows: the back-buffer, the tiles, the red frames over
// selected rooms and the 36 transparent room labels that show the numbers and take the clicks. From the keyboard
// the arrow keys move a focus frame from room to room and Enter or Space chooses the framed room.
#pragma once

#include <array>
#include <vector>

#include <QImage>
#include <QWidget>

#include "core/building/FloorLayout.h"
#include "core/language/Translation.h"
#include "ui/common/KeyUse.h"

class QFocusEvent;
class QKeyEvent;
class QLabel;

namespace velmora {
class GameSession;
}

namespace velmora::ui {

class FloorView : public QWidget {
  Q_OBJECT

 public:
  explicit FloorView(QWidget* parent = nullptr);

  // The keys the floor answers while it has the focus, for the list of keys.
  static std::vector<KeyUse> KeyUses();

  // Redraws the whole 300 × 300 area for CurrentFloor into the back-buffer, sets the room numbers and
  // presents the result.
  void drawFloor(const velmora::GameSession& session);

  // The drawing as it stands, persistent across repaints, in the screen's pixels (its devicePixelRatio).
  const QImage& backBuffer() const { return backBuffer_; }

  // The room the focus frame stands on (a slot of the floor on view, 0 at the top left, row by row), and the label
  // that a click on it would hit.
  int focusedRoom() const { return focusedRoom_; }
  int focusedRoomLabel() const;

 signals:
  void roomLabelClicked(int label);

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void showRoomNumbers(const velmora::GameSession& session);
  // Where a room of the floor on view lies: the ground floor and the rooftop are one picture, placed as the single
  // room of level 1.
  velmora::RoomPlace placeOfRoom(int room) const;
  // A click moves the focus frame to the room it hit.
  void focusRoomUnderLabel(int label);
  // On a screen of whole-number scale: copies the pictures scaled once for it (the usual, fast way).
  void copyScaledPictures(const velmora::GameSession& session, int scale);
  // On any other scale: stretches the sheet's tiles and the overlays into place at every drawing.
  void stretchPictures(const velmora::GameSession& session, qreal devicePixelRatio);

  // The layout whose room numbers the labels show: a tenant floor's level, or NoRoomNumbers; none before the
  // first drawing.
  static constexpr int NoRoomNumbers = -1;
  int shownLayout_ = -2;
  // The language of the labels' accessible names.
  velmora::Language namedIn_ = velmora::CurrentLanguage();

  // The rooms of the floor on view, in rows of roomsPerRow_, as the last drawing showed them.
  int roomsPerRow_ = 1;
  int focusedRoom_ = 0;

  QImage backBuffer_;
  std::array<QLabel*, velmora::RoomLabelCount> labels_{};
};

}  // namespace velmora::ui
