// Guards save and load from the menu around the save slot: no game means nothing to save, one game per slot,
// a file holding no game is refused, and the previous save is offered when the save file cannot be loaded.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include "ModalDriver.h"
#include "WindowFixture.h"
#include "core/save/SaveFile.h"
#include "storage/SaveSlot.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/SaveSlotCommands.h"

using namespace velmora::ui;
using velmora::GameState;
using velmora::testing::WindowFixture;

namespace {

// A new game of company "会社", its clock stopped: here the weeks pass only when a test says so.
void StartGame(WindowFixture& f, const std::string& building) {
  f.StartGame(building, "会社");
  f.Clock().stop();
}

QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// Saves the running game from the menu, answering Yes.
void SaveFromTheMenu(MainWindow& window) {
  ModalDriver driver(QMessageBox::Yes);
  window.saveGame();
  QCOMPARE(driver.texts, QStringList{QStringLiteral("保存しますか？")});
}

}  // namespace

class SaveSlotMenuTest : public QObject {
  Q_OBJECT

 private slots:
  void withNoGameThereIsNothingToSave();
  void aFileHoldingNoGameIsRefused();
  void aSecondGameOnTheSlotIsToldAndSavesNothing();
  void thePreviousSaveIsOfferedWhenTheSaveFileIsRefused();
  void noToThePreviousSaveKeepsTheGame();
  void aHistoryThatCannotBeWrittenFailsTheSave();
  void somethingThatIsNoLockFileIsNamedAtStartUpAndOnSave();

 private:
  QTemporaryDir folder_;
  QString path_ = folder_.filePath(QStringLiteral("Save.Oxil"));
  void clearSlot() {
    QFile::remove(path_);
    QFile::remove(velmora::PreviousSavePath(path_).ToQString());
    QFile::remove(velmora::DamagedSavePath(path_).ToQString());
  }
};

void SaveSlotMenuTest::withNoGameThereIsNothingToSave() {
  clearSlot();
  // A game saved earlier, and a program started afresh.
  {
    WindowFixture first;
    first.window.setSaveFilePath(path_);
    StartGame(first, "ビル");
    SaveFromTheMenu(first.window);
  }
  const QByteArray saved = FileBytes(path_);
  QVERIFY(!saved.isEmpty());
  WindowFixture f;
  f.window.setSaveFilePath(path_);
  ModalDriver driver(QMessageBox::Yes);
  f.window.saveGame();
  QCOMPARE(driver.texts, QStringList{QStringLiteral("保存するゲームがありません")});
  QCOMPARE(driver.buttons.at(0), QList<QMessageBox::StandardButton>{QMessageBox::Ok});
  QCOMPARE(FileBytes(path_), saved);
}

void SaveSlotMenuTest::aFileHoldingNoGameIsRefused() {
  clearSlot();
  std::vector<std::uint8_t> zero;
  QVERIFY(!velmora::SerializeGameState(GameState{}, zero).has_value());
  WriteBytes(path_, QByteArray(reinterpret_cast<const char*>(zero.data()), static_cast<qsizetype>(zero.size())));
  WindowFixture f;
  f.window.setSaveFilePath(path_);

  // Before any game: the empty start goes on.
  {
    ModalDriver driver(QMessageBox::Yes);
    f.window.loadGame();
    QCOMPARE(driver.texts.size(), 2);
    QVERIFY2(driver.texts.at(1).contains(QStringLiteral("ゲームを始める前に保存されたファイルです")),
             qPrintable(driver.texts.at(1)));
    QVERIFY(!f.game.Session.GameRunning);
  }
  // With a game running: it goes on.
  StartGame(f, "ビル");
  const GameState before = f.game.State;
  ModalDriver driver(QMessageBox::Yes);
  f.window.loadGame();
  QCOMPARE(driver.texts.size(), 2);
  QVERIFY(driver.texts.at(1).contains(QStringLiteral("ゲームを始める前に保存されたファイルです")));
  QVERIFY(f.game.State == before);
}

void SaveSlotMenuTest::aSecondGameOnTheSlotIsToldAndSavesNothing() {
  clearSlot();
  WindowFixture first;
  first.window.setSaveFilePath(path_);
  {
    ModalDriver driver(QMessageBox::Ok);
    first.window.saveSlot().claimAtStartUp();
    QVERIFY(driver.texts.isEmpty());
  }
  StartGame(first, "一つ目のビル");
  SaveFromTheMenu(first.window);
  const QByteArray saved = FileBytes(path_);

  WindowFixture second(2);
  second.window.setSaveFilePath(path_);
  QString atStartUp;
  {
    ModalDriver driver(QMessageBox::Ok);
    second.window.saveSlot().claimAtStartUp();
    QCOMPARE(driver.texts.size(), 1);
    atStartUp = driver.texts.at(0);
  }
  QVERIFY2(atStartUp.contains(QStringLiteral("起動中のほかのゲーム")), qPrintable(atStartUp));
  StartGame(second, "二つ目のビル");
  {
    ModalDriver driver(QMessageBox::Yes);
    second.window.saveGame();
    QCOMPARE(driver.texts, QStringList{atStartUp});  // the same message, and no question
  }
  QCOMPARE(FileBytes(path_), saved);
  // Loading stays allowed.
  {
    ModalDriver driver(QMessageBox::Yes);
    second.window.loadGame();
    QCOMPARE(second.game.State.Building.BuildingName, std::string("一つ目のビル"));
  }
  // The first game still saves.
  StartGame(first, "新しいビル");
  SaveFromTheMenu(first.window);
  QVERIFY(FileBytes(path_) != saved);
}

void SaveSlotMenuTest::thePreviousSaveIsOfferedWhenTheSaveFileIsRefused() {
  clearSlot();
  WindowFixture f;
  f.window.setSaveFilePath(path_);
  StartGame(f, "前のビル");
  SaveFromTheMenu(f.window);
  const GameState older = f.game.State;
  StartGame(f, "今のビル");
  SaveFromTheMenu(f.window);
  WriteBytes(path_, "broken");  // the save file is refused; its previous save is not

  StartGame(f, "遊んでいるビル");
  const QString previousPath = velmora::PreviousSavePath(path_).ToQString();
  {
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    ModalDriver driver(QMessageBox::Yes);
    driver.choose = [&](const QMessageBox& box) {
      if (box.text().contains(QStringLiteral("ひとつ前"))) defaultButton = box.standardButton(box.defaultButton());
      return QMessageBox::Yes;
    };
    f.window.loadGame();
    QCOMPARE(driver.texts.size(), 2);
    const QString question = driver.texts.at(1);
    QVERIFY2(question.startsWith(QStringLiteral("セーブファイルを読み込めません：")), qPrintable(question));
    // The question names the date the previous save was saved on, and its file on a line of its own.
    QVERIFY2(question.contains(QStringLiteral("\nひとつ前のセーブ（")), qPrintable(question));
    QVERIFY2(question.endsWith(QStringLiteral(" に保存）を読み込みますか？\n") + previousPath), qPrintable(question));
    QCOMPARE(driver.icons.at(1), QMessageBox::Question);
    QCOMPARE(driver.buttons.at(1), (QList<QMessageBox::StandardButton>{QMessageBox::Yes, QMessageBox::No}));
    QCOMPARE(defaultButton, QMessageBox::Yes);
    QVERIFY(f.game.State == older);
    QVERIFY(f.Clock().isActive());
    QCOMPARE(FileBytes(path_), QByteArray("broken"));  // loading changes no file
  }

  // Saving the game loaded from the previous save keeps that previous save: the damaged file is set aside.
  const QByteArray previousBytes = FileBytes(previousPath);
  SaveFromTheMenu(f.window);
  QCOMPARE(FileBytes(previousPath), previousBytes);
  QCOMPARE(FileBytes(velmora::DamagedSavePath(path_).ToQString()), QByteArray("broken"));
}

void SaveSlotMenuTest::noToThePreviousSaveKeepsTheGame() {
  clearSlot();
  WindowFixture f;
  f.window.setSaveFilePath(path_);
  StartGame(f, "前のビル");
  SaveFromTheMenu(f.window);
  SaveFromTheMenu(f.window);
  QFile::remove(path_);  // a missing save file is refused too

  StartGame(f, "遊んでいるビル");
  const GameState before = f.game.State;
  ModalDriver driver(QMessageBox::Yes);
  driver.choose = [](const QMessageBox& box) {
    return box.text().contains(QStringLiteral("ひとつ前")) ? QMessageBox::No : QMessageBox::Yes;
  };
  f.window.loadGame();
  QCOMPARE(driver.texts.size(), 2);
  QVERIFY(driver.texts.at(1).contains(QStringLiteral("セーブファイルがありません")));
  QVERIFY(f.game.State == before);
  QVERIFY(!f.Clock().isActive());
}

void SaveSlotMenuTest::aHistoryThatCannotBeWrittenFailsTheSave() {
  clearSlot();
  const QString history = QFileInfo(path_).dir().filePath(QStringLiteral("Save.history.json"));
  QFile::remove(history);
  QVERIFY(QDir().mkpath(history));  // a folder where the history goes
  WindowFixture f;
  f.window.setSaveFilePath(path_);
  StartGame(f, "ビル");
  {
    // The game and its history are one save: without the history, the save file is not written either.
    ModalDriver driver(QMessageBox::Yes);
    f.window.saveGame();
    QCOMPARE(
        driver.texts,
        (QStringList{QStringLiteral("保存しますか？"),
                     QStringLiteral("セーブできませんでした。\n"
                                    "記録のファイルを書き込めませんでした（通常のファイルではありません（フォルダで"
                                    "す））\n") +
                         path_}));
  }
  QVERIFY(FileBytes(path_).isEmpty());
  QVERIFY(f.window.statusBar()->currentMessage().isEmpty());
  QVERIFY(QDir().rmdir(history));
}

void SaveSlotMenuTest::somethingThatIsNoLockFileIsNamedAtStartUpAndOnSave() {
  clearSlot();
  const QString lock = path_ + QStringLiteral(".lock");
  QVERIFY(QDir().mkpath(lock));
  WindowFixture f;
  f.window.setSaveFilePath(path_);
  const QString refusal = QStringLiteral("ロックファイルが通常のファイルではありません（フォルダです）\n") + lock;
  {
    ModalDriver driver(QMessageBox::Ok);
    f.window.saveSlot().claimAtStartUp();
    QCOMPARE(driver.texts, QStringList{refusal});
  }
  StartGame(f, "ビル");
  {
    ModalDriver driver(QMessageBox::Yes);
    f.window.saveGame();
    QCOMPARE(driver.texts, QStringList{refusal});  // said, and no question
  }
  QVERIFY(!QFileInfo::exists(path_));
  QVERIFY(QDir().rmdir(lock));
}

QTEST_MAIN(SaveSlotMenuTest)
#include "SaveSlotMenuTest.moc"
