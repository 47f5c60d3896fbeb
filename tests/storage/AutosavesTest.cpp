// Guards the autosaves: three files in turn, the one written longest ago replaced, each with its own history beside
// the save's, and the newest one that loads found with its game date.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "SessionFixture.h"
#include "storage/Autosaves.h"
#include "storage/HistoryFile.h"
#include "storage/SaveSlot.h"

using namespace velmora;

namespace {

class AutosavesTest : public ::testing::Test {
 protected:
  QTemporaryDir temporary;
  FilePath folder = FilePath(temporary.path()) / "data";
  velmora::testing::SessionFixture<> game;

  FilePath Autosave(int number) const { return AutosavePath(folder, number); }

  // An autosave of the game at the given date, with one line of history naming it.
  void WriteAt(GameDate date) {
    game.state.Building.Today = date;
    GameHistory history;
    HistoryEntry line;
    line.Kind = HistoryKind::Warning;
    line.Date = date;
    line.Text = GameDateText(date);
    history.Entries.push_back(line);
    ASSERT_EQ(WriteAutosave(folder, game.state, history), std::nullopt);
  }

  // The file's modification time set to seconds after the epoch, so the order of writing is the test's own.
  static void SetWritten(const FilePath& path, time_t seconds) {
    const timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path.Native();
  }

  static GameDate DateIn(const FilePath& path) {
    GameState state;
    EXPECT_EQ(ReadSaveFile(path, state), std::nullopt) << path.Native();
    return state.Building.Today;
  }

  static std::string HistoryText(const FilePath& path) {
    GameState state;
    EXPECT_EQ(ReadSaveFile(path, state), std::nullopt);
    GameHistory history;
    EXPECT_EQ(ReadHistoryFile(path, state, history), std::nullopt);
    return history.Entries.size() == 1 ? history.Entries[0].Text : "(" + std::to_string(history.Entries.size()) + ")";
  }
};

constexpr GameDate April1{1, 4, 1};
constexpr GameDate April2{2, 4, 1};
constexpr GameDate April3{3, 4, 1};
constexpr GameDate April4{4, 4, 1};

TEST_F(AutosavesTest, NamesAreOnesAPlayerReadsInTheDataFolder) {
  EXPECT_EQ(Autosave(1), folder / "Autosave-1.Oxil");
  EXPECT_EQ(Autosave(3), folder / "Autosave-3.Oxil");
  EXPECT_EQ(HistoryFilePath(Autosave(2)), folder / "Autosave-2.history.json");
  EXPECT_EQ(HistoryFilePath(folder / "Save.Oxil"), folder / "Save.history.json");
  EXPECT_EQ(HistoryFilePath(PreviousSavePath(Autosave(2))), folder / "Autosave-2.history.json");
  EXPECT_EQ(AutosaveFolder(), DataFolder());
}

TEST_F(AutosavesTest, ThreeFilesFillInTurnThenTheOldestIsReplaced) {
  WriteAt(April1);
  WriteAt(April2);
  WriteAt(April3);
  EXPECT_EQ(DateIn(Autosave(1)), April1);
  EXPECT_EQ(DateIn(Autosave(2)), April2);
  EXPECT_EQ(DateIn(Autosave(3)), April3);
  // The first was written longest ago, whatever the system clock's grain: the date breaks a tie of times.
  WriteAt(April4);
  EXPECT_EQ(DateIn(Autosave(1)), April4);
  EXPECT_EQ(DateIn(Autosave(2)), April2);
  // Each keeps its own history, and the replaced one stays as its previous save with its history.
  EXPECT_EQ(HistoryText(Autosave(1)), GameDateText(April4));
  EXPECT_EQ(HistoryText(Autosave(2)), GameDateText(April2));
  EXPECT_EQ(HistoryText(Autosave(3)), GameDateText(April3));
  EXPECT_EQ(HistoryText(PreviousSavePath(Autosave(1))), GameDateText(April1));
}

TEST_F(AutosavesTest, TheTimeOfWritingOrdersThemNotTheGameDate) {
  WriteAt(April4);
  WriteAt(April2);
  WriteAt(April3);
  // A player who went back to an earlier game wrote the second one last.
  SetWritten(Autosave(1), 1000);
  SetWritten(Autosave(2), 3000);
  SetWritten(Autosave(3), 2000);
  const auto newest = NewestAutosave(folder);
  ASSERT_TRUE(newest);
  EXPECT_EQ(newest->Path, Autosave(2));
  EXPECT_EQ(newest->Date, April2);
  EXPECT_EQ(NextAutosavePath(folder), Autosave(1));
  WriteAt(April1);
  EXPECT_EQ(DateIn(Autosave(1)), April1);
  EXPECT_EQ(NewestAutosave(folder)->Path, Autosave(1));
}

TEST_F(AutosavesTest, ADamagedAutosaveIsSkippedAndReplacedFirst) {
  WriteAt(April1);
  WriteAt(April2);
  WriteAt(April3);
  SetWritten(Autosave(1), 1000);
  SetWritten(Autosave(2), 2000);
  QFile damaged(Autosave(3).ToQString());
  ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
  damaged.write("not a save");
  damaged.close();
  SetWritten(Autosave(3), 3000);

  const auto newest = NewestAutosave(folder);
  ASSERT_TRUE(newest);
  EXPECT_EQ(newest->Path, Autosave(2));
  EXPECT_EQ(newest->Date, April2);
  EXPECT_EQ(NextAutosavePath(folder), Autosave(3));
  WriteAt(April4);
  EXPECT_EQ(DateIn(Autosave(3)), April4);
  EXPECT_EQ(DateIn(Autosave(1)), April1);
}

TEST_F(AutosavesTest, NothingIsFoundWhereNoneLoads) {
  EXPECT_FALSE(NewestAutosave(folder));
  EXPECT_EQ(NextAutosavePath(folder), Autosave(1));
  ASSERT_TRUE(QDir().mkpath(folder.ToQString()));
  ASSERT_TRUE(QDir().mkpath(Autosave(1).ToQString()));  // a folder in a file's place
  EXPECT_FALSE(NewestAutosave(folder));
}

TEST_F(AutosavesTest, SomethingThatIsNoFileIsPassedOver) {
  WriteAt(April1);
  ASSERT_TRUE(QDir().mkpath(Autosave(2).ToQString()));
  WriteAt(April2);
  EXPECT_EQ(DateIn(Autosave(3)), April2);
  WriteAt(April3);
  EXPECT_EQ(DateIn(Autosave(1)), April3);
  EXPECT_TRUE(QFileInfo(Autosave(2).ToQString()).isDir());
}

// A new account may have no ~/.local/share yet: the game's own data folder is made whole, not only its last part.
TEST_F(AutosavesTest, TheDataFolderIsMadeWithTheFoldersAboveIt) {
  folder = FilePath(temporary.path()) / "home" / ".local" / "share" / "velmora";
  WriteAt(April1);
  EXPECT_EQ(DateIn(Autosave(1)), April1);
}

TEST_F(AutosavesTest, AFailedAutosaveSaysWhy) {
  QFile inTheFoldersPlace(folder.ToQString());
  ASSERT_TRUE(inTheFoldersPlace.open(QIODevice::WriteOnly));
  inTheFoldersPlace.close();
  const auto failure = WriteAutosave(folder, game.state, GameHistory{});
  ASSERT_TRUE(failure);
  EXPECT_NE(failure->find("Autosave-1.Oxil"), std::string::npos) << *failure;
}

}  // namespace
