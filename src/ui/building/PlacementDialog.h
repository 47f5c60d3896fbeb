// The placement window: the player marks the rooms of the company being placed, floor by floor.
#pragma once

#include <cstdint>

#include "core/building/Placement.h"
#include "ui/common/ButtonClosedDialog.h"

class QLabel;
class QPushButton;

namespace velmora {
class GameSession;
}  // namespace velmora

namespace velmora::ui {

class FloorView;

class PlacementDialog : public ButtonClosedDialog {
  Q_OBJECT

 public:
  PlacementDialog(velmora::GameSession& session, QWidget* parent = nullptr);

  // What "配置完了" committed, for the confirmation that follows.
  const velmora::PlacementSummary& summary() const { return summary_; }

 protected:
  void closeRefused() override;

 private:
  // ↑ and ↓, or Page Up and Page Down.
  void floorUp();
  void floorDown();
  void showFloor();
  // The advice and the buttons it enables; with the floor drawn again after a change of marks.
  void showAdvice();
  void showMarks();
  void roomClicked(int label);
  void selectAllClicked();
  void clearClicked();
  void completeClicked();
  void closeClicked();

  velmora::GameSession& session_;
  FloorView* floorView_ = nullptr;
  QLabel* floorLabel_ = nullptr;
  QLabel* adviceLabel_ = nullptr;
  QPushButton* completeButton_ = nullptr;
  QPushButton* closeButton_ = nullptr;
  velmora::PlacementSummary summary_;
};

}  // namespace velmora::ui
