// Guards the table of games played on disk: games come back as they were added; a damaged or oversized table is put
// aside and a new one begun; what is no regular file is left alone and never written over; a failed write leaves the
// table as it was.
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "storage/ResultsFile.h"

using namespace velmora;

namespace {

// Builds a game whose stored values the damage cases rely on: a loss ends in year 12, month 3,
// with funds of -789 and a bank failure cause, so the JSON of a lost game holds those texts for
// the byte replacements to find.
PlayedGame Game(const std::string& building, bool won) {
  PlayedGame game;
  game.BuildingName = building;
  game.Won = won;
  game.EndYear = won ? MaxYear : 12;
  game.EndMonth = won ? MonthsPerYear : 3;
  if (!won) game.Cause = {LossCauseKind::BankFailure, 2};
  game.FinalFunds = won ? 123'456 : -789;
  game.Floors = 7;
  game.Level = 2;
  game.PlayedOn = "2026-12-13";
  return game;
}

// Each test gets a fresh temporary folder, and the table's path lies in a "velmora" subfolder that
// does not exist yet, so the first record must create it.
class ResultsFileTest : public ::testing::Test {
 protected:
  QByteArray Read(const FilePath& file) const {
    QFile f(file.ToQString());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // An ASSERT in this void helper leaves only the helper, not the calling test.
  void Write(const FilePath& file, const QByteArray& bytes) const {
    QFile f(file.ToQString());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
  }

  QTemporaryDir folder;
  FilePath path = FilePath(folder.filePath(QStringLiteral("velmora/Results.json")));
};

TEST_F(ResultsFileTest, GamesComeBackInTheOrderTheyWereAdded) {
  EXPECT_TRUE(ReadResultsFile(path).Games.empty()) << "no table yet is an empty one";
  EXPECT_TRUE(ReadResultsFile(path).Problems.empty());
  PlayedGame gentle = Game("やさしいビル", true);
  gentle.Rules = "gentle";
  const std::vector<PlayedGame> games{Game("本町ビル", false), gentle, Game("駅前ビル", true)};
  for (std::size_t k = 0; k < games.size(); ++k) {
    const RecordedGame recorded = RecordPlayedGame(path, games[k]);  // the folder is made by the first
    EXPECT_TRUE(recorded.Recorded);
    EXPECT_TRUE(recorded.Table.Problems.empty());
    // The returned table already holds every game added so far, one more per call: 1, 2, then 3.
    EXPECT_EQ(recorded.Table.Games.size(), k + 1);
  }
  const ResultsTable table = ReadResultsFile(path);
  EXPECT_EQ(table.Games, games);
  EXPECT_TRUE(table.Problems.empty());
  // A table that read cleanly each time is never moved aside.
  EXPECT_FALSE(QDir(folder.path() + QStringLiteral("/velmora"))
                   .entryList(QDir::Files)
                   .contains(QStringLiteral("Results.json.damaged")));
}

// A file in the table's place that is no table of ours is kept aside, said in words, and a new table begun.
TEST_F(ResultsFileTest, ADamagedTableIsPutAsideAndANewOneBegun) {
  // Each damaged copy edits one value of a table that reads back well. If a replacement found
  // nothing, the copy would stay valid and the Games and Problems checks below would fail.
  const QByteArray good = ResultsToJson({Game("本町ビル", false)});
  QByteArray badCause = good;
  badCause.replace("bank failure", "meteor");
  QByteArray badMonth = good;
  badMonth.replace("\"endMonth\": 3", "\"endMonth\": 13");
  QByteArray badFunds = good;
  badFunds.replace("-789", "1e12");
  // The "too large" case is 17 × 1024 × 1024 = 17,825,792 bytes of spaces.
  const std::vector<std::pair<const char*, QByteArray>> cases{
      {"not JSON", "{\"format\": \"velmora-results\", "},
      {"another format", QByteArray(good).replace("velmora-results", "velmora-history")},
      {"an unknown cause", badCause},
      {"a month out of the calendar", badMonth},
      {"funds no record can hold", badFunds},
      {"too large", QByteArray(17 * 1024 * 1024, ' ')},
      {"empty", ""},
  };
  // Write does not create folders, so the table's folder is made once here before any case writes
  // into it.
  ASSERT_TRUE(QDir().mkpath(path.Folder().ToQString()));
  // Confirms that the unedited table parses, so each case is refused only because of its own edit.
  ASSERT_TRUE(ResultsFromJson(good).has_value());
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    Write(path, bytes);
    const ResultsTable table = ReadResultsFile(path);
    EXPECT_TRUE(table.Games.empty());
    EXPECT_TRUE(table.Writable);
    ASSERT_EQ(table.Problems.size(), 1U);
    EXPECT_NE(table.Problems[0].find("成績の表が壊れていた"), std::string::npos) << table.Problems[0];
    EXPECT_NE(table.Problems[0].find("Results.json.damaged"), std::string::npos) << table.Problems[0];
    EXPECT_EQ(Read(DamagedResultsPath(path)), bytes) << "the damaged table is kept as it was";
    // The damaged bytes are renamed aside rather than copied, so nothing remains under the table's
    // own name.
    EXPECT_FALSE(QFile::exists(path.ToQString()));
    // The next game starts the new table.
    const RecordedGame recorded = RecordPlayedGame(path, Game("駅前ビル", true));
    EXPECT_TRUE(recorded.Recorded);
    EXPECT_EQ(ReadResultsFile(path).Games, std::vector<PlayedGame>{Game("駅前ビル", true)});
  }
}

// A link, a pipe or a folder in the table's place is neither read through, waited on, nor replaced.
TEST_F(ResultsFileTest, WhatIsNoRegularFileIsLeftAlone) {
  ASSERT_TRUE(QDir().mkpath(path.Folder().ToQString()));
  // A real table that holds one game: reading through the link would report that game, and the
  // test expects none.
  const FilePath elsewhere = path.Folder() / "elsewhere.json";
  Write(elsewhere, ResultsToJson({Game("本町ビル", false)}));
  const std::vector<std::pair<const char*, std::function<bool()>>> cases{
      {"リンク", [&] { return ::symlink(elsewhere.c_str(), path.c_str()) == 0; }},
      {"名前付きパイプ", [&] { return ::mkfifo(path.c_str(), 0644) == 0; }},
      {"フォルダ", [&] { return ::mkdir(path.c_str(), 0755) == 0; }},
  };
  for (const auto& [kind, make] : cases) {
    SCOPED_TRACE(kind);
    // The table's place must be empty before each kind is made there. The removal at the end of
    // the loop ensures this.
    ASSERT_TRUE(make());
    const RecordedGame recorded = RecordPlayedGame(path, Game("駅前ビル", true));
    EXPECT_FALSE(recorded.Recorded);
    EXPECT_FALSE(recorded.Table.Writable);
    EXPECT_TRUE(recorded.Table.Games.empty());
    ASSERT_EQ(recorded.Table.Problems.size(), 2U);
    EXPECT_NE(recorded.Table.Problems[0].find(kind), std::string::npos) << recorded.Table.Problems[0];
    EXPECT_EQ(recorded.Table.Problems[1], "このゲームは成績に加えられませんでした。");
    // lstat, not stat, so that a link is judged by itself rather than by its target.
    struct stat status {};
    ASSERT_EQ(::lstat(path.c_str(), &status), 0);
    EXPECT_FALSE(S_ISREG(status.st_mode)) << "still there, not replaced";
    EXPECT_FALSE(QFile::exists(DamagedResultsPath(path).ToQString()));
    // A folder needs rmdir, while a link or pipe needs unlink. Either way the place is cleared for
    // the next kind.
    ASSERT_EQ(S_ISDIR(status.st_mode) ? ::rmdir(path.c_str()) : ::unlink(path.c_str()), 0);
  }
  EXPECT_EQ(ReadResultsFile(elsewhere).Games.size(), 1U) << "the link's target is untouched";
}

// Stands in for the write call with the same signature: it writes nothing and fails as a full disk
// does, setting errno to ENOSPC.
ssize_t FullDisk(int /*fd*/, const void* /*data*/, std::size_t /*size*/) {
  errno = ENOSPC;
  return -1;
}

TEST_F(ResultsFileTest, AFailedWriteLeavesTheTableAsItWas) {
  ASSERT_TRUE(RecordPlayedGame(path, Game("本町ビル", false)).Recorded);
  const QByteArray before = Read(path);
  // The table returned is the one already on disk, not one that includes the game that failed.
  const RecordedGame recorded = RecordPlayedGame(path, Game("駅前ビル", true), FullDisk);
  EXPECT_FALSE(recorded.Recorded);
  EXPECT_EQ(recorded.Table.Games, std::vector<PlayedGame>{Game("本町ビル", false)});
  ASSERT_EQ(recorded.Table.Problems.size(), 1U);
  EXPECT_NE(recorded.Table.Problems[0].find("ディスクの空き容量が足りません"), std::string::npos)
      << recorded.Table.Problems[0];
  EXPECT_EQ(Read(path), before);
  // Hidden entries are listed too, so a dot-named temporary would show up here.
  EXPECT_EQ(QDir(path.Folder().ToQString()).entryList(QDir::Files | QDir::Hidden),
            QStringList{QStringLiteral("Results.json")})
      << "no temporary is left behind";
}

}  // namespace
