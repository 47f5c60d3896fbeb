// Guards the player's pace on the main window: the ゲーム menu and the shortcuts, a pause that outlasts the clock
// gate's changes, the speeds, the caption and the status bar (with the rules of a game not by the game's own), and
// the history that follows a save and a load.
#include <QApplication>
#include <QChartView>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineSeries>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include "MenuText.h"
#include "ModalDriver.h"
#include "NamedChild.h"
#include "WarningColour.h"
#include "WindowFixture.h"
#include "core/simulation/ClockTick.h"
#include "core/simulation/FinanceSeries.h"
#include "core/state/FiscalYearOutlook.h"
#include "core/state/RecordRules.h"
#include "ui/common/WindowParts.h"
#include "ui/shell/ClockGate.h"
#include "ui/shell/GameWindows.h"
#include "ui/shell/MainWindow.h"
#include "ui/simulation/FinanceChartWindow.h"
#include "ui/simulation/GameLogWindow.h"

using namespace velmora::ui;
using velmora::GameSpeed;
using velmora::testing::NamedChild;
using velmora::testing::WindowFixture;
using velmora::testing::WithoutMnemonic;

namespace {

// The speed's item of ゲーム → 速度: 標準, 速い, とても速い.
QAction& SpeedAction(const WindowFixture& f, GameSpeed speed) {
  return f.Action(QStringLiteral("SpeedAction%1").arg(static_cast<int>(speed) + 1));
}

}  // namespace

class PaceTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
  void menuAndShortcuts();
  void pauseHoldsTheWeeksThroughAGateChange();
  void eachSpeedGivesItsInterval();
  void statusBarGuidesSaysSavedAndShowsThePace();
  void statusBarShowsTheOutlookInRedBelowZero();
  void statusBarNamesTheRulesOfAGentleGameOnly();
  void historyFollowsSaveAndLoad();
  void thePreviousSaveBringsBackItsLogAndChart();
  void theLogAndTheChartKeepTheClockGoing();
  void quitKeyAsksFirst();
};

void PaceTest::menuAndShortcuts() {
  WindowFixture f;
  const QList<QAction*> bar = f.window.menuBar()->actions();
  QCOMPARE(bar.size(), 4);  // ファイル, ゲーム, ウィンドウ (MainWindowTest), ヘルプ
  QCOMPARE(WithoutMnemonic(bar.at(0)->text()), QStringLiteral("ファイル"));
  QCOMPARE(bar.at(1)->menu(), NamedChild<QMenu>(f.window, "GameMenu"));
  QCOMPARE(WithoutMnemonic(bar.at(1)->text()), QStringLiteral("ゲーム"));
  QCOMPARE(bar.at(3)->menu(), NamedChild<QMenu>(f.window, "HelpMenu"));

  QVERIFY(f.Action("PauseAction").isCheckable());
  QVERIFY(!f.Action("PauseAction").isChecked());
  QVERIFY(SpeedAction(f, GameSpeed::Standard).isChecked());

  const struct {
    const char* action;
    const char* text;
    QKeySequence key;
  } items[] = {
      {"NewGameAction", "新しく始める", QKeySequence(QStringLiteral("Ctrl+N"))},
      {"SaveAction", "保存する！", QKeySequence(QStringLiteral("Ctrl+S"))},
      {"LoadAction", "読み込む！", QKeySequence(QStringLiteral("Ctrl+O"))},
      {"HelpAction", "使い方", QKeySequence(QStringLiteral("F1"))},
      {"PauseAction", "一時停止", QKeySequence(QStringLiteral("Ctrl+P"))},
      {"SpeedAction1", "標準", QKeySequence(QStringLiteral("Ctrl+1"))},
      {"SpeedAction2", "速い", QKeySequence(QStringLiteral("Ctrl+2"))},
      {"SpeedAction3", "とても速い", QKeySequence(QStringLiteral("Ctrl+3"))},
      {"LogAction", "記録", QKeySequence(QStringLiteral("Ctrl+L"))},
      {"ChartAction", "経営グラフ", QKeySequence(QStringLiteral("Ctrl+G"))},
      {"QuitAction", "終了", QKeySequence(QStringLiteral("Ctrl+Q"))},
  };
  for (const auto& item : items) {
    QCOMPARE(WithoutMnemonic(f.Action(item.action).text()), QString::fromUtf8(item.text));
    QCOMPARE(f.Action(item.action).shortcut(), item.key);
  }
}

void PaceTest::pauseHoldsTheWeeksThroughAGateChange() {
  WindowFixture f;
  f.window.show();
  f.StartGame();
  QVERIFY(f.Clock().isActive());

  f.Action("PauseAction").trigger();
  QVERIFY(f.Gate().paused());
  QVERIFY(!f.Clock().isActive());
  QCOMPARE(f.window.windowTitle(), QStringLiteral("Velmora！ — 一時停止中[*]"));

  // A dialog takes the focus and the main window gets it back: the gate would start the clock, the pause holds.
  QDialog dialog(&f.window);
  f.Gate().windowActivated(&dialog);
  f.Gate().windowActivated(&f.window);
  QVERIFY(!f.Clock().isActive());
  const velmora::GameDate before = f.game.State.Building.Today;
  f.Clock().setInterval(1);
  QTest::qWait(30);
  QVERIFY(f.game.State.Building.Today == before);

  // Resuming while the dialog has the focus leaves the clock to the gate: still off until the main window.
  f.Gate().windowActivated(&dialog);
  f.Action("PauseAction").trigger();
  QVERIFY(!f.Gate().paused());
  QCOMPARE(f.window.windowTitle(), QStringLiteral("Velmora！[*]"));
  QVERIFY(!f.Clock().isActive());
  f.Gate().windowActivated(&f.window);
  QVERIFY(f.Clock().isActive());
  QTRY_VERIFY(!(f.game.State.Building.Today == before));
}

void PaceTest::eachSpeedGivesItsInterval() {
  WindowFixture f;
  QCOMPARE(f.Clock().interval(), 3000);
  const struct {
    GameSpeed speed;
    int interval;
  } cases[] = {{GameSpeed::Fast, 1000}, {GameSpeed::VeryFast, 250}, {GameSpeed::Standard, 3000}};
  for (const auto& c : cases) {
    SpeedAction(f, c.speed).trigger();
    QCOMPARE(f.Clock().interval(), c.interval);
    QVERIFY(SpeedAction(f, c.speed).isChecked());
  }
  // A speed chosen while paused keeps the pause.
  f.window.setPaused(true);
  SpeedAction(f, GameSpeed::Fast).trigger();
  QVERIFY(f.Gate().paused());
  QCOMPARE(f.Clock().interval(), 1000);
}

void PaceTest::statusBarGuidesSaysSavedAndShowsThePace() {
  WindowFixture f;
  f.window.show();
  const QLabel* hint = NamedChild<QLabel>(f.window, "StartHint");
  const QLabel* pace = NamedChild<QLabel>(f.window, "PaceLabel");
  QVERIFY(hint->isVisible());
  QVERIFY(hint->text().contains(QStringLiteral("新しく始める")));
  QVERIFY(hint->text().contains(QStringLiteral("読み込む！")));
  QCOMPARE(pace->text(), QStringLiteral("速度：標準"));
  // The child area keeps its size above the status bar.
  QCOMPARE(f.window.centralWidget()->size(), QSize(578, 346));

  {
    // The hint goes as soon as the game is set up, before the first company is placed.
    ModalDriver driver(QMessageBox::Ok);
    bool hintShownDuringPlacement = true;
    driver.onDialog = [&](QDialog& placement) {
      hintShownDuringPlacement = hint->isVisible();
      placement.done(QDialog::Rejected);
    };
    f.window.startGame("ビル", "会社");
    QVERIFY(!hintShownDuringPlacement);
  }
  QVERIFY(!hint->isVisible());
  f.window.setSpeed(GameSpeed::VeryFast);
  f.window.setPaused(true);
  QCOMPARE(pace->text(), QStringLiteral("一時停止中　速度：とても速い"));

  ModalDriver driver(QMessageBox::Yes);
  f.window.saveGame();
  QCOMPARE(driver.texts, QStringList{QStringLiteral("保存しますか？")});  // and no box after it
  QCOMPARE(f.window.statusBar()->currentMessage(), QStringLiteral("保存しました"));
}

void PaceTest::statusBarShowsTheOutlookInRedBelowZero() {
  WindowFixture f;
  f.window.show();
  const QLabel* outlook = NamedChild<QLabel>(f.window, "OutlookLabel");
  QVERIFY(!outlook->isVisible());  // no game, no outlook
  f.StartGame();
  velmora::GameState& state = f.game.State;
  const auto shown = [&] { return QString::fromStdString(velmora::OutlookText(*velmora::FiscalYearOutlook(state))); };
  QVERIFY(outlook->isVisible());
  QCOMPARE(outlook->text(), shown());
  QVERIFY(!velmora::testing::IsWarningRed(outlook->palette().color(QPalette::WindowText)));

  // Each notice the core sends refreshes it.
  state.Building.Funds = -50'000;
  f.game.Signals.FundsChanged();
  QCOMPARE(outlook->text(), shown());
  QVERIFY(outlook->text().contains(QStringLiteral("見込み -")));
  QVERIFY(velmora::testing::IsWarningRed(outlook->palette().color(QPalette::WindowText)));
  state.Building.Funds = 500'000;
  f.game.Signals.HistoryChanged();
  QCOMPARE(outlook->text(), shown());
  QVERIFY(!velmora::testing::IsWarningRed(outlook->palette().color(QPalette::WindowText)));
  state.Building.Funds = -50'000;
  f.game.Signals.CompaniesChanged();
  QVERIFY(velmora::testing::IsWarningRed(outlook->palette().color(QPalette::WindowText)));

  // After the last March of the calendar there is no coming year end: nothing is shown.
  state.Building.Today = {velmora::MaxYear, 4, 1};
  f.game.Signals.DateChanged();
  QVERIFY(!outlook->isVisible());
  QCOMPARE(outlook->text(), QString());
}

// A game by the game's own rules keeps the bar as it always was; a gentle game names its rules beside the outlook,
// and the loan while one is being repaid. A new game or a load by the other set changes it at once.
void PaceTest::statusBarNamesTheRulesOfAGentleGameOnly() {
  WindowFixture f;
  f.window.show();
  const QLabel* rules = NamedChild<QLabel>(f.window, "RuleSetLabel");
  QVERIFY(!rules->isVisible());  // no game yet
  f.StartGame("ビル", "会社", velmora::RuleSet::Gentle);
  QVERIFY(rules->isVisible());
  QCOMPARE(rules->text(), QStringLiteral("ルール：やさしい"));
  // Between the hint's place and the outlook, whose text is never cut for it.
  const QLabel* outlook = NamedChild<QLabel>(f.window, "OutlookLabel");
  QVERIFY(rules->geometry().right() < outlook->geometry().left());

  velmora::SetLoan(f.game.State, velmora::BankLoan{1100, 3});
  f.game.Signals.FundsChanged();
  QCOMPARE(rules->text(), QStringLiteral("ルール：やさしい　融資返済中：毎月1100万円、あと3か月"));
  velmora::SetLoan(f.game.State, velmora::BankLoan{});
  f.game.Signals.FundsChanged();
  QCOMPARE(rules->text(), QStringLiteral("ルール：やさしい"));
  {
    ModalDriver answers(QMessageBox::Yes);
    f.window.saveGame();
  }

  f.StartGame();
  QVERIFY(!rules->isVisible());
  {
    ModalDriver answers({QMessageBox::Yes, QMessageBox::Ok});
    f.window.loadGame();
  }
  QCOMPARE(velmora::RuleSetInForce(), velmora::RuleSet::Gentle);
  QVERIFY(rules->isVisible());
}

void PaceTest::historyFollowsSaveAndLoad() {
  WindowFixture f;
  f.window.show();
  f.StartGame("記録ビル", "記録商事");
  for (int week = 0; week < 30; ++week) velmora::ClockTick(f.game.Session);
  const std::vector<velmora::HistoryEntry> saved = f.game.Session.History.Entries;
  QVERIFY(saved.size() >= 7);
  {
    ModalDriver driver(QMessageBox::Yes);
    f.window.saveGame();
  }
  QVERIFY(QFile::exists(f.folder.filePath(QStringLiteral("Save.history.json"))));

  f.StartGame("別のビル", "別の会社");
  QVERIFY(f.game.Session.History.Entries.empty());
  {
    ModalDriver driver(QMessageBox::Yes);
    f.window.loadGame();
  }
  QVERIFY(f.game.Session.History.Entries == saved);

  // Without its history file the same save loads with a log that says so.
  QVERIFY(QFile::remove(f.folder.filePath(QStringLiteral("Save.history.json"))));
  {
    ModalDriver driver(QMessageBox::Yes);
    f.window.loadGame();
  }
  QCOMPARE(f.game.Session.History.Entries.size(), std::size_t{1});
  QCOMPARE(f.game.Session.History.Entries.front().Text, std::string("このセーブより前の記録は見つかりませんでした"));
}

// The save file is damaged and the player loads the previous save: its log and chart come back, a year and more of
// them, not the later save's and not an empty one.
void PaceTest::thePreviousSaveBringsBackItsLogAndChart() {
  WindowFixture f;
  f.window.show();
  f.StartGame("記録ビル", "記録商事");
  for (int week = 0; week < 60; ++week) velmora::ClockTick(f.game.Session);
  const std::vector<velmora::HistoryEntry> previous = f.game.Session.History.Entries;
  {
    ModalDriver driver(QMessageBox::Yes);
    f.window.saveGame();
  }
  for (int week = 0; week < 8; ++week) velmora::ClockTick(f.game.Session);
  {
    ModalDriver driver(QMessageBox::Yes);
    f.window.saveGame();
  }
  QFile save(f.savePath);
  QVERIFY(save.open(QIODevice::WriteOnly | QIODevice::Truncate));
  save.write("damaged");
  save.close();

  f.StartGame("別のビル", "別の会社");
  {
    // 読み込みますか？, then the offer of the previous save.
    ModalDriver driver({QMessageBox::Yes, QMessageBox::Yes});
    f.window.loadGame();
  }
  QVERIFY(f.game.Session.History.Entries == previous);
  NamedChild<GameWindows>(f.window, "GameWindows")->showFinanceChart();
  const auto& chartWindow = *NamedChild<FinanceChartWindow>(f.window, "FinanceChartWindow");
  auto* funds = NamedChild<QLineSeries>(*NamedChild<QChartView>(chartWindow, "ChartView")->chart(), "FundsSeries");
  QVERIFY2(funds->count() >= velmora::MonthsPerYear, qPrintable(QString::number(funds->count())));
  QCOMPARE(static_cast<std::size_t>(funds->count()), velmora::FinanceSeries(f.game.Session.History).size());
}

void PaceTest::theLogAndTheChartKeepTheClockGoing() {
  WindowFixture f;
  f.window.show();
  f.StartGame();
  f.Action("LogAction").trigger();
  f.Action("ChartAction").trigger();
  auto* log = NamedChild<GameLogWindow>(f.window, "GameLogWindow");
  auto* chart = NamedChild<FinanceChartWindow>(f.window, "FinanceChartWindow");
  QCOMPARE(log->windowTitle(), QStringLiteral("記録"));
  QCOMPARE(chart->windowTitle(), QStringLiteral("経営グラフ"));
  QVERIFY(log->isWindow() && log->parentWidget() == &f.window && !log->isModal());
  QVERIFY(chart->isWindow() && chart->parentWidget() == &f.window && !chart->isModal());
  QCOMPARE(ClockGate::classify(log, &f.window), velmora::ActiveWindowKind::EventWindow);
  QCOMPARE(ClockGate::classify(chart, &f.window), velmora::ActiveWindowKind::EventWindow);

  QDialog dialog(&f.window);
  f.Gate().windowActivated(&dialog);
  QVERIFY(!f.Clock().isActive());
  f.Gate().windowActivated(log);
  QVERIFY(f.Clock().isActive());
  f.Gate().windowActivated(&dialog);
  f.Gate().windowActivated(chart);
  QVERIFY(f.Clock().isActive());

  // The menu brings an open window forward rather than opening a second one.
  f.Action("LogAction").trigger();
  QCOMPARE(f.window.findChildren<GameLogWindow*>(), QList<GameLogWindow*>{log});
}

void PaceTest::quitKeyAsksFirst() {
  WindowFixture f;
  f.window.show();
  {
    ModalDriver driver(QMessageBox::No);
    f.Action("QuitAction").trigger();
    QCOMPARE(driver.texts, QStringList{QStringLiteral("終了しますか？")});
    QVERIFY(f.window.isVisible());
  }
  ModalDriver driver(QMessageBox::Yes);
  f.Action("QuitAction").trigger();
  QVERIFY(!f.window.isVisible());
}

QTEST_MAIN(PaceTest)
#include "PaceTest.moc"
