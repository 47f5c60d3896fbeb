// The floor drawing of the building and placement windows: the back-buffer, the tiles, the red frames over
// selected rooms and the 36 transparent room labels that show the numbers and take the clicks.
#pragma once

#include <array>

#include <QImage>
#include <QWidget>

#include "core/building/FloorLayout.h"

class QLabel;

namespace velmora {
class GameSession;
}

namespace velmora::ui {

class FloorView : public QWidget {
  Q_OBJECT

 public:
  explicit FloorView(QWidget* parent = nullptr);

  // Redraws the whole 300 × 300 area for CurrentFloor into the back-buffer, sets the room numbers and
  // presents the result.
  void drawFloor(const velmora::GameSession& session);

  // The drawing as it stands, persistent across repaints, in the screen's pixels (its devicePixelRatio).
  const QImage& backBuffer() const { return backBuffer_; }

 signals:
  void roomLabelClicked(int label);

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void showRoomNumbers(const velmora::GameSession& session);
  // On a screen of whole-number scale: copies the pictures scaled once for it (the usual, fast way).
  void copyScaledPictures(const velmora::GameSession& session, int scale);
  // On any other scale: stretches the sheet's tiles and the overlays into place at every drawing.
  void stretchPictures(const velmora::GameSession& session, qreal devicePixelRatio);

  // The layout whose room numbers the labels show: a tenant floor's level, or NoRoomNumbers; none before the
  // first drawing.
  static constexpr int NoRoomNumbers = -1;
  int shownLayout_ = -2;

  QImage backBuffer_;
  std::array<QLabel*, velmora::RoomLabelCount> labels_{};
};

}  // namespace velmora::ui
