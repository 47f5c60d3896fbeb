// Guards the main window: its menu, the confirmations, the new game, save and load from the menu, the ends of a
// game and the clock that never starts a tick inside another.
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "MenuText.h"
#include "ModalDriver.h"
#include "NamedChild.h"
#include "WindowFixture.h"
#include "core/building/FloorLayout.h"
#include "core/companies/CompanyDescription.h"
#include "core/simulation/ClockMayRun.h"
#include "core/state/MoneyText.h"
#include "ui/common/WindowParts.h"
#include "ui/shell/GameEndDialog.h"
#include "ui/shell/NewGameDialog.h"

using namespace velmora::ui;
using velmora::GameState;
using velmora::testing::NamedChild;
using velmora::testing::WindowFixture;
using velmora::testing::WithoutMnemonic;

class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Tests close the main window; the test program must outlive that.
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
  void captionSizeAndMenu();
  void noToTheQuitQuestionKeepsItRunning();
  void yesToTheQuitQuestionCloses();
  void newGameReplacesTheRunningGame();
  void aNewGameShowsItsOwnRoomInTheRoomTenantWindow();
  void closingTheNewGameDialogChangesNothing();
  void saveAndLoadFromTheMenu();
  void answeringNoSavesAndLoadsNothing();
  void failedLoadShowsWhyAndKeepsTheGame();
  void failedSaveShowsWhy();
  void quittingFromTheLostGameEndsTheProgramWithoutAsking();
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
  WindowFixture f;
  MainWindow& window = f.window;
  window.show();
  QCOMPARE(window.windowTitle(), QStringLiteral("Velmora！[*]"));  // [*]: the mark of unsaved play
  QCOMPARE(window.centralWidget()->size(), QSize(578, 346));
  const auto* strip = NamedChild<QWidget>(window, "TopStrip");
  // The empty strip runs along the top, and the child windows' area starts below it.
  QCOMPARE(strip->geometry().top(), 0);
  QCOMPARE(strip->width(), window.centralWidget()->width());
  QCOMPARE(f.Area().geometry().top(), strip->geometry().bottom() + 1);

  const QList<QAction*> bar = window.menuBar()->actions();
  QCOMPARE(bar.size(), 4);  // ファイル, ゲーム (its own test), ウィンドウ, ヘルプ
  QCOMPARE(WithoutMnemonic(bar.at(0)->text()), QStringLiteral("ファイル"));
  QVERIFY(bar.at(0)->menu() != nullptr);
  QCOMPARE(WithoutMnemonic(bar.at(2)->text()), QStringLiteral("ウィンドウ"));
  QAction* restore = &f.Action("RestoreWindowPlacesAction");
  QCOMPARE(bar.at(2)->menu()->actions(), QList<QAction*>{restore});
  QCOMPARE(WithoutMnemonic(restore->text()), QStringLiteral("元の位置に戻す"));
  // ヘルプ holds how to play (F1), the list of keys and the About box.
  QCOMPARE(WithoutMnemonic(bar.at(3)->text()), QStringLiteral("ヘルプ"));
  QList<QAction*> helps = bar.at(3)->menu()->actions();
  helps.removeIf([](const QAction* item) { return item->isSeparator(); });
  QCOMPARE(helps, (QList<QAction*>{&f.Action("HelpAction"), &f.Action("KeyListAction"), &f.Action("AboutAction")}));
  QCOMPARE(WithoutMnemonic(f.Action("HelpAction").text()), QStringLiteral("使い方"));
  QCOMPARE(WithoutMnemonic(f.Action("KeyListAction").text()), QStringLiteral("キー操作一覧"));
  QCOMPARE(WithoutMnemonic(f.Action("AboutAction").text()), QStringLiteral("Velmoraについて"));
  QList<QAction*> files = bar.at(0)->menu()->actions();
  files.removeIf([](const QAction* item) { return item->isSeparator(); });
  auto* recent = NamedChild<QMenu>(f.window, QStringLiteral("RecentGamesMenu"));
  QCOMPARE(files, (QList<QAction*>{&f.Action("NewGameAction"), &f.Action("SaveAction"), &f.Action("LoadAction"),
                                   &f.Action("SaveAsAction"), &f.Action("OpenAction"), recent->menuAction(),
                                   &f.Action("QuitAction")}));
  QCOMPARE(WithoutMnemonic(f.Action("SaveAsAction").text()), QStringLiteral("名前を付けて保存…"));
  QCOMPARE(WithoutMnemonic(f.Action("OpenAction").text()), QStringLiteral("ファイルを開く…"));
  QCOMPARE(WithoutMnemonic(recent->title()), QStringLiteral("最近のゲーム"));
  QCOMPARE(WithoutMnemonic(f.Action("NewGameAction").text()), QStringLiteral("新しく始める"));
  QCOMPARE(WithoutMnemonic(f.Action("SaveAction").text()), QStringLiteral("保存する！"));
  QCOMPARE(WithoutMnemonic(f.Action("LoadAction").text()), QStringLiteral("読み込む！"));

  QCOMPARE(f.Clock().interval(), 3000);
  QVERIFY(!f.Clock().isActive());
  QVERIFY(!f.game.Session.GameRunning);
  QVERIFY(MainWindow::helpPagePath().endsWith(QStringLiteral("/Help.html")));
}

void MainWindowTest::aNewGameShowsItsOwnRoomInTheRoomTenantWindow() {
  WindowFixture f;
  f.window.show();
  f.StartGame();
  // A hotel's room of the first game is on show.
  GameState& state = f.game.State;
  state.Building.Companies[5].Name = "旧ホテル";
  state.Building.Companies[5].Kind = velmora::CompanyKind::Hotel;
  state.RoomGrid[2][0] = {velmora::CompanyKind::Hotel, 5};
  f.Windows().showRoomTenant(2, 1, velmora::TileColumnOfRoom(state, 2, 0));
  auto* room = NamedChild<QMdiSubWindow>(f.window, "RoomTenantWindow");
  const auto* picture = NamedChild<QLabel>(*room, "Picture");
  const QImage hotel = picture->pixmap().toImage();

  f.StartGame("新ビル", "新会社");
  // The new game's lobby, with its picture, name and place.
  const QImage lobby = KindTile(velmora::TileColumnOfRoom(state, velmora::GroundFloor, 0), true).toImage();
  QVERIFY(lobby != hotel);
  QCOMPARE(picture->pixmap().toImage(), lobby);
  QCOMPARE(room->windowTitle(), QStringLiteral("新ビル"));
  QCOMPARE(NamedChild<QLabel>(*room, "LocationLabel")->text(),
           QString::fromStdString(velmora::RoomLocation(velmora::GroundFloor, 1)));
  QCOMPARE(NamedChild<QLabel>(*room, "TypeLabel")->text(), QStringLiteral("フロント・ロビー"));
}

void MainWindowTest::noToTheQuitQuestionKeepsItRunning() {
  WindowFixture f;
  f.window.show();
  f.StartGame();
  const GameState before = f.game.State;
  ModalDriver driver(QMessageBox::No);
  QVERIFY(!f.window.close());
  QCOMPARE(driver.texts, QStringList{QStringLiteral("終了しますか？")});
  QCOMPARE(driver.icons.at(0), QMessageBox::Question);
  QCOMPARE(driver.buttons.at(0), (QList<QMessageBox::StandardButton>{QMessageBox::Yes, QMessageBox::No}));
  QVERIFY(f.window.isVisible());
  QVERIFY(f.Clock().isActive());
  QVERIFY(f.game.State == before);
}

void MainWindowTest::yesToTheQuitQuestionCloses() {
  WindowFixture f;
  f.window.show();
  ModalDriver driver(QMessageBox::Yes);
  QVERIFY(f.window.close());
  QCOMPARE(driver.texts, QStringList{QStringLiteral("終了しますか？")});
  QVERIFY(!f.window.isVisible());
}

void MainWindowTest::newGameReplacesTheRunningGame() {
  WindowFixture f;
  f.window.show();
  FillWithAnOldGame(f.game);
  bool dialogSeen = false;
  ModalDriver driver(QMessageBox::Ok);
  driver.onDialog = [&](QDialog& dialog) {
    auto* newGame = qobject_cast<NewGameDialog*>(&dialog);
    if (newGame == nullptr) {
      dialog.done(QDialog::Rejected);  // a window that later joins the set-up is not this test's business
      return;
    }
    dialogSeen = true;
    NamedChild<QLineEdit>(*newGame, "BuildingNameBox")->setText(QStringLiteral("青空ビル"));
    NamedChild<QLineEdit>(*newGame, "CompanyNameBox")->setText(QStringLiteral("青空商事"));
    NamedChild<QPushButton>(*newGame, "StartButton")->click();
  };
  f.window.newGame();
  QVERIFY(dialogSeen);
  QVERIFY(driver.texts.isEmpty());

  const GameState& state = f.game.State;
  QVERIFY(f.game.Session.GameRunning);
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
  QCOMPARE(f.game.Session.CurrentCompany, 1);
  QVERIFY(f.Clock().isActive());
}

void MainWindowTest::closingTheNewGameDialogChangesNothing() {
  WindowFixture f;
  f.window.show();
  f.StartGame();
  const GameState before = f.game.State;
  ModalDriver driver(QMessageBox::Ok);  // rejects the dialog as its close box would
  f.window.newGame();
  QVERIFY(f.game.State == before);
  QVERIFY(f.game.Session.GameRunning);
}

void MainWindowTest::saveAndLoadFromTheMenu() {
  WindowFixture f(7);
  f.window.show();
  f.StartGame("保存ビル", "保存商事");
  f.game.State.Building.Ledger.YearReport = "今年の業績\r\r";
  const GameState saved = f.game.State;
  {
    ModalDriver driver(QMessageBox::Yes);
    f.window.saveGame();
    QCOMPARE(driver.texts, QStringList{QStringLiteral("保存しますか？")});
    QCOMPARE(driver.icons.at(0), QMessageBox::Question);
  }
  QVERIFY(QFile::exists(f.savePath));

  f.StartGame("別のビル", "別の会社");
  QVERIFY(!(f.game.State == saved));
  f.Clock().stop();
  QString report;
  connect(&f.game.Signals, &GameSignals::reportChanged, this, [&](const QString& text) { report = text; });
  // The loaded history replaces the old one once: the log starts over once, and the era moves on by one.
  int historyReplaced = 0;
  connect(&f.game.Signals, &GameSignals::historyChanged, this, [&] { ++historyReplaced; });
  const auto eraBefore = f.game.Session.History.Era;
  {
    ModalDriver driver(QMessageBox::Yes);
    f.window.loadGame();
    QCOMPARE(driver.texts, QStringList{QStringLiteral("読み込みますか？")});
  }
  QCOMPARE(historyReplaced, 1);
  QCOMPARE(f.game.Session.History.Era, eraBefore + 1);
  QVERIFY(f.game.State == saved);
  QVERIFY(f.game.Session.GameRunning);
  QVERIFY(f.Clock().isActive());
  QCOMPARE(report, QStringLiteral("今年の業績\r\r"));
}

void MainWindowTest::answeringNoSavesAndLoadsNothing() {
  WindowFixture f;
  f.StartGame();
  f.Clock().stop();
  const GameState before = f.game.State;
  ModalDriver driver(QMessageBox::No);
  f.window.saveGame();
  QVERIFY(!QFile::exists(f.savePath));
  // Something in the save file's place, so that 読み込む！ asks before it reads.
  QFile file(f.savePath);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.close();
  f.window.loadGame();
  QCOMPARE(driver.texts, (QStringList{QStringLiteral("保存しますか？"), QStringLiteral("読み込みますか？")}));
  QVERIFY(f.game.State == before);
  QVERIFY(!f.Clock().isActive());
}

void MainWindowTest::failedLoadShowsWhyAndKeepsTheGame() {
  WindowFixture f;
  f.StartGame();
  const GameState before = f.game.State;

  for (const QByteArray& contents : {QByteArray(), QByteArray("too short")}) {
    if (!contents.isNull()) {
      QFile file(f.savePath);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(contents);
    }
    ModalDriver driver(QMessageBox::Yes);
    f.window.loadGame();
    // With no file at all there is nothing to ask about: the notice comes at once.
    const int asked = contents.isNull() ? 0 : 1;
    QCOMPARE(driver.texts.size(), asked + 1);
    QVERIFY(!driver.texts.at(asked).isEmpty());
    QCOMPARE(driver.icons.at(asked), QMessageBox::NoIcon);
    QCOMPARE(driver.buttons.at(asked), QList<QMessageBox::StandardButton>{QMessageBox::Ok});
    QVERIFY(f.game.State == before);
  }
}

void MainWindowTest::failedSaveShowsWhy() {
  WindowFixture f;
  // The save file's folder is a plain file, so nothing can be written there (even by root).
  const QString blocker = f.folder.filePath(QStringLiteral("not-a-folder"));
  QFile file(blocker);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.close();
  f.window.setSaveFilePath(blocker + QStringLiteral("/Save.Oxil"));
  f.StartGame();
  ModalDriver driver(QMessageBox::Yes);
  f.window.saveGame();
  QCOMPARE(driver.texts.size(), 2);
  QVERIFY(!driver.texts.at(1).isEmpty());
  QCOMPARE(driver.icons.at(1), QMessageBox::NoIcon);
}

void MainWindowTest::quittingFromTheLostGameEndsTheProgramWithoutAsking() {
  WindowFixture f;
  f.window.show();
  f.StartGame();
  ModalDriver driver(QMessageBox::Ok);
  QString notice;
  driver.Then<GameEndDialog>([&](GameEndDialog& dialog) {
    notice = NamedChild<QLabel>(dialog, "GameEndText")->text();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("ゲームオーバー"));
    NamedChild<QPushButton>(dialog, "QuitButton")->click();
  });
  f.game.Signals.GameOver(velmora::GameEnd::FundsNegative);
  QVERIFY(!f.Clock().isActive());
  QTRY_VERIFY(!f.window.isVisible());
  QVERIFY2(notice.startsWith(QStringLiteral("資金がマイナスです。")), qPrintable(notice));
  QVERIFY(driver.texts.isEmpty());  // no question, no other notice
}

void MainWindowTest::gameLostWhileTheQuitQuestionWaitsEndsTheProgram() {
  WindowFixture f;
  f.window.show();
  f.StartGame();
  bool gameOverAnswered = false;
  ModalDriver driver(QMessageBox::No);
  // The quit question stays open until the game-over notice that a tick raises over it has been answered.
  driver.Then<GameEndDialog>([&](GameEndDialog& dialog) {
    gameOverAnswered = true;
    NamedChild<QPushButton>(dialog, "QuitButton")->click();
  });
  driver.choose = [&](const QMessageBox&) { return gameOverAnswered ? QMessageBox::No : QMessageBox::NoButton; };
  QTimer::singleShot(20, this, [&] { f.game.Signals.GameOver(velmora::GameEnd::FundsNegative); });
  f.window.close();
  QCOMPARE(driver.texts, QStringList{QStringLiteral("終了しますか？")});
  QVERIFY(gameOverAnswered);
  QVERIFY(!f.window.isVisible());
}

void MainWindowTest::finishedCalendarStopsTheClockAndKeepsTheProgram() {
  WindowFixture f;
  f.window.show();
  f.StartGame();
  f.game.State.Building.Today = {100, 12, 4};
  ModalDriver driver(QMessageBox::Ok);
  QString notice;
  // Closed without a choice, the notice leaves the finished game on view.
  driver.Then<GameEndDialog>([&](GameEndDialog& dialog) {
    notice = NamedChild<QLabel>(dialog, "GameEndText")->text();
    dialog.reject();
  });
  f.Clock().setInterval(1);
  QTRY_VERIFY(driver.Finished());
  QVERIFY(!f.Clock().isActive());
  QVERIFY(!velmora::ClockMayRun(f.game.Session));
  const QString funds = QString::fromStdString(velmora::MoneyText(f.game.State.Building.Funds));
  QVERIFY2(notice.contains(funds), qPrintable(notice));
  QVERIFY(f.window.isVisible());
  // Coming back to the main window does not start the weeks of a finished game again.
  f.Gate().windowActivated(nullptr);
  f.Gate().windowActivated(&f.window);
  QVERIFY(!f.Clock().isActive());
}

void MainWindowTest::aTickNeverStartsInsideAnother() {
  WindowFixture f;
  f.StartGame();
  int ticks = 0;
  int depth = 0;
  int deepest = 0;
  // The first tick waits in an event loop of its own, as a message box raised by a tick would.
  connect(&f.game.Signals, &GameSignals::dateChanged, this, [&] {
    ++depth;
    deepest = std::max(deepest, depth);
    if (ticks++ == 0) QTest::qWait(100);
    --depth;
  });
  f.Clock().setInterval(1);
  QTRY_VERIFY(ticks >= 3);
  QCOMPARE(deepest, 1);
}

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
