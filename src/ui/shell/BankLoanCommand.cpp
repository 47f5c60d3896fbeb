// ゲーム → 銀行融資…: shown only while the game in play has a bank that lends, greyed with the bank's refusal in its
// tooltip, and run as every command is run.
#include "ui/shell/BankLoanCommand.h"

#include <QAction>
#include <QWidget>

#include "core/actions/BankLoanAction.h"
#include "core/state/GameSession.h"
#include "ui/common/ActionFlow.h"
#include "ui/common/GameSignals.h"
#include "ui/common/WindowParts.h"

namespace velmora::ui {

BankLoanCommand::BankLoanCommand(QAction& action, velmora::GameSession& session, GameSignals& gameSignals,
                                 QWidget& window)
    : QObject(&window), action_(action), session_(session), window_(window) {
  // A new game or a load (which may change the set) tells the date and the companies; a loan taken or repaid, the
  // month's result and the date move what the bank says.
  for (const auto change : {&GameSignals::fundsChanged, &GameSignals::companiesChanged, &GameSignals::dateChanged,
                            &GameSignals::historyChanged, &GameSignals::languageChanged})
    connect(&gameSignals, change, this, &BankLoanCommand::refresh);
  connect(&action_, &QAction::triggered, this, [this] { RunAction(&window_, session_, velmora::BankLoanAction{}); });
  refresh();
}

void BankLoanCommand::refresh() {
  const bool offered = session_.GameRunning && velmora::BankLends();
  action_.setVisible(offered);
  if (!offered) return;
  const velmora::ActionQuery query = velmora::BankLoanAction{}.Query(session_);
  action_.setEnabled(query.Allowed());
  action_.setToolTip(query.Refusal ? LabelText(*query.Refusal) : QString());
}

}  // namespace velmora::ui
