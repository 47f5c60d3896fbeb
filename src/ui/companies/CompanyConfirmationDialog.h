// The confirmation window: the player names the placed company and opens it ("営業") or leaves it closed ("待機").
#pragma once

#include <optional>
#include <string>

#include "core/building/Placement.h"
#include "ui/common/ButtonClosedDialog.h"

class QLineEdit;

namespace velmora {
class GameSession;
}

namespace velmora::ui {

class CompanyConfirmationDialog : public ButtonClosedDialog {
  Q_OBJECT

 public:
  // The summary holds the values the placement worked out for the current company.
  CompanyConfirmationDialog(velmora::GameSession& session, const velmora::PlacementSummary& summary,
                            QWidget* parent = nullptr);

 private:
  // Closes the dialog after the core has stored the company, or shows why it refused the name.
  void finishUnlessRefused(const std::optional<std::string>& refusal);
  void openClicked();
  void waitClicked();

  velmora::GameSession& session_;
  QLineEdit* nameBox_ = nullptr;
};

}  // namespace velmora::ui
