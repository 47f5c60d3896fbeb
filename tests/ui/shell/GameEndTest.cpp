// Guards the end of a game in the windows: the notice names the game's place in the table of games played and leaves
// the save slot alone; its buttons show the table, start a new game as the menu does, or quit; ゲーム → 成績 shows
// each rule set on its own tab, best first, and says in words when the table was damaged.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include "ModalDriver.h"
#include "NamedChild.h"
#include "WindowFixture.h"
#include "core/language/Translation.h"
#include "storage/ResultsFile.h"
#include "ui/shell/GameEndDialog.h"
#include "ui/shell/NewGameDialog.h"
#include "ui/shell/ResultsDialog.h"

using namespace velmora::ui;
using velmora::PlayedGame;
using velmora::testing::NamedChild;
using velmora::testing::WindowFixture;

namespace {

// Builds one row of the table of games played. A won game ends in month 12 and a lost one in month
// 3, and every row gets the same cause and the same played-on stamp, so only the name, rules,
// result and end year tell rows apart.
PlayedGame Played(const std::string& building, bool won, int endYear, const std::string& rules = "standard") {
  PlayedGame game;
  game.BuildingName = building;
  game.Rules = rules;
  game.Won = won;
  game.EndYear = endYear;
  game.EndMonth = won ? 12 : 3;
  game.Cause = {velmora::LossCauseKind::Fire, 8};
  game.PlayedOn = "2026-12-01";
  return game;
}

// Writes each game through the storage code into the fixture's results file, failing when the file
// reports a game as not recorded.
void Record(const WindowFixture& f, const std::vector<PlayedGame>& games) {
  for (const PlayedGame& game : games) QVERIFY(velmora::RecordPlayedGame(f.resultsPath, game).Recorded);
}

// The building names of a results tab, top row first.
QStringList Buildings(QTabWidget& tabs, int tab) {
  // Column 1 of each row holds the building name; column 0 holds the place, which the ranking test
  // reads as "1" for the top row.
  auto* table = qobject_cast<QTableWidget*>(tabs.widget(tab));
  QStringList names;
  for (int row = 0; row < table->rowCount(); ++row) names << table->item(row, 1)->text();
  return names;
}

// An unreadable or missing file gives an empty array, so it can never equal the expected save
// content.
QByteArray Bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class GameEndTest : public QObject {
  Q_OBJECT

 private slots:
  // The notice's quit button hides the main window; without this, Qt would quit the application
  // once its last window closed and end the remaining slots.
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
  void theNoticeShowsTheTableAndQuitsWithoutTouchingTheSave();
  void aNewGameFromTheNoticeIsTheMenusNewGame();
  void theTableShowsEachRuleSetBestFirst();
  void aDamagedTableIsSaidInWordsAndSetAside();
  void aTableThatCannotBeWrittenIsSaidAndTheNoticeStands();
  void theEnglishTableShowsEveryColumnWithoutScrolling();
};

// The current game, 本町ビル, joins two recorded games and is expected third of three: the win that
// ran to year 100 ranks first and the loss at year 30 second. The driver's steps are queued in the
// order the dialogs are expected: the notice, the table, then the notice again.
void GameEndTest::theNoticeShowsTheTableAndQuitsWithoutTouchingTheSave() {
  WindowFixture f;
  f.window.show();
  f.StartGame("本町ビル");
  Record(f, {Played("長く続いたビル", false, 30), Played("完走したビル", true, 100)});
  // A save of another moment lies in the slot; the end of the game must neither write it nor keep a copy of it.
  QFile save(f.savePath);
  QVERIFY(save.open(QIODevice::WriteOnly));
  save.write("the player's saved game");
  save.close();
  const QDateTime savedAt = QFileInfo(f.savePath).lastModified();
  const QStringList slotBefore = QDir(f.folder.path()).entryList(QDir::Files);

  ModalDriver driver(QMessageBox::Ok);
  QString notice;
  QStringList shownInTable;
  int selectedRow = -1;
  driver.Then<GameEndDialog>([&](GameEndDialog& dialog) {
    notice = NamedChild<QLabel>(dialog, "GameEndText")->text();
    NamedChild<QPushButton>(dialog, "ResultsButton")->click();
  });
  driver.Then<ResultsDialog>([&](ResultsDialog& results) {
    shownInTable = Buildings(*results.tabs(), results.tabs()->currentIndex());
    selectedRow = qobject_cast<QTableWidget*>(results.tabs()->currentWidget())->currentRow();
    NamedChild<QPushButton>(results, "CloseButton")->click();
  });
  // Back at the notice after the table.
  driver.Then<GameEndDialog>([&](GameEndDialog& dialog) { NamedChild<QPushButton>(dialog, "QuitButton")->click(); });
  // The end arrives as a signal, and the dialogs run in their own modal loops, so the hidden
  // window is polled for rather than checked at once.
  f.game.Signals.GameOver(velmora::GameEnd::FundsNegative);
  QTRY_VERIFY(!f.window.isVisible());
  QVERIFY2(driver.Finished(), qPrintable(driver.Waiting()));

  QVERIFY2(notice.contains(QStringLiteral("成績：3位／3ゲーム")), qPrintable(notice));
  QCOMPARE(shownInTable,
           (QStringList{QStringLiteral("完走したビル"), QStringLiteral("長く続いたビル"), QStringLiteral("本町ビル")}));
  // Row 2 is the third row: the table opens with the game that just ended selected.
  QCOMPARE(selectedRow, 2);  // the game just ended
  // The results file gains the ended game as its last entry.
  QCOMPARE(velmora::ReadResultsFile(f.resultsPath).Games.back().BuildingName, std::string("本町ビル"));
  QCOMPARE(Bytes(f.savePath), QByteArray("the player's saved game"));
  QCOMPARE(QFileInfo(f.savePath).lastModified(), savedAt);
  QCOMPARE(QDir(f.folder.path()).entryList(QDir::Files), slotBefore);
}

// The notice's new-game button must fire the very menu action: the spy counts one trigger, and
// rejecting the new-game dialog leaves the window shown with no message box.
void GameEndTest::aNewGameFromTheNoticeIsTheMenusNewGame() {
  WindowFixture f;
  f.window.show();
  f.StartGame();
  QSignalSpy menuNewGame(&f.Action(QStringLiteral("NewGameAction")), &QAction::triggered);
  ModalDriver driver(QMessageBox::Ok);
  bool newGameDialogShown = false;
  driver.Then<GameEndDialog>([&](GameEndDialog& dialog) { NamedChild<QPushButton>(dialog, "NewGameButton")->click(); });
  driver.Then<NewGameDialog>([&](NewGameDialog& dialog) {
    newGameDialogShown = true;
    dialog.reject();
  });
  f.game.Signals.GameOver(velmora::GameEnd::CalendarFinished);
  QTRY_VERIFY2(driver.Finished(), qPrintable(driver.Waiting()));
  QVERIFY(newGameDialogShown);
  QCOMPARE(menuNewGame.count(), 1);
  QVERIFY(f.window.isVisible());
  QVERIFY(driver.texts.isEmpty());
}

void GameEndTest::theTableShowsEachRuleSetBestFirst() {
  WindowFixture f;
  f.window.show();
  // Three standard games and two gentle ones, recorded out of order. Standard must read win, then
  // the loss at year 60 before the loss at year 4; gentle must read its win before its loss.
  Record(f, {Played("やさしい負け", false, 50, "gentle"), Played("早い負け", false, 4), Played("勝ち", true, 100),
             Played("やさしい勝ち", true, 100, "gentle"), Played("遅い負け", false, 60)});
  ModalDriver driver(QMessageBox::Ok);
  QStringList tabNames;
  QStringList standard;
  QStringList gentle;
  QString firstPlace;
  driver.Then<ResultsDialog>([&](ResultsDialog& results) {
    QTabWidget& tabs = *results.tabs();
    for (int tab = 0; tab < tabs.count(); ++tab) tabNames << tabs.tabText(tab);
    standard = Buildings(tabs, 0);
    gentle = Buildings(tabs, 1);
    firstPlace = qobject_cast<QTableWidget*>(tabs.widget(0))->item(0, 0)->text();
    results.reject();
  });
  f.Action(QStringLiteral("ResultsAction")).trigger();
  QTRY_VERIFY2(driver.Finished(), qPrintable(driver.Waiting()));
  QCOMPARE(f.Action(QStringLiteral("ResultsAction")).shortcut(), QKeySequence(QStringLiteral("Ctrl+T")));
  // Tab 0 is the standard rule set and tab 1 the gentle one.
  QCOMPARE(tabNames, (QStringList{QStringLiteral("標準"), QStringLiteral("やさしい")}));
  QCOMPARE(standard, (QStringList{QStringLiteral("勝ち"), QStringLiteral("遅い負け"), QStringLiteral("早い負け")}));
  QCOMPARE(gentle, (QStringList{QStringLiteral("やさしい勝ち"), QStringLiteral("やさしい負け")}));
  QCOMPARE(firstPlace, QStringLiteral("1"));
  QVERIFY(driver.texts.isEmpty());
}

void GameEndTest::aDamagedTableIsSaidInWordsAndSetAside() {
  WindowFixture f;
  f.window.show();
  QFile table(f.resultsPath);
  QVERIFY(table.open(QIODevice::WriteOnly));
  // JSON cut off inside the first game, so the file cannot be parsed.
  table.write("{\"format\": \"velmora-results\", \"games\": [{\"won\": 7");
  table.close();
  ModalDriver driver(QMessageBox::Ok);
  int rows = -1;
  driver.Then<ResultsDialog>([&](ResultsDialog& results) {
    rows = qobject_cast<QTableWidget*>(results.tabs()->widget(0))->rowCount();
    results.reject();
  });
  f.Action(QStringLiteral("ResultsAction")).trigger();
  QTRY_VERIFY2(driver.Finished(), qPrintable(driver.Waiting()));
  // Opening the table shows one box about the damage and an empty first tab, and the file is
  // renamed with a .damaged suffix rather than read or overwritten.
  QCOMPARE(driver.texts.size(), 1);
  QVERIFY2(driver.texts.at(0).contains(QStringLiteral("成績の表が壊れていた")), qPrintable(driver.texts.at(0)));
  QCOMPARE(rows, 0);
  QVERIFY(QFile::exists(f.resultsPath + QStringLiteral(".damaged")));
  QVERIFY(!QFile::exists(f.resultsPath));
}

// A folder in the table's place: the game's end says why the game was not added, and the notice leaves out a place.
void GameEndTest::aTableThatCannotBeWrittenIsSaidAndTheNoticeStands() {
  WindowFixture f;
  f.window.show();
  f.StartGame();
  // A directory at the results path makes writing the table fail when the game ends.
  QVERIFY(QDir().mkdir(f.resultsPath));
  ModalDriver driver(QMessageBox::Ok);
  QString notice;
  driver.Then<GameEndDialog>([&](GameEndDialog& dialog) {
    notice = NamedChild<QLabel>(dialog, "GameEndText")->text();
    dialog.reject();
  });
  f.game.Signals.GameOver(velmora::GameEnd::FundsNegative);
  QTRY_VERIFY2(driver.Finished(), qPrintable(driver.Waiting()));
  // Exactly one box, naming the folder and ending with the sentence that the game was not added;
  // the notice keeps its cause sentence but drops the place line.
  QCOMPARE(driver.texts.size(), 1);
  QVERIFY2(driver.texts.at(0).contains(QStringLiteral("フォルダ")), qPrintable(driver.texts.at(0)));
  QVERIFY2(driver.texts.at(0).endsWith(QStringLiteral("\nこのゲームは成績に加えられませんでした。")),
           qPrintable(driver.texts.at(0)));
  QVERIFY2(notice.startsWith(QStringLiteral("資金がマイナスです。")), qPrintable(notice));
  QVERIFY2(!notice.contains(QStringLiteral("成績：")), qPrintable(notice));
  QVERIFY(QFileInfo(f.resultsPath).isDir());
  QVERIFY(f.window.isVisible());
}

// The English headings and causes are longer than the Japanese: the table opens wide enough for all its columns,
// or as wide as the screen where that is narrower (the test's screen is 800 pixels wide).
void GameEndTest::theEnglishTableShowsEveryColumnWithoutScrolling() {
  // Switches to English for the longer headings; Japanese is restored below before the check,
  // because a failed QVERIFY2 ends the slot and would leave the language English.
  QVERIFY(velmora::UseLanguage(velmora::Language::English));
  PlayedGame lost = Played("Velmora Tower", false, 1);
  // A large negative final sum and a different cause widen the funds and cause columns beyond
  // those of the win.
  lost.FinalFunds = -109'741;
  lost.Cause = {velmora::LossCauseKind::MonthEnd, 2};
  ResultsDialog results({Played("Velmora Tower", true, 100), lost}, 1);
  results.show();
  QVERIFY(QTest::qWaitForWindowExposed(&results));
  auto* table = qobject_cast<QTableWidget*>(results.tabs()->currentWidget());
  // The header's length is the summed width of all columns; it must fit the viewport unless the
  // window already spans the screen's available width.
  const int columns = table->horizontalHeader()->length();
  const int screenWidth = results.screen()->availableGeometry().width();
  velmora::UseLanguage(velmora::Language::Japanese);
  QVERIFY2(columns <= table->viewport()->width() || results.width() == screenWidth,
           qPrintable(QStringLiteral("%1 px of columns in %2, the window %3 px wide on a screen of %4")
                          .arg(columns)
                          .arg(table->viewport()->width())
                          .arg(results.width())
                          .arg(screenWidth)));
}

// Expands to the main function that creates the application object and runs each private slot in
// order.
QTEST_MAIN(GameEndTest)
#include "GameEndTest.moc"
