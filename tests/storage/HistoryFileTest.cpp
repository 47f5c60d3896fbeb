// Guards the history file beside the save: it comes back with the save it was written with, and a load of any
// other save, or a file that is missing or damaged, starts an empty history.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "SimulationFixture.h"
#include "core/simulation/ClockTick.h"
#include "storage/HistoryFile.h"
#include "storage/SaveSlot.h"

using namespace velmora;
using velmora::testing::SimulationFixture;

namespace {

class HistoryFileTest : public ::testing::Test, public SimulationFixture {
 protected:
  HistoryFileTest() {
    CalendarAt(1, 4, 3) = EventFire;
    for (int week = 0; week < 60; ++week) ClockTick(session);  // past the first fiscal-year end
  }

  void Save() {
    ASSERT_FALSE(WriteSaveFile(savePath, state));
    ASSERT_FALSE(WriteHistoryFile(savePath, state, session.History));
  }

  // Loads the save as the main window does and reads the history beside it.
  GameHistory Load() {
    GameState loaded;
    EXPECT_FALSE(ReadSaveFile(savePath, loaded));
    return ReadHistoryFile(savePath, loaded);
  }

  void Rewrite(const QString& file, const QByteArray& bytes) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
  }

  QByteArray Read(const QString& file) {
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
  }

  QTemporaryDir folder;
  QString savePath = folder.filePath(QStringLiteral("Save.Oxil"));
  QString historyPath = folder.filePath(QStringLiteral("Save.history.json"));
};

TEST_F(HistoryFileTest, LivesBesideTheSave) { EXPECT_EQ(HistoryFilePath(savePath), historyPath); }

TEST_F(HistoryFileTest, ComesBackWithItsSave) {
  ASSERT_GT(session.History.Entries.size(), 14U);
  const QByteArray saveBefore = [&] {
    EXPECT_FALSE(WriteSaveFile(savePath, state));
    return Read(savePath);
  }();
  Save();
  EXPECT_EQ(Read(savePath), saveBefore);  // the save itself is untouched by its history
  EXPECT_EQ(Load().Entries, session.History.Entries);
}

TEST_F(HistoryFileTest, AnotherGamesSaveStartsAnEmptyHistory) {
  Save();
  // Another game saved over the slot without writing its history (or failing to): the old history stays on
  // disk but no longer matches the save.
  SimulationFixture other;
  other.Building().BuildingName = "別のビル";
  ASSERT_FALSE(WriteSaveFile(savePath, other.state));
  EXPECT_TRUE(Load().Entries.empty());
}

TEST_F(HistoryFileTest, TheSameBuildingPlayedOnStartsAnEmptyHistory) {
  Save();
  const QByteArray history = Read(historyPath);
  ClockTick(session);
  ASSERT_FALSE(WriteSaveFile(savePath, state));
  Rewrite(historyPath, history);  // the history of the earlier save
  EXPECT_TRUE(Load().Entries.empty());
}

TEST_F(HistoryFileTest, AMissingOrDamagedFileStartsAnEmptyHistory) {
  Save();
  const QByteArray good = Read(historyPath);
  QByteArray badEntry = good;
  badEntry.replace("\"monthEnd\"", "\"monthly\"");
  QByteArray badMonth = good;
  badMonth.replace("\"month\": 4", "\"month\": 13");
  const struct {
    const char* what;
    QByteArray bytes;
  } cases[] = {{"not JSON", "{\"entries\": ["},
               {"cut short", good.left(good.size() / 2)},
               {"an unknown kind", badEntry},
               {"a month outside the calendar", badMonth},
               {"an array", "[]"}};
  for (const auto& c : cases) {
    ASSERT_NE(c.bytes, good) << c.what;
    Rewrite(historyPath, c.bytes);
    EXPECT_TRUE(Load().Entries.empty()) << c.what;
  }
  QFile::remove(historyPath);
  EXPECT_TRUE(Load().Entries.empty());
}

TEST_F(HistoryFileTest, JsonNamesItsGameAndSave) {
  const QByteArray json = HistoryToJson(session.History, "ビル", "abc");
  EXPECT_TRUE(HistoryFromJson(json, "ビル", "abc"));
  EXPECT_FALSE(HistoryFromJson(json, "ビル2", "abc"));
  EXPECT_FALSE(HistoryFromJson(json, "ビル", "abd"));
}

}  // namespace
