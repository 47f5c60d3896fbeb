// Guards the player's pace on the main window: the ゲーム menu and the shortcuts, a pause that outlasts the clock
// gate's changes, the speeds, the caption and the status bar, and the history that follows a save and a load.
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include "ModalDriver.h"
#include "core/simulation/ClockTick.h"
#include "ui/shell/ClockGate.h"
#include "ui/shell/GameApplication.h"
#include "ui/shell/GameMenu.h"
#include "ui/shell/GameWindows.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/StatusLine.h"
#include "ui/simulation/FinanceChartWindow.h"
#include "ui/simulation/GameLogWindow.h"

using namespace velmora::ui;
using velmora::GameSpeed;

static void startGame(MainWindow& window, const std::string& building, const std::string& company) {
  ModalDriver driver(QMessageBox::Ok);
  window.startGame(building, company);
}

class PaceTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
  void menuAndShortcuts();
  void pauseHoldsTheWeeksThroughAGateChange();
  void eachSpeedGivesItsInterval();
  void statusBarGuidesSaysSavedAndShowsThePace();
  void historyFollowsSaveAndLoad();
  void theLogAndTheChartKeepTheClockGoing();
  void quitKeyAsksFirst();
};

void PaceTest::menuAndShortcuts() {
  GameApplication game(1);
  MainWindow window(game.Session, game.Signals);
  const QList<QAction*> bar = window.menuBar()->actions();
  QCOMPARE(bar.size(), 4);  // ファイル, ゲーム, ウィンドウ (MainWindowTest), ヘルプ
  QCOMPARE(bar.at(0)->text(), QStringLiteral("ファイル"));
  QCOMPARE(bar.at(1)->menu(), window.gameMenu().menu());
  QCOMPARE(bar.at(1)->text(), QStringLiteral("ゲーム"));
  QCOMPARE(bar.at(3), window.helpAction());

  GameMenu& menu = window.gameMenu();
  QVERIFY(menu.pauseAction()->isCheckable());
  QVERIFY(!menu.pauseAction()->isChecked());
  QVERIFY(menu.speedAction(GameSpeed::Standard)->isChecked());

  const struct {
    QAction* action;
    const char* text;
    QKeySequence key;
  } items[] = {
      {window.newGameAction(), "新しく始める", QKeySequence(QStringLiteral("Ctrl+N"))},
      {window.saveAction(), "保存する！", QKeySequence(QStringLiteral("Ctrl+S"))},
      {window.loadAction(), "読み込む！", QKeySequence(QStringLiteral("Ctrl+O"))},
      {window.helpAction(), "ヘルプ", QKeySequence(QStringLiteral("F1"))},
      {menu.pauseAction(), "一時停止", QKeySequence(QStringLiteral("Ctrl+P"))},
      {menu.speedAction(GameSpeed::Standard), "標準", QKeySequence(QStringLiteral("Ctrl+1"))},
      {menu.speedAction(GameSpeed::Fast), "速い", QKeySequence(QStringLiteral("Ctrl+2"))},
      {menu.speedAction(GameSpeed::VeryFast), "とても速い", QKeySequence(QStringLiteral("Ctrl+3"))},
      {menu.logAction(), "記録", QKeySequence(QStringLiteral("Ctrl+L"))},
      {menu.chartAction(), "経営グラフ", QKeySequence(QStringLiteral("Ctrl+G"))},
      {window.quitAction(), "", QKeySequence(QStringLiteral("Ctrl+Q"))},
  };
  for (const auto& item : items) {
    QCOMPARE(item.action->text(), QString::fromUtf8(item.text));
    QCOMPARE(item.action->shortcut(), item.key);
  }
}

void PaceTest::pauseHoldsTheWeeksThroughAGateChange() {
  GameApplication game(1);
  MainWindow window(game.Session, game.Signals);
  window.show();
  startGame(window, "ビル", "会社");
  QVERIFY(window.clock().isActive());

  window.gameMenu().pauseAction()->trigger();
  QVERIFY(window.gate().paused());
  QVERIFY(!window.clock().isActive());
  QCOMPARE(window.windowTitle(), QStringLiteral("Velmora！ — 一時停止中"));

  // A dialog takes the focus and the main window gets it back: the gate would start the clock, the pause holds.
  QDialog dialog(&window);
  window.gate().windowActivated(&dialog);
  window.gate().windowActivated(&window);
  QVERIFY(!window.clock().isActive());
  const velmora::GameDate before = game.State.Building.Today;
  window.clock().setInterval(1);
  QTest::qWait(30);
  QVERIFY(game.State.Building.Today == before);

  // Resuming while the dialog has the focus leaves the clock to the gate: still off until the main window.
  window.gate().windowActivated(&dialog);
  window.gameMenu().pauseAction()->trigger();
  QVERIFY(!window.gate().paused());
  QCOMPARE(window.windowTitle(), QStringLiteral("Velmora！"));
  QVERIFY(!window.clock().isActive());
  window.gate().windowActivated(&window);
  QVERIFY(window.clock().isActive());
  QTRY_VERIFY(!(game.State.Building.Today == before));
}

void PaceTest::eachSpeedGivesItsInterval() {
  GameApplication game(1);
  MainWindow window(game.Session, game.Signals);
  QCOMPARE(window.clock().interval(), 3000);
  const struct {
    GameSpeed speed;
    int interval;
  } cases[] = {{GameSpeed::Fast, 1000}, {GameSpeed::VeryFast, 250}, {GameSpeed::Standard, 3000}};
  for (const auto& c : cases) {
    window.gameMenu().speedAction(c.speed)->trigger();
    QCOMPARE(window.clock().interval(), c.interval);
    QVERIFY(window.gameMenu().speedAction(c.speed)->isChecked());
  }
  // A speed chosen while paused keeps the pause.
  window.setPaused(true);
  window.gameMenu().speedAction(GameSpeed::Fast)->trigger();
  QVERIFY(window.gate().paused());
  QCOMPARE(window.clock().interval(), 1000);
}

void PaceTest::statusBarGuidesSaysSavedAndShowsThePace() {
  QTemporaryDir folder;
  GameApplication game(1);
  MainWindow window(game.Session, game.Signals);
  window.setSaveFilePath(folder.filePath(QStringLiteral("Save.Oxil")));
  window.show();
  StatusLine& status = window.statusLine();
  QVERIFY(status.hintLabel()->isVisible());
  QVERIFY(status.hintLabel()->text().contains(QStringLiteral("新しく始める")));
  QVERIFY(status.hintLabel()->text().contains(QStringLiteral("読み込む！")));
  QCOMPARE(status.paceLabel()->text(), QStringLiteral("速度：標準"));
  // The child area keeps its size above the status bar.
  QCOMPARE(window.centralWidget()->size(), QSize(578, 346));

  {
    // The hint goes as soon as the game is set up, before the first company is placed.
    ModalDriver driver(QMessageBox::Ok);
    bool hintShownDuringPlacement = true;
    driver.onDialog = [&](QDialog& placement) {
      hintShownDuringPlacement = status.hintLabel()->isVisible();
      placement.done(QDialog::Rejected);
    };
    window.startGame("ビル", "会社");
    QVERIFY(!hintShownDuringPlacement);
  }
  QVERIFY(!status.hintLabel()->isVisible());
  window.setSpeed(GameSpeed::VeryFast);
  window.setPaused(true);
  QCOMPARE(status.paceLabel()->text(), QStringLiteral("一時停止中　速度：とても速い"));

  ModalDriver driver(QMessageBox::Yes);
  window.saveGame();
  QCOMPARE(driver.texts, QStringList{QStringLiteral("保存しますか？")});  // and no box after it
  QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("保存しました"));
}

void PaceTest::historyFollowsSaveAndLoad() {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("Save.Oxil"));
  GameApplication game(1);
  MainWindow window(game.Session, game.Signals);
  window.setSaveFilePath(path);
  window.show();
  startGame(window, "記録ビル", "記録商事");
  for (int week = 0; week < 30; ++week) velmora::ClockTick(game.Session);
  const std::vector<velmora::HistoryEntry> saved = game.Session.History.Entries;
  QVERIFY(saved.size() >= 7);
  {
    ModalDriver driver(QMessageBox::Yes);
    window.saveGame();
  }
  QVERIFY(QFile::exists(folder.filePath(QStringLiteral("Save.history.json"))));

  startGame(window, "別のビル", "別の会社");
  QVERIFY(game.Session.History.Entries.empty());
  {
    ModalDriver driver(QMessageBox::Yes);
    window.loadGame();
  }
  QVERIFY(game.Session.History.Entries == saved);

  // Without its history file the same save loads with an empty history.
  QVERIFY(QFile::remove(folder.filePath(QStringLiteral("Save.history.json"))));
  {
    ModalDriver driver(QMessageBox::Yes);
    window.loadGame();
  }
  QVERIFY(game.Session.History.Entries.empty());
}

void PaceTest::theLogAndTheChartKeepTheClockGoing() {
  GameApplication game(1);
  MainWindow window(game.Session, game.Signals);
  window.show();
  startGame(window, "ビル", "会社");
  window.gameMenu().logAction()->trigger();
  window.gameMenu().chartAction()->trigger();
  GameLogWindow* log = window.windows().logWindow();
  FinanceChartWindow* chart = window.windows().financeChartWindow();
  QVERIFY(log != nullptr && chart != nullptr);
  QCOMPARE(log->windowTitle(), QStringLiteral("記録"));
  QCOMPARE(chart->windowTitle(), QStringLiteral("経営グラフ"));
  QVERIFY(log->isWindow() && log->parentWidget() == &window && !log->isModal());
  QVERIFY(chart->isWindow() && chart->parentWidget() == &window && !chart->isModal());
  QCOMPARE(ClockGate::classify(log, &window), ActiveWindowKind::EventWindow);
  QCOMPARE(ClockGate::classify(chart, &window), ActiveWindowKind::EventWindow);

  QDialog dialog(&window);
  window.gate().windowActivated(&dialog);
  QVERIFY(!window.clock().isActive());
  window.gate().windowActivated(log);
  QVERIFY(window.clock().isActive());
  window.gate().windowActivated(&dialog);
  window.gate().windowActivated(chart);
  QVERIFY(window.clock().isActive());

  // The menu brings an open window forward rather than opening a second one.
  window.gameMenu().logAction()->trigger();
  QCOMPARE(window.windows().logWindow(), log);
}

void PaceTest::quitKeyAsksFirst() {
  GameApplication game(1);
  MainWindow window(game.Session, game.Signals);
  window.show();
  {
    ModalDriver driver(QMessageBox::No);
    window.quitAction()->trigger();
    QCOMPARE(driver.texts, QStringList{QStringLiteral("終了しますか？")});
    QVERIFY(window.isVisible());
  }
  ModalDriver driver(QMessageBox::Yes);
  window.quitAction()->trigger();
  QVERIFY(!window.isVisible());
}

QTEST_MAIN(PaceTest)
#include "PaceTest.moc"
