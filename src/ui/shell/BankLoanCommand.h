// ゲーム → 銀行融資…: shown only while the game in play has a bank that lends, greyed with the bank's refusal in its
// tooltip, and run as every command is run.
#pragma once

#include <QObject>

class QAction;
class QWidget;

namespace velmora {
class GameSession;
}

namespace velmora::ui {

class GameSignals;

class BankLoanCommand : public QObject {
  Q_OBJECT

 public:
  // The action is the menu's; questions and refusals are asked over window.
  BankLoanCommand(QAction& action, velmora::GameSession& session, GameSignals& gameSignals, QWidget& window);

  // Shows the command for a game whose set lends (hidden otherwise, not merely greyed), enabled as the loan's
  // query allows.
  void refresh();

 private:
  QAction& action_;
  velmora::GameSession& session_;
  QWidget& window_;
};

}  // namespace velmora::ui
