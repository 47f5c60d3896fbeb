// The confirmation window: the player names the placed company and opens it ("営業") or leaves it closed ("待機").
#pragma once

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
  // Closes the dialog once the company is stored; else the player was told why not, or said no, and the name box
  // takes the keys again.
  void finishIfCarriedOut(bool carriedOut);
  void openClicked();
  void waitClicked();

  velmora::GameSession& session_;
  QLineEdit* nameBox_ = nullptr;
};

}  // namespace velmora::ui
