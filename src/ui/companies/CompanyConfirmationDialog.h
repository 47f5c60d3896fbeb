// The confirmation window: the player names the placed company and opens it ("営業") or leaves it closed ("待機").
#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/building/Placement.h"
#include "ui/common/ButtonClosedDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace velmora {
class GameSession;
}

namespace velmora::ui {

class GameSignals;

class CompanyConfirmationDialog : public ButtonClosedDialog {
  Q_OBJECT

 public:
  // The summary holds the values the placement worked out for the current company.
  CompanyConfirmationDialog(velmora::GameSession& session, GameSignals& gameSignals, const velmora::PlacementSummary& summary,
              QWidget* parent = nullptr);

  QLineEdit* nameBox() const { return nameBox_; }
  QLabel* openingCostLabel() const { return openingCostLabel_; }
  QLabel* typeLabel() const { return typeLabel_; }
  QLabel* monthlyUpkeepLabel() const { return monthlyUpkeepLabel_; }
  QLabel* roomCountLabel() const { return roomCountLabel_; }
  QLabel* statusLabel() const { return statusLabel_; }
  QPushButton* openButton() const { return openButton_; }
  QPushButton* waitButton() const { return waitButton_; }
  QLabel* picture() const { return picture_; }

 private:
  // Closes the dialog after the core has stored the company, or shows why it refused the name.
  void finishUnlessRefused(const std::optional<std::string>& refusal);
  void openClicked();
  void waitClicked();

  velmora::GameSession& session_;
  QLineEdit* nameBox_ = nullptr;
  QLabel* openingCostLabel_ = nullptr;
  QLabel* typeLabel_ = nullptr;
  QLabel* monthlyUpkeepLabel_ = nullptr;
  QLabel* roomCountLabel_ = nullptr;
  QLabel* statusLabel_ = nullptr;
  QPushButton* openButton_ = nullptr;
  QPushButton* waitButton_ = nullptr;
  QLabel* picture_ = nullptr;
};

}  // namespace velmora::ui
