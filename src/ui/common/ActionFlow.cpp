// Asking an action's questions with the game's message boxes.
#include "ui/common/ActionFlow.h"

namespace velmora::ui {

bool AskActionQuestions(QWidget* parent, const velmora::ActionQuery& query) {
  for (const velmora::ActionQuestion& question : query.Questions)
    if (!AskYesNo(parent, QString::fromStdString(question.Text),
                  question.DefaultNo ? DefaultAnswer::No : DefaultAnswer::Yes))
      return false;
  return true;
}

}  // namespace velmora::ui
