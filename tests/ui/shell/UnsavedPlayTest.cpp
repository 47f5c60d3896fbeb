// Guards unsaved play in the main window: quitting by the menu, Ctrl+Q or the close box, a new game and a load
// ask 「ゲームを保存しますか？」 only when a week passed or an action was taken since the last save, load or new
// game; each answer saves and goes on, goes on, or stays. The caption's [*] follows the same play, a lost game
// never asks, and a load with no save file says so at once.
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "ModalDriver.h"
#include "NamedChild.h"
#include "WindowFixture.h"
#include "core/language/Language.h"
#include "core/language/Translation.h"
#include "core/simulation/ClockTick.h"
#include "core/state/GameHistory.h"
#include "ui/shell/GameEndDialog.h"
#include "ui/shell/NewGameDialog.h"

using namespace velmora::ui;
using velmora::GameState;
using velmora::testing::NamedChild;
using velmora::testing::WindowFixture;

namespace {

enum class Path { QuitMenu, CtrlQ, CloseBox, NewGame, Load };

const QString SaveQuestion = QStringLiteral("ゲームを保存しますか？");

QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A game shown, its clock stopped so that weeks pass only when a test says so.
void StartShownGame(WindowFixture& f) {
  f.window.show();
  f.window.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&f.window));
  f.StartGame();
  f.Clock().stop();
}

void SaveFromTheMenu(WindowFixture& f) {
  ModalDriver driver({QMessageBox::Yes, QMessageBox::Ok});
  f.window.saveGame();
  QCOMPARE(driver.texts, QStringList{QStringLiteral("保存しますか？")});
}

void PassAWeek(WindowFixture& f) {
  ModalDriver driver(QMessageBox::Ok);  // whatever the week tells
  velmora::ClockTick(f.game.Session);
}

void Take(WindowFixture& f, Path path) {
  switch (path) {
    case Path::QuitMenu: f.Action(QStringLiteral("QuitAction")).trigger(); break;
    case Path::CtrlQ:
      // The key works while a window of the game has the keyboard, which the questions before took for a while.
      f.window.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&f.window));
      QTest::keyClick(&f.window, Qt::Key_Q, Qt::ControlModifier);
      break;
    case Path::CloseBox: f.window.close(); break;
    case Path::NewGame: f.Action(QStringLiteral("NewGameAction")).trigger(); break;
    case Path::Load: f.Action(QStringLiteral("LoadAction")).trigger(); break;
  }
}

bool Quits(Path path) { return path == Path::QuitMenu || path == Path::CtrlQ || path == Path::CloseBox; }

}  // namespace

Q_DECLARE_METATYPE(Path)

class UnsavedPlayTest : public QObject {
  Q_OBJECT

 private slots:
  // Tests close the main window; the test program must outlive that.
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
  void cleanup() { velmora::UseLanguage(velmora::Language::Japanese); }
  void eachPathAsksOnlyWithUnsavedPlay_data();
  void eachPathAsksOnlyWithUnsavedPlay();
  void escapeOrClosingTheQuestionStays_data();
  void escapeOrClosingTheQuestionStays();
  void theQuestionSavesByDefault_data();
  void theQuestionSavesByDefault();
  void aFailedSaveStays();
  void theCaptionMarksUnsavedPlay();
  void aLostGameNeverAsks();
  void aGameLostWhileTheQuestionWaitsIsNotSaved();
  void loadingWithNoSaveFileSaysSoAtOnce();
};

void UnsavedPlayTest::eachPathAsksOnlyWithUnsavedPlay_data() {
  QTest::addColumn<Path>("path");
  QTest::addColumn<bool>("unsaved");
  QTest::addColumn<QMessageBox::StandardButton>("answer");
  const std::pair<const char*, Path> paths[] = {{"quit by the menu", Path::QuitMenu},
                                                {"Ctrl+Q", Path::CtrlQ},
                                                {"the close box", Path::CloseBox},
                                                {"new game", Path::NewGame},
                                                {"load", Path::Load}};
  const std::pair<const char*, QMessageBox::StandardButton> answers[] = {
      {"save", QMessageBox::Save}, {"don't save", QMessageBox::Discard}, {"cancel", QMessageBox::Cancel}};
  for (const auto& [pathName, path] : paths) {
    QTest::addRow("%s, nothing unsaved", pathName) << path << false << QMessageBox::Yes;
    for (const auto& [answerName, answer] : answers)
      QTest::addRow("%s, unsaved, %s", pathName, answerName) << path << true << answer;
  }
}

void UnsavedPlayTest::eachPathAsksOnlyWithUnsavedPlay() {
  QFETCH(Path, path);
  QFETCH(bool, unsaved);
  QFETCH(QMessageBox::StandardButton, answer);
  WindowFixture f;
  StartShownGame(f);
  SaveFromTheMenu(f);  // a file to load, and nothing unsaved
  if (unsaved) PassAWeek(f);
  QCOMPARE(f.window.isWindowModified(), unsaved);
  const QByteArray savedBytes = FileBytes(f.savePath);
  const GameState before = f.game.State;
  const std::uint32_t era = f.game.Session.History.Era;

  bool newGameDialogSeen = false;
  // The save question gets the answer of the row; the game's own 終了しますか？ and 読み込みますか？ get Yes.
  ModalDriver driver({answer, QMessageBox::Yes});
  driver.Then<NewGameDialog>([&](NewGameDialog& dialog) {
    newGameDialogSeen = true;
    dialog.reject();
  });
  Take(f, path);

  QStringList expected;
  if (unsaved)
    expected << SaveQuestion;  // the one question: neither 終了しますか？ nor 読み込みますか？ after it
  else if (Quits(path))
    expected << QStringLiteral("終了しますか？");
  else if (path == Path::Load)
    expected << QStringLiteral("読み込みますか？");
  QCOMPARE(driver.texts, expected);
  if (unsaved) QCOMPARE(driver.buttons.at(0).size(), 3);

  const bool goesOn = !unsaved || answer != QMessageBox::Cancel;
  const bool saved = unsaved && answer == QMessageBox::Save;
  QCOMPARE(FileBytes(f.savePath) != savedBytes, saved);
  if (Quits(path)) QCOMPARE(!f.window.isVisible(), goesOn);
  if (path == Path::NewGame) QCOMPARE(newGameDialogSeen, goesOn);
  if (path == Path::Load) QCOMPARE(f.game.Session.History.Era != era, goesOn);
  if (!goesOn) {
    QVERIFY(f.window.isVisible());
    QVERIFY(f.game.State == before);
    QVERIFY(f.window.isWindowModified());
  }
  // A game just saved, or just loaded from the file it was saved to, holds nothing unsaved.
  if (saved || (path == Path::Load && goesOn)) QVERIFY(!f.window.isWindowModified());
}

void UnsavedPlayTest::escapeOrClosingTheQuestionStays_data() {
  QTest::addColumn<bool>("escape");
  QTest::newRow("Esc") << true;
  QTest::newRow("the question's close box") << false;
}

void UnsavedPlayTest::escapeOrClosingTheQuestionStays() {
  QFETCH(bool, escape);
  WindowFixture f;
  StartShownGame(f);
  SaveFromTheMenu(f);
  PassAWeek(f);
  const QByteArray savedBytes = FileBytes(f.savePath);
  QString asked;
  QTimer poll;
  connect(&poll, &QTimer::timeout, this, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    poll.stop();
    asked = box->text();
    if (escape)
      QTest::keyClick(box, Qt::Key_Escape);
    else
      box->close();
  });
  poll.start(5);
  QVERIFY(!f.window.close());
  QCOMPARE(asked, SaveQuestion);
  QVERIFY(f.window.isVisible());
  QCOMPARE(FileBytes(f.savePath), savedBytes);
}

void UnsavedPlayTest::theQuestionSavesByDefault_data() {
  QTest::addColumn<bool>("english");
  QTest::addColumn<QString>("question");
  QTest::addColumn<QStringList>("buttonTexts");
  QTest::newRow("Japanese") << false << SaveQuestion
                            << QStringList{QStringLiteral("保存する(&S)"), QStringLiteral("保存しない(&N)"),
                                           QStringLiteral("キャンセル")};
  QTest::newRow("English") << true << QStringLiteral("Do you want to save the game?")
                           << QStringList{QStringLiteral("&Save"), QStringLiteral("Do&n't Save"),
                                          QStringLiteral("Cancel")};
}

void UnsavedPlayTest::theQuestionSavesByDefault() {
  QFETCH(bool, english);
  QFETCH(QString, question);
  QFETCH(QStringList, buttonTexts);
  WindowFixture f;
  StartShownGame(f);
  if (english) f.Action(QStringLiteral("EnglishAction")).trigger();
  PassAWeek(f);
  QStringList texts;
  QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
  ModalDriver driver;
  driver.choose = [&](const QMessageBox& box) {
    defaultButton = box.standardButton(box.defaultButton());
    for (QMessageBox::StandardButton button : {QMessageBox::Save, QMessageBox::Discard, QMessageBox::Cancel})
      texts << (box.button(button) != nullptr ? box.button(button)->text() : QString());
    return QMessageBox::Cancel;
  };
  QVERIFY(!f.window.close());
  QCOMPARE(driver.texts, QStringList{question});
  QCOMPARE(driver.icons.at(0), QMessageBox::Question);
  QCOMPARE(texts, buttonTexts);
  QCOMPARE(defaultButton, QMessageBox::Save);
}

void UnsavedPlayTest::aFailedSaveStays() {
  WindowFixture f;
  // The save file's folder is a plain file, so nothing can be written there (even by root).
  const QString blocker = f.folder.filePath(QStringLiteral("not-a-folder"));
  QFile file(blocker);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.close();
  f.window.setSaveFilePath(blocker + QStringLiteral("/Save.Oxil"));
  StartShownGame(f);
  PassAWeek(f);
  ModalDriver driver({QMessageBox::Save, QMessageBox::Ok});
  QVERIFY(!f.window.close());
  QCOMPARE(driver.texts.size(), 2);  // the question, then why the save failed
  QCOMPARE(driver.texts.at(0), SaveQuestion);
  QVERIFY(f.window.isVisible());
  QVERIFY(f.window.isWindowModified());
}

void UnsavedPlayTest::theCaptionMarksUnsavedPlay() {
  WindowFixture f;
  QVERIFY(f.window.windowTitle().endsWith(QStringLiteral("[*]")));
  StartShownGame(f);
  QVERIFY(!f.window.isWindowModified());  // a new game just set up

  PassAWeek(f);
  QVERIFY(f.window.isWindowModified());
  SaveFromTheMenu(f);
  QVERIFY(!f.window.isWindowModified());

  // The placement marks and the floor on view are no play.
  f.game.Session.RoomSelection[velmora::FirstTenantFloor][0] = velmora::SelectedRoom;
  f.game.Session.CurrentFloor = velmora::FirstTenantFloor;
  f.game.Signals.CompaniesChanged();
  QVERIFY(!f.window.isWindowModified());

  // An action: every action keeps itself in the history.
  velmora::RecordAction(f.game.Session, velmora::ActionKind::Consultation, "相談", 0);
  QVERIFY(f.window.isWindowModified());

  {
    ModalDriver driver({QMessageBox::Discard, QMessageBox::Yes});
    f.window.loadGame();
  }
  QVERIFY(!f.window.isWindowModified());
  PassAWeek(f);
  QVERIFY(f.window.isWindowModified());
}

void UnsavedPlayTest::aLostGameNeverAsks() {
  WindowFixture f;
  StartShownGame(f);
  PassAWeek(f);
  QVERIFY(f.window.isWindowModified());
  ModalDriver driver(QMessageBox::Save);
  driver.Then<GameEndDialog>([](GameEndDialog& dialog) { NamedChild<QPushButton>(dialog, "QuitButton")->click(); });
  f.game.Signals.GameOver(velmora::GameEnd::FundsNegative);
  QTRY_VERIFY(!f.window.isVisible());
  QVERIFY(driver.texts.isEmpty());
  QVERIFY(!f.window.isWindowModified());
  QVERIFY(!QFile::exists(f.savePath));
}

void UnsavedPlayTest::aGameLostWhileTheQuestionWaitsIsNotSaved() {
  WindowFixture f;
  StartShownGame(f);
  PassAWeek(f);
  bool gameOverAnswered = false;
  ModalDriver driver;
  // The save question stays open until the game-over notice that a tick raises over it has been answered.
  driver.Then<GameEndDialog>([&](GameEndDialog& dialog) {
    gameOverAnswered = true;
    NamedChild<QPushButton>(dialog, "QuitButton")->click();
  });
  driver.choose = [&](const QMessageBox&) { return gameOverAnswered ? QMessageBox::Save : QMessageBox::NoButton; };
  QTimer::singleShot(20, this, [&] { f.game.Signals.GameOver(velmora::GameEnd::FundsNegative); });
  f.window.close();
  QCOMPARE(driver.texts, QStringList{SaveQuestion});
  QVERIFY(gameOverAnswered);
  QVERIFY(!f.window.isVisible());
  QVERIFY(!QFile::exists(f.savePath));
}

void UnsavedPlayTest::loadingWithNoSaveFileSaysSoAtOnce() {
  WindowFixture f;
  StartShownGame(f);
  PassAWeek(f);  // unsaved play, yet nothing is asked: loading could not replace it
  const GameState before = f.game.State;
  ModalDriver driver({QMessageBox::Ok, QMessageBox::Yes});
  f.window.loadGame();
  QCOMPARE(driver.texts.size(), 1);
  const QString notice = driver.texts.at(0);
  QVERIFY2(notice.startsWith(QStringLiteral("読み込むゲームがありません。")), qPrintable(notice));
  QVERIFY2(notice.endsWith(QStringLiteral("\n") + f.savePath), qPrintable(notice));
  QCOMPARE(driver.buttons.at(0), QList<QMessageBox::StandardButton>{QMessageBox::Ok});
  QVERIFY(f.game.State == before);
  QVERIFY(f.window.isWindowModified());
}

QTEST_MAIN(UnsavedPlayTest)
#include "UnsavedPlayTest.moc"
