// The placement window: the player marks the rooms of the company being placed, floor by floor.
#pragma once

#include <cstdint>

#include "ui/common/ButtonClosedDialog.h"

class GameSignals;
class QLabel;
class QPushButton;

namespace velmora {
class FloorView;
class GameSession;
}  // namespace velmora

class PlacementDialog : public ButtonClosedDialog {
  Q_OBJECT

 public:
  PlacementDialog(velmora::GameSession& session, GameSignals& gameSignals, QWidget* parent = nullptr);

  // The first company of a new game must be placed: "閉じる" is disabled.
  void SetCloseEnabled(bool enabled);

  velmora::FloorView* Floor() const { return floor_; }
  QLabel* StrKaisu() const { return strKaisu_; }
  QLabel* ModLbl() const { return modLbl_; }
  QPushButton* Complete() const { return complete_; }
  QPushButton* CloseButton() const { return close_; }

 private:
  void ShowFloor();
  void ShowAdvice();
  void RoomClicked(int label);
  void SelectAllClicked();
  void ClearClicked();
  void CompleteClicked();
  void CloseClicked();

  velmora::GameSession& session_;
  GameSignals& signals_;
  velmora::FloorView* floor_ = nullptr;
  QLabel* strKaisu_ = nullptr;
  QLabel* modLbl_ = nullptr;
  QPushButton* complete_ = nullptr;
  QPushButton* close_ = nullptr;
};
