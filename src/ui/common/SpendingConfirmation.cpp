// The question asked before the player pays for something that leaves the year's outlook or the funds negative.
#include "ui/common/SpendingConfirmation.h"

#include <QString>

#include "ui/common/MessageBoxes.h"

namespace velmora::ui {

bool ConfirmSpending(QWidget* parent, const velmora::GameState& state, const velmora::PlannedChange& change) {
  const auto question = velmora::SpendingQuestion(state, change);
  return !question || AskYesNo(parent, QString::fromStdString(*question), DefaultAnswer::No);
}

}  // namespace velmora::ui
