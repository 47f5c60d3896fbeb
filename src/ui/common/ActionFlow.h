// A button's command from start to end: the action's query, its refusal or its questions, then its execution.
#pragma once

#include <QString>

#include "core/actions/ActionQuery.h"
#include "ui/common/MessageBoxes.h"

class QWidget;

namespace velmora::ui {

// Asks the query's questions in its order; true when the player said yes to every one (or there was none).
bool AskActionQuestions(QWidget* parent, const velmora::ActionQuery& query);

// Shows the query's refusal, or asks its questions and executes the action, showing a refusal the execution
// returns. True when the action was carried out.
template <velmora::PlayerAction Action>
bool RunAction(QWidget* parent, velmora::GameSession& session, const Action& action) {
  const velmora::ActionQuery query = action.Query(session);
  if (query.Refusal) {
    ShowNotice(parent, QString::fromStdString(*query.Refusal));
    return false;
  }
  if (!AskActionQuestions(parent, query)) return false;
  if (auto refusal = action.Execute(session)) {
    ShowNotice(parent, QString::fromStdString(*refusal));
    return false;
  }
  return true;
}

}  // namespace velmora::ui
