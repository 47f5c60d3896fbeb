// The confirmation window: the player names the placed company and opens it ("営業") or leaves it closed ("待機").
#pragma once

#include <array>

#include "core/building/Placement.h"
#include "ui/common/ButtonClosedDialog.h"

class GameSignals;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velmora {
class GameSession;
}

class CompanyConfirmationDialog : public ButtonClosedDialog {
  Q_OBJECT

 public:
  // The summary holds the values the placement worked out for the current company.
  CompanyConfirmationDialog(velmora::GameSession& session, GameSignals& gameSignals, const velmora::PlacementSummary& summary,
              QWidget* parent = nullptr);

  QLineEdit* SName() const { return sName_; }
  // Value labels by their number 0..7 (numbers without a label give nullptr).
  QLabel* Suchi(int number) const { return suchi_[static_cast<std::size_t>(number)]; }
  QPushButton* OpenButton() const { return open_; }
  QPushButton* WaitButton() const { return wait_; }
  QLabel* Picture() const { return picture_; }

 private:
  // The name as typed, or nothing after telling the player why it cannot be kept.
  bool NameCanBeStored();
  void OpenClicked();
  void WaitClicked();

  velmora::GameSession& session_;
  QLineEdit* sName_ = nullptr;
  std::array<QLabel*, 8> suchi_{};
  QPushButton* open_ = nullptr;
  QPushButton* wait_ = nullptr;
  QLabel* picture_ = nullptr;
};
