// Guards the main window: its menu, the confirmations, the new game, save and load from the menu, the ends of a
// game and the clock that never starts a tick inside another.
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "ModalDriver.h"
#include "ui/shell/ClockGate.h"
#include "ui/shell/GameApplication.h"
#include "ui/shell/NewGameDialog.h"
#include "ui/shell/MainWindow.h"
#include "core/state/MoneyText.h"

using velmora::GameState;

// A new game whose set-up dialogs (the first placement) are dismissed: the record is as the set-up left it.
static void startGame(MainWindow& window, const std::string& building, const std::string& company) {
  ModalDriver driver(QMessageBox::Ok);
  window.startGame(building, company);
}

class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Tests close the main window; the test program must outlive that.
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
  void captionSizeAndMenu();
  void noToTheQuitQuestionKeepsItRunning();
  void yesToTheQuitQuestionCloses();
  void newGameReplacesTheRunningGame();
  void closingTheNewGameDialogChangesNothing();
  void saveAndLoadFromTheMenu();
  void answeringNoSavesAndLoadsNothing();
  void failedLoadShowsWhyAndKeepsTheGame();
  void failedSaveShowsWhy();
  void negativeFundsEndTheProgramWithoutAsking();
  void gameLostWhileTheQuitQuestionWaitsEndsTheProgram();
  void finishedCalendarStopsTheClockAndKeepsTheProgram();
  void aTickNeverStartsInsideAnother();
};

// A game in progress that differs from a fresh one in every part a new game resets.
static void FillWithAnOldGame(GameApplication& game) {
  game.Session.GameRunning = true;
  GameState& state = game.State;
  state.Building.BuildingName = "古いビル";
  state.Building.Funds = 1234;
  state.Building.FloorCount = 20;
  state.Building.Today = {7, 9, 3};
  state.Building.Companies[5].Name = "旧会社";
  state.Building.Companies[5].Kind = velmora::CompanyKind::Hotel;
  state.EventCalendar.At(3, 3, 3) = velmora::EventCode::TradingLoss;
  state.RoomGrid[2][1] = {velmora::CompanyKind::Hotel, 5};
}

void MainWindowTest::captionSizeAndMenu() {
  GameApplication game(1);
  MainWindow window(game.Session, game.Signals);
  window.show();
  QCOMPARE(window.windowTitle(), QStringLiteral("Velmora！"));
  QCOMPARE(window.centralWidget()->size(), QSize(578, 346));
  const auto* strip = window.findChild<QWidget*>(QStringLiteral("TopStrip"));
  QVERIFY(strip != nullptr);
  QVERIFY(window.mdiArea() != nullptr);
  // The empty strip runs along the top, and the child windows' area starts below it.
  QCOMPARE(strip->geometry().top(), 0);
  QCOMPARE(strip->width(), window.centralWidget()->width());
  QCOMPARE(window.mdiArea()->geometry().top(), strip->geometry().bottom() + 1);

  const QList<QAction*> bar = window.menuBar()->actions();
  QCOMPARE(bar.size(), 4);  // ファイル, ゲーム (its own test), ウィンドウ, ヘルプ
  QCOMPARE(bar.at(0)->text(), QStringLiteral("ファイル"));
  QVERIFY(bar.at(0)->menu() != nullptr);
  QCOMPARE(bar.at(2)->text(), QStringLiteral("ウィンドウ"));
  QCOMPARE(bar.at(2)->menu()->actions(), QList<QAction*>{window.restoreWindowPlacesAction()});
  QCOMPARE(window.restoreWindowPlacesAction()->text(), QStringLiteral("元の位置に戻す"));
  QCOMPARE(bar.at(3), window.helpAction());
  QCOMPARE(window.helpAction()->text(), QStringLiteral("ヘルプ"));
  QVERIFY(window.helpAction()->menu() == nullptr);
  const QList<QAction*> files = bar.at(0)->menu()->actions();
  QCOMPARE(files, (QList<QAction*>{window.newGameAction(), window.saveAction(), window.loadAction()}));
  QCOMPARE(window.newGameAction()->text(), QStringLiteral("新しく始める"));
  QCOMPARE(window.saveAction()->text(), QStringLiteral("保存する！"));
  QCOMPARE(window.loadAction()->text(), QStringLiteral("読み込む！"));

  QCOMPARE(window.clock().interval(), 3000);
  QVERIFY(!window.clock().isActive());
  QVERIFY(!game.Session.GameRunning);
  QVERIFY(MainWindow::helpPagePath().endsWith(QStringLiteral("/Help.html")));
}

void MainWindowTest::noToTheQuitQuestionKeepsItRunning() {
  GameApplication game(1);
  MainWindow window(game.Session, game.Signals);
  window.show();
  startGame(window, "ビル", "会社");
  const GameState before = game.State;
  ModalDriver driver(QMessageBox::No);
  QVERIFY(!window.close());
  QCOMPARE(driver.texts, QStringList{QStringLiteral("終了しますか？")});
  QCOMPARE(driver.icons.at(0), QMessageBox::Question);
  QCOMPARE(driver.buttons.at(0), (QList<QMessageBox::StandardButton>{QMessageBox::Yes, QMessageBox::No}));
  QVERIFY(window.isVisible());
  QVERIFY(window.clock().isActive());
  QVERIFY(game.State == before);
}

void MainWindowTest::yesToTheQuitQuestionCloses() {
  GameApplication game(1);
  MainWindow window(game.Session, game.Signals);
  window.show();
  ModalDriver driver(QMessageBox::Yes);
  QVERIFY(window.close());
  QCOMPARE(driver.texts, QStringList{QStringLiteral("終了しますか？")});
  QVERIFY(!window.isVisible());
}

void MainWindowTest::newGameReplacesTheRunningGame() {
  GameApplication game(1);
  MainWindow window(game.Session, game.Signals);
  window.show();
  FillWithAnOldGame(game);
  bool dialogSeen = false;
  ModalDriver driver(QMessageBox::Ok);
  driver.onDialog = [&](QDialog& dialog) {
    auto* newGame = qobject_cast<NewGameDialog*>(&dialog);
    if (newGame == nullptr) {
      dialog.done(QDialog::Rejected);  // a window that later joins the set-up is not this test's business
      return;
    }
    dialogSeen = true;
    newGame->buildingNameBox()->setText(QStringLiteral("青空ビル"));
    newGame->companyNameBox()->setText(QStringLiteral("青空商事"));
    newGame->startButton()->click();
  };
  window.newGame();
  QVERIFY(dialogSeen);
  QVERIFY(driver.texts.isEmpty());

  const GameState& state = game.State;
  QVERIFY(game.Session.GameRunning);
  QCOMPARE(state.Building.BuildingName, std::string("青空ビル"));
  QCOMPARE(state.Building.Funds, 100000);
  QCOMPARE(state.Building.FloorCount, 5);
  QCOMPARE(state.Building.BuildingLevel, 1);
  QVERIFY(state.Building.Today == (velmora::GameDate{1, 4, 1}));
  QCOMPARE(state.Building.Companies[1].Name, std::string("青空商事"));
  QCOMPARE(state.Building.Companies[26].Name, std::string("青空ビル"));
  QVERIFY(state.Building.Companies[5] == velmora::Company{});
  QVERIFY(state.RoomGrid[1][0] == (velmora::RoomCell{velmora::CompanyKind::Lobby, 26}));
  QVERIFY(state.RoomGrid[2][1] == velmora::RoomCell{});
  QCOMPARE(game.Session.CurrentCompany, 1);
  QVERIFY(window.clock().isActive());
}

void MainWindowTest::closingTheNewGameDialogChangesNothing() {
  GameApplication game(1);
  MainWindow window(game.Session, game.Signals);
  window.show();
  startGame(window, "ビル", "会社");
  const GameState before = game.State;
  ModalDriver driver(QMessageBox::Ok);  // rejects the dialog as its close box would
  window.newGame();
  QVERIFY(game.State == before);
  QVERIFY(game.Session.GameRunning);
}

void MainWindowTest::saveAndLoadFromTheMenu() {
  QTemporaryDir folder;
  GameApplication game(7);
  MainWindow window(game.Session, game.Signals);
  window.setSaveFilePath(folder.filePath(QStringLiteral("Save.Oxil")));
  window.show();
  startGame(window, "保存ビル", "保存商事");
  game.State.Building.Ledger.YearReport = "今年の業績\r\r";
  const GameState saved = game.State;
  {
    ModalDriver driver(QMessageBox::Yes);
    window.saveGame();
    QCOMPARE(driver.texts, QStringList{QStringLiteral("保存しますか？")});
    QCOMPARE(driver.icons.at(0), QMessageBox::Question);
  }
  QVERIFY(QFile::exists(folder.filePath(QStringLiteral("Save.Oxil"))));

  startGame(window, "別のビル", "別の会社");
  QVERIFY(!(game.State == saved));
  window.clock().stop();
  QString report;
  connect(&game.Signals, &GameSignals::reportChanged, this, [&](const QString& text) { report = text; });
  {
    ModalDriver driver(QMessageBox::Yes);
    window.loadGame();
    QCOMPARE(driver.texts, QStringList{QStringLiteral("読み込みますか？")});
  }
  QVERIFY(game.State == saved);
  QVERIFY(game.Session.GameRunning);
  QVERIFY(window.clock().isActive());
  QCOMPARE(report, QStringLiteral("今年の業績\r\r"));
}

void MainWindowTest::answeringNoSavesAndLoadsNothing() {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("Save.Oxil"));
  GameApplication game(1);
  MainWindow window(game.Session, game.Signals);
  window.setSaveFilePath(path);
  startGame(window, "ビル", "会社");
  window.clock().stop();
  const GameState before = game.State;
  ModalDriver driver(QMessageBox::No);
  window.saveGame();
  QVERIFY(!QFile::exists(path));
  window.loadGame();
  QCOMPARE(driver.texts, (QStringList{QStringLiteral("保存しますか？"), QStringLiteral("読み込みますか？")}));
  QVERIFY(game.State == before);
  QVERIFY(!window.clock().isActive());
}

void MainWindowTest::failedLoadShowsWhyAndKeepsTheGame() {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("Save.Oxil"));
  GameApplication game(1);
  MainWindow window(game.Session, game.Signals);
  window.setSaveFilePath(path);
  startGame(window, "ビル", "会社");
  const GameState before = game.State;

  for (const QByteArray& contents : {QByteArray(), QByteArray("too short")}) {
    if (!contents.isNull()) {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(contents);
    }
    ModalDriver driver(QMessageBox::Yes);
    window.loadGame();
    QCOMPARE(driver.texts.size(), 2);
    QVERIFY(!driver.texts.at(1).isEmpty());
    QCOMPARE(driver.icons.at(1), QMessageBox::NoIcon);
    QCOMPARE(driver.buttons.at(1), QList<QMessageBox::StandardButton>{QMessageBox::Ok});
    QVERIFY(game.State == before);
  }
}

void MainWindowTest::failedSaveShowsWhy() {
  QTemporaryDir folder;
  // The save file's folder is a plain file, so nothing can be written there (even by root).
  const QString blocker = folder.filePath(QStringLiteral("not-a-folder"));
  QFile file(blocker);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.close();
  GameApplication game(1);
  MainWindow window(game.Session, game.Signals);
  window.setSaveFilePath(blocker + QStringLiteral("/Save.Oxil"));
  startGame(window, "ビル", "会社");
  ModalDriver driver(QMessageBox::Yes);
  window.saveGame();
  QCOMPARE(driver.texts.size(), 2);
  QVERIFY(!driver.texts.at(1).isEmpty());
  QCOMPARE(driver.icons.at(1), QMessageBox::NoIcon);
}

void MainWindowTest::negativeFundsEndTheProgramWithoutAsking() {
  GameApplication game(1);
  MainWindow window(game.Session, game.Signals);
  window.show();
  startGame(window, "ビル", "会社");
  ModalDriver driver(QMessageBox::Ok);
  game.Signals.GameOver(velmora::GameEnd::FundsNegative);
  QVERIFY(!window.clock().isActive());
  QTRY_VERIFY(!window.isVisible());
  QCOMPARE(driver.texts, QStringList{QStringLiteral("資金がマイナスです。")});
  QCOMPARE(driver.titles, QStringList{QStringLiteral("ゲームオーバー")});
  QCOMPARE(driver.icons.at(0), QMessageBox::NoIcon);
  QCOMPARE(driver.buttons.at(0), QList<QMessageBox::StandardButton>{QMessageBox::Ok});
}

void MainWindowTest::gameLostWhileTheQuitQuestionWaitsEndsTheProgram() {
  GameApplication game(1);
  MainWindow window(game.Session, game.Signals);
  window.show();
  startGame(window, "ビル", "会社");
  bool gameOverAnswered = false;
  ModalDriver driver(QMessageBox::No);
  // The quit question stays open until the game-over box that a tick raises over it has been closed.
  driver.choose = [&](const QMessageBox& box) {
    if (box.windowTitle() == QStringLiteral("ゲームオーバー")) {
      gameOverAnswered = true;
      return QMessageBox::Ok;
    }
    return gameOverAnswered ? QMessageBox::No : QMessageBox::NoButton;
  };
  QTimer::singleShot(20, this, [&] { game.Signals.GameOver(velmora::GameEnd::FundsNegative); });
  window.close();
  QCOMPARE(driver.texts, (QStringList{QStringLiteral("資金がマイナスです。"), QStringLiteral("終了しますか？")}));
  QVERIFY(!window.isVisible());
}

void MainWindowTest::finishedCalendarStopsTheClockAndKeepsTheProgram() {
  GameApplication game(1);
  MainWindow window(game.Session, game.Signals);
  window.show();
  startGame(window, "ビル", "会社");
  game.State.Building.Today = {100, 12, 4};
  ModalDriver driver(QMessageBox::Ok);
  window.clock().setInterval(1);
  QTRY_COMPARE(driver.texts.size(), 1);
  QVERIFY(!window.clock().isActive());
  QVERIFY(!window.clockMayRun());
  const QString funds = QString::fromStdString(velmora::MoneyText(game.State.Building.Funds));
  QVERIFY2(driver.texts.at(0).contains(funds), qPrintable(driver.texts.at(0)));
  QVERIFY(window.isVisible());
  // Coming back to the main window does not start the weeks of a finished game again.
  window.gate().windowActivated(nullptr);
  window.gate().windowActivated(&window);
  QVERIFY(!window.clock().isActive());
}

void MainWindowTest::aTickNeverStartsInsideAnother() {
  GameApplication game(1);
  MainWindow window(game.Session, game.Signals);
  startGame(window, "ビル", "会社");
  int ticks = 0;
  int depth = 0;
  int deepest = 0;
  // The first tick waits in an event loop of its own, as a message box raised by a tick would.
  connect(&game.Signals, &GameSignals::dateChanged, this, [&] {
    ++depth;
    deepest = std::max(deepest, depth);
    if (ticks++ == 0) QTest::qWait(100);
    --depth;
  });
  window.clock().setInterval(1);
  QTRY_VERIFY(ticks >= 3);
  QCOMPARE(deepest, 1);
}

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
