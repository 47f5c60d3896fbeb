// Guards ゲーム → 銀行融資…: there only in a game whose rules lend (a new game or a load by the other set adds or
// takes it away at once), greyed with the bank's refusal as its tooltip, and a loan taken through its question.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "ModalDriver.h"
#include "NamedChild.h"
#include "WindowFixture.h"
#include "core/state/FiscalYearOutlook.h"
#include "core/state/RecordRules.h"

using namespace velmora;
using velmora::testing::NamedChild;
using velmora::testing::WindowFixture;

namespace {

// A gentle game in February of year 2 whose outlook is red although the month brings more than the upkeep: the
// bank lends.
void MakeTheBankLend(WindowFixture& f) {
  GameState& state = f.game.State;
  state.Building.Today = {2, 2, 1};
  state.Building.Funds = -5000;
  state.Building.Companies[FirstPlayerCompany].Profit = 3000;
  f.game.Signals.FundsChanged();
}

void Save(WindowFixture& f) {
  ModalDriver answers(QMessageBox::Yes);
  f.window.saveGame();
}

void Load(WindowFixture& f) {
  ModalDriver answers({QMessageBox::Yes, QMessageBox::Ok});
  f.window.loadGame();
}

}  // namespace

class BankLoanCommandTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { PlayBy(RuleSet::Standard); }

  void thereOnlyInAGameWhoseRulesLend() {
    WindowFixture f;
    QAction& loan = f.Action("BankLoanAction");
    QVERIFY(NamedChild<QMenu>(f.window, "GameMenu")->actions().contains(&loan));
    QCOMPARE(loan.text(), QStringLiteral("銀行融資…(&B)"));
    QVERIFY(!loan.isVisible());  // before any game
    f.StartGame();
    QVERIFY(!loan.isVisible());
    Save(f);
    f.StartGame("ビル", "会社", RuleSet::Gentle);
    QVERIFY(loan.isVisible());
    Load(f);  // the game by the game's own rules
    QVERIFY(!loan.isVisible());
    f.StartGame("ビル", "会社", RuleSet::Gentle);
    Save(f);
    f.StartGame();
    QVERIFY(!loan.isVisible());
    Load(f);  // the gentle game
    QVERIFY(loan.isVisible());
  }

  void greyedWithTheBanksRefusal() {
    WindowFixture f;
    f.StartGame("ビル", "会社", RuleSet::Gentle);
    QAction& loan = f.Action("BankLoanAction");
    // A new game's outlook is not red.
    QVERIFY(!loan.isEnabled());
    QCOMPARE(loan.toolTip(),
             QStringLiteral("%1が赤字のときだけ融資を受けられます").arg(QString::fromStdString(OutlookCaption())));
    MakeTheBankLend(f);
    QVERIFY(loan.isEnabled());
    // No reason left: Qt's tooltip of an item without one is its caption, which the menu does not show.
    QVERIFY2(loan.toolTip().startsWith(QStringLiteral("銀行融資")), qPrintable(loan.toolTip()));
    // The date moves the outlook too: after the year's end the next March is far enough away.
    f.game.State.Building.Today = {2, 4, 1};
    f.game.Signals.DateChanged();
    QVERIFY(!loan.isEnabled());
  }

  // The question's No (its default) leaves the game as it was; Yes takes the loan, after which the bank refuses
  // another until it is repaid.
  void takesTheLoanOnYesOnly() {
    WindowFixture f;
    f.StartGame("ビル", "会社", RuleSet::Gentle);
    MakeTheBankLend(f);
    QAction& loan = f.Action("BankLoanAction");
    const GameState before = f.game.State;
    {
      ModalDriver driver(QMessageBox::No);
      loan.trigger();
      QCOMPARE(driver.texts.size(), 1);
      QVERIFY2(driver.texts.at(0).contains(QStringLiteral("借りますか？")), qPrintable(driver.texts.at(0)));
    }
    QCOMPARE(f.game.State, before);
    {
      ModalDriver driver(QMessageBox::Yes);
      loan.trigger();
    }
    QVERIFY(LoanOf(f.game.State).Outstanding());
    QVERIFY(f.game.State.Building.Funds > before.Building.Funds);
    QVERIFY(*FiscalYearOutlook(f.game.State) >= 0);
    QVERIFY(!loan.isEnabled());
    QVERIFY2(loan.toolTip().startsWith(QStringLiteral("返済中の融資があります")), qPrintable(loan.toolTip()));
  }
};

QTEST_MAIN(BankLoanCommandTest)
#include "BankLoanCommandTest.moc"
