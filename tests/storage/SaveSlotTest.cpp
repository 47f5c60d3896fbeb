// Guards the save slot on disk: saves replace the old file whole or not at all, loads refuse bad files, and the folder falls back.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/save/SaveFile.h"
#include "storage/SaveSlot.h"

using namespace velmora;

namespace {

class SaveSlotTest : public ::testing::Test {
 protected:
  QTemporaryDir folder;
  QString path = folder.filePath(QStringLiteral("Save.Oxil"));

  static GameState Sample(const std::string& name) {
    GameState state;
    state.Building.BuildingName = name;
    state.Building.Funds = 777;
    return state;
  }

  QByteArray FileBytes(const QString& file) const {
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
  }

  void WriteBytes(const QByteArray& bytes) const {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
};

TEST_F(SaveSlotTest, ShorterSaveReplacesTheWholeFile) {
  ASSERT_TRUE(folder.isValid());
  ASSERT_EQ(WriteSaveFile(path, Sample(std::string(3000, 'L'))), std::nullopt);
  ASSERT_EQ(WriteSaveFile(path, Sample("短")), std::nullopt);
  EXPECT_EQ(static_cast<std::size_t>(FileBytes(path).size()), EmptyRecordBytes + 2);  // no old tail behind it
  GameState loaded;
  ASSERT_EQ(ReadSaveFile(path, loaded), std::nullopt);
  EXPECT_TRUE(loaded == Sample("短"));
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("Save.Oxil")});
}

TEST_F(SaveSlotTest, FailedSaveKeepsTheOldFile) {
  ASSERT_EQ(WriteSaveFile(path, Sample("古い")), std::nullopt);
  const QByteArray before = FileBytes(path);

  // The folder cannot be created because a file stands in its place (this works as root too).
  const QString blocked = folder.filePath(QStringLiteral("plain-file"));
  {
    QFile f(blocked);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  const auto intoFile = WriteSaveFile(blocked + QStringLiteral("/Save.Oxil"), Sample("新しい"));
  ASSERT_TRUE(intoFile.has_value());
  EXPECT_NE(intoFile->find("セーブできませんでした"), std::string::npos);

  // A directory stands where the file should go: the rename cannot replace it.
  const QString taken = folder.filePath(QStringLiteral("taken"));
  ASSERT_TRUE(QDir().mkpath(taken));
  EXPECT_TRUE(WriteSaveFile(taken, Sample("新しい")).has_value());

  // A text the file cannot hold: nothing is written over the good save.
  const auto unsavable = WriteSaveFile(path, Sample("〜"));
  ASSERT_TRUE(unsavable.has_value());
  EXPECT_EQ(FileBytes(path), before);
}

TEST_F(SaveSlotTest, BadFilesAreRefusedWithTheirReason) {
  QByteArray good;
  {
    std::vector<std::uint8_t> bytes;
    ASSERT_EQ(SerializeGameState(Sample("ビル"), bytes), std::nullopt);
    good = QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
  }
  const auto level4 = [&] {
    QByteArray b = good;
    b[9295 + 2 + 4] = 4;  // BuildingLevel after Reserved1 and the 4-byte name
    return b;
  }();
  const auto company27 = [&] {
    QByteArray b = good;
    b[3 * 2] = 2;  // floor 2, slot 0
    b[3 * 2 + 1] = 27;
    return b;
  }();
  const struct {
    const char* what;
    std::optional<QByteArray> contents;  // nothing: no file at all
    const char* reason;
  } cases[] = {
      {"missing", std::nullopt, "ありません"},
      {"short", good.left(100), "短すぎ"},
      {"level 4", level4, "レベル"},
      {"company 27", company27, "会社番号"},
  };
  for (const auto& c : cases) {
    QFile::remove(path);
    if (c.contents) WriteBytes(*c.contents);
    GameState running = Sample("今のゲーム");
    const GameState before = running;
    const auto refusal = ReadSaveFile(path, running);
    ASSERT_TRUE(refusal.has_value()) << c.what;
    EXPECT_NE(refusal->find(c.reason), std::string::npos) << c.what << ": " << *refusal;
    EXPECT_TRUE(running == before) << c.what;
  }

  // A folder where the file should be cannot be read, even by root.
  QFile::remove(path);
  ASSERT_TRUE(QDir().mkpath(path));
  GameState running = Sample("今のゲーム");
  const auto unreadable = ReadSaveFile(path, running);
  ASSERT_TRUE(unreadable.has_value());
  EXPECT_NE(unreadable->find("読み込めません"), std::string::npos) << *unreadable;
  EXPECT_TRUE(running == Sample("今のゲーム"));
}

TEST(SaveFolder, FallsBackToTheDataFolderWhenTheProgramFolderIsReadOnly) {
  const QString program = QStringLiteral("/opt/velmora/bin");
  const QString data = QStringLiteral("/home/player/.local/share/velmora");
  EXPECT_EQ(ChooseSaveFolder(program, true, data), program);
  EXPECT_EQ(ChooseSaveFolder(program, false, data), data);

  QTemporaryDir writable;
  EXPECT_TRUE(IsFolderWritable(writable.path()));
  EXPECT_FALSE(IsFolderWritable(writable.filePath(QStringLiteral("missing"))));
  EXPECT_TRUE(QDir(writable.path()).isEmpty()) << "the probe leaves nothing behind";
}

}  // namespace
