// The "営業" / "休業" button of every company view: the question, the player's answer, then the change.
#include "ui/companies/OpenCloseFlow.h"

#include <QString>

#include "core/companies/OpenClose.h"
#include "core/state/GameSession.h"
#include "ui/common/MessageBoxes.h"

namespace velmora::ui {

void RunOpenClose(QWidget* parent, velmora::GameSession& session, std::int16_t company) {
  const velmora::OpenCloseQuestion question = velmora::AskOpenClose(session.State, company);
  if (!question.CanAct)
    ShowNotice(parent, QString::fromStdString(question.Text));
  else if (AskYesNo(parent, QString::fromStdString(question.Text)))
    velmora::CarryOutOpenClose(session, company);
}

}  // namespace velmora::ui
