// Guards the history file beside the save: it comes back with the save it was written with, and a load of any
// other save, or a file that is missing or damaged, starts a history whose one line says it was not found.
#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "ChildProcess.h"
#include "SimulationFixture.h"
#include "core/language/Translation.h"
#include "core/simulation/ClockTick.h"
#include "core/simulation/DisasterMessages.h"
#include "core/simulation/FinanceSeries.h"
#include "core/simulation/RandomEvents.h"
#include "core/state/GameHistory.h"
#include "storage/HistoryFile.h"
#include "storage/RegularFile.h"
#include "storage/SaveSlot.h"
#include "storage/SlotLock.h"

using namespace velmora;
using velmora::testing::SimulationFixture;

namespace {

class HistoryFileTest : public ::testing::Test, public SimulationFixture {
 protected:
  HistoryFileTest() {
    CalendarAt(1, 4, 3) = EventCode::Fire;
    for (int week = 0; week < 60; ++week) ClockTick(session);  // past the first fiscal-year end
  }

  void Save() { ASSERT_FALSE(SaveWithHistory()); }

  std::optional<std::string> SaveWithHistory(WriteCall write = ::write) {
    SlotLock lock(savePath);
    return WriteSaveWithHistory(savePath, state, session.History, lock, write);
  }

  // Loads the save as the main window does and reads the history beside it.
  // Whether a loaded history is the one a save gets when its own was not found: one line saying so.
  bool SaysNotFound(const GameHistory& history) {
    GameState loaded;
    EXPECT_FALSE(ReadSaveFile(savePath, loaded));
    return history.Entries == HistoryNotFound(loaded.Building.Today).Entries;
  }

  GameHistory Load() {
    GameState loaded;
    EXPECT_FALSE(ReadSaveFile(savePath, loaded));
    GameHistory history;
    EXPECT_FALSE(ReadHistoryFile(savePath, loaded, history));
    return history;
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

  // Runs a load in a child that is stopped after a few seconds, for files a careless reader would wait on or
  // read for ever: how many entries came back, or why it never did.
  std::string LoadInChild() {
    const auto child = velmora::testing::RunInChild([&] {
      ::alarm(5);
      const GameHistory history = Load();
      return SaysNotFound(history) ? std::string("not found") : std::to_string(history.Entries.size());
    });
    return child.exited ? child.text : "stopped by signal " + std::to_string(child.signal);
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

TEST_F(HistoryFileTest, AnotherGamesSaveStartsAHistorySayingItWasNotFound) {
  Save();
  // Another game saved over the slot without writing its history (or failing to): the old history stays on
  // disk but no longer matches the save.
  SimulationFixture other;
  other.Building().BuildingName = "別のビル";
  ASSERT_FALSE(WriteSaveFile(savePath, other.state));
  EXPECT_TRUE(SaysNotFound(Load()));
}

TEST_F(HistoryFileTest, TheSameBuildingPlayedOnStartsAHistorySayingItWasNotFound) {
  Save();
  const QByteArray history = Read(historyPath);
  ClockTick(session);
  ASSERT_FALSE(WriteSaveFile(savePath, state));
  Rewrite(historyPath, history);  // the history of the earlier save
  EXPECT_TRUE(SaysNotFound(Load()));
}

TEST_F(HistoryFileTest, AMissingOrDamagedFileStartsAHistorySayingItWasNotFound) {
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
    EXPECT_TRUE(SaysNotFound(Load())) << c.what;
  }
  QFile::remove(historyPath);
  EXPECT_TRUE(SaysNotFound(Load()));
}

// A link in the history's place is replaced by the history, never written through, and never read.
TEST_F(HistoryFileTest, ALinkInTheHistorysPlaceIsReplacedNotWrittenThrough) {
  QTemporaryDir elsewhere;
  const QString notes = elsewhere.filePath(QStringLiteral("notes.txt"));
  Rewrite(notes, "the player's notes");
  // A device node of our own where the system allows one: it must stay a device.
  const QString device = elsewhere.filePath(QStringLiteral("device"));
  const bool haveDevice = ::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;

  Save();
  for (const QString& target : {notes, device}) {
    if (target == device && !haveDevice) continue;
    QFile::remove(historyPath);
    ASSERT_TRUE(QFile::link(target, historyPath));
    EXPECT_TRUE(SaysNotFound(Load())) << "a link is not read";
    Save();
    EXPECT_FALSE(QFileInfo(historyPath).isSymLink());
    EXPECT_EQ(Load().Entries, session.History.Entries);
  }
  EXPECT_EQ(Read(notes), QByteArray("the player's notes"));
  if (haveDevice) {
    struct stat status {};
    ASSERT_EQ(::lstat(QFile::encodeName(device).constData(), &status), 0);
    EXPECT_TRUE(S_ISCHR(status.st_mode)) << "the device was replaced";
  }
}

// A pipe is neither waited on nor replaced; a link to an endless device is not read at all.
TEST_F(HistoryFileTest, APipeOrAnEndlessDeviceNeitherBlocksNorRunsForEver) {
  Save();
  QFile::remove(historyPath);
  ASSERT_EQ(::mkfifo(QFile::encodeName(historyPath).constData(), 0644), 0);
  EXPECT_EQ(LoadInChild(), "not found") << "a pipe";
  const QByteArray saved = Read(savePath);
  ClockTick(session);
  const auto failure = SaveWithHistory();
  EXPECT_EQ(failure,
            "セーブできませんでした。前のセーブはそのまま残っています。\n"
            "記録のファイルを書き込めませんでした（通常のファイルではありません（名前付きパイプです））\n" +
                QFile::encodeName(savePath).toStdString());
  EXPECT_EQ(Read(savePath), saved) << "a save whose history cannot be written is not made";
  struct stat status {};
  ASSERT_EQ(::lstat(QFile::encodeName(historyPath).constData(), &status), 0);
  EXPECT_TRUE(S_ISFIFO(status.st_mode));

  for (const char* device : {"/dev/zero", "/dev/urandom"}) {
    QFile::remove(historyPath);
    ASSERT_TRUE(QFile::link(QString::fromLatin1(device), historyPath));
    EXPECT_EQ(LoadInChild(), "not found") << device;
  }
}

// However small the system says a file is, a read stops at its bound.
TEST(RegularFileRead, StopsAtItsBoundWhateverTheFileClaims) {
  const int endless = ::open("/dev/zero", O_RDONLY | O_CLOEXEC);
  ASSERT_GE(endless, 0);
  std::vector<std::uint8_t> bytes;
  const auto problem = ReadAtMost(endless, 100000, bytes);
  ::close(endless);
  ASSERT_TRUE(problem);
  EXPECT_EQ(problem->Error, EFBIG);
  EXPECT_TRUE(bytes.empty());
}

// Writes go to /dev/full, which fails them as a full disk does.
int fullDevice = -1;
ssize_t WriteToFullDisk(int, const void* data, std::size_t size) { return ::write(fullDevice, data, size); }

// A save that cannot be written with its history leaves the save and history before it whole and says why; it is
// never reported as written.
TEST_F(HistoryFileTest, AFailedWriteKeepsThePreviousSaveAndHistoryAndSaysSo) {
  fullDevice = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
  if (fullDevice < 0) GTEST_SKIP() << "no /dev/full here";
  Save();
  const QByteArray save = Read(savePath);
  const QByteArray before = Read(historyPath);
  ClockTick(session);
  const auto failure = SaveWithHistory(WriteToFullDisk);
  ::close(fullDevice);
  EXPECT_EQ(failure, "セーブできませんでした。前のセーブはそのまま残っています。\nディスクの空き容量が足りません\n" +
                         QFile::encodeName(savePath).toStdString());
  EXPECT_EQ(Read(savePath), save);
  EXPECT_EQ(Read(historyPath), before);
  QStringList left = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
  left.sort();
  EXPECT_EQ(left, (QStringList{QStringLiteral("Save.Oxil"), QStringLiteral("Save.history.json")}))
      << "no temporary is left behind";
}

// Writes fail as on a full disk for the history's files only (their temporaries are named after them).
ssize_t FailHistoryWrites(int fd, const void* data, std::size_t size) {
  const std::string link = "/proc/self/fd/" + std::to_string(fd);
  std::string name(4096, '\0');
  const ssize_t length = ::readlink(link.c_str(), name.data(), name.size());
  if (length > 0 && name.substr(0, static_cast<std::size_t>(length)).find("Save.history.json") != std::string::npos) {
    errno = ENOSPC;
    return -1;
  }
  return ::write(fd, data, size);
}

// The history is on disk before its save takes its place: a history that cannot be written fails the save, and the
// save and history before it still load together.
TEST_F(HistoryFileTest, AHistoryThatCannotBeWrittenFailsItsSave) {
  Save();
  const QByteArray save = Read(savePath);
  const auto entries = session.History.Entries;
  ClockTick(session);
  const auto failure = SaveWithHistory(FailHistoryWrites);
  EXPECT_EQ(failure,
            "セーブできませんでした。前のセーブはそのまま残っています。\n"
            "記録のファイルを書き込めませんでした（ディスクの空き容量が足りません）\n" +
                QFile::encodeName(savePath).toStdString());
  EXPECT_EQ(Read(savePath), save);
  EXPECT_EQ(Load().Entries, entries);
}

// Each save keeps the history being replaced beside the previous save, so the previous save loads with its own log;
// and a save stopped between its history and its own rename leaves the save before it with its history still found.
TEST_F(HistoryFileTest, ThePreviousSaveKeepsItsHistory) {
  Save();
  const QByteArray firstSave = Read(savePath);
  const QByteArray firstHistory = Read(historyPath);
  const auto firstEntries = session.History.Entries;
  for (int week = 0; week < 8; ++week) ClockTick(session);
  Save();
  ASSERT_NE(session.History.Entries, firstEntries);
  EXPECT_EQ(Load().Entries, session.History.Entries);

  const QString previous = savePath + QStringLiteral(".bak");
  EXPECT_EQ(Read(previous), firstSave);
  EXPECT_EQ(Read(historyPath + QStringLiteral(".bak")), firstHistory);
  GameState loaded;
  ASSERT_FALSE(ReadSaveFile(previous, loaded));
  GameHistory previousHistory;
  EXPECT_FALSE(ReadHistoryFile(previous, loaded, previousHistory));
  EXPECT_EQ(previousHistory.Entries, firstEntries);

  // As a kill just before the save's rename leaves the slot: the old save, the new history, the old one kept.
  Rewrite(savePath, firstSave);
  EXPECT_EQ(Load().Entries, firstEntries);
}

// A text longer than any message the game writes is not the game's: the file is refused rather than shown.
TEST_F(HistoryFileTest, ATextLongerThanAnyMessageIsRefused) {
  const auto longText = [](std::size_t bytes) {
    GameHistory history;
    HistoryEntry e;
    e.Kind = HistoryKind::Warning;
    e.Date = GameDate{1, 4, 1};
    e.Text = std::string(bytes, 'a');
    history.Entries.push_back(e);
    return HistoryFromJson(HistoryToJson(history, "ビル", "abc"), "ビル", "abc");
  };
  EXPECT_TRUE(longText(4096));
  EXPECT_FALSE(longText(4097));
  EXPECT_FALSE(longText(std::size_t{60} * 1024 * 1024));
}

TEST_F(HistoryFileTest, ActionsAndTheMoneyOfEventsComeBack) {
  RecordAction(session, ActionKind::Construction, "ビルの工事を始めました（6階建てへ、完成予定 2年目 5月 1週）", -6000);
  ASSERT_TRUE(session.History.Entries.front().Moved);  // the fire, with what it burnt
  const auto back = HistoryFromJson(HistoryToJson(session.History, "ビル", "abc"), "ビル", "abc");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Entries, session.History.Entries);
  EXPECT_EQ(back->Entries.back().Kind, HistoryKind::Action);
  EXPECT_EQ(back->Entries.back().Moved, -6000);
}

// A file written before the history kept actions and money (version 1) still loads; its events have no money.
TEST_F(HistoryFileTest, AVersionOneFileStillLoads) {
  const QByteArray header = R"({"format": "velmora-history", "buildingName": "ビル", "saveSha256": "abc", )";
  const QByteArray entries =
      R"("entries": [{"kind": "event", "year": 1, "month": 4, "week": 3, "text": "火事です！"},)"
      R"({"kind": "monthEnd", "year": 1, "month": 4, "week": 5, "result": 750, "funds": 50750}]})";
  const auto old = HistoryFromJson(header + R"("version": 1, )" + entries, "ビル", "abc");
  ASSERT_TRUE(old);
  ASSERT_EQ(old->Entries.size(), 2U);
  EXPECT_FALSE(old->Entries[0].Moved);
  EXPECT_EQ(HistoryLine(old->Entries[0]), "1年目 4月 3週  火事です！");

  const struct {
    const char* what;
    QByteArray json;
  } refused[] = {
      {"a version yet to come", header + R"("version": 4, )" + entries},
      {"an action in a version 1 file",
       header + R"("version": 1, "entries": [{"kind": "action", "year": 1, "month": 4, "week": 3, "text": "x",)"
                R"( "moved": 0, "funds": 0}]})"},
      {"an action without money",
       header + R"("version": 2, "entries": [{"kind": "action", "year": 1, "month": 4, "week": 3, "text": "x"}]})"},
      {"money without the funds",
       header + R"("version": 2, "entries": [{"kind": "event", "year": 1, "month": 4, "week": 3, "text": "x",)"
                R"( "moved": 5}]})"},
  };
  for (const auto& c : refused) EXPECT_FALSE(HistoryFromJson(c.json, "ビル", "abc")) << c.what;
}

// The file keeps which disaster an event was and what kind of action an action was: a fire and a construction
// told in English come back as what they were, and the chart marks the fire's month, when the game is read and
// shown in Japanese; and the other way round.
TEST(HistoryFileKinds, ComeBackWhateverTheLanguage) {
  for (const auto& [told, shown] :
       {std::pair{Language::English, Language::Japanese}, std::pair{Language::Japanese, Language::English}}) {
    ASSERT_TRUE(UseLanguage(told));
    SimulationFixture game;
    ApplyEvent(game.session, EventCode::Fire);
    RecordAction(game.session, ActionKind::Construction,
                 Tr("ビルの工事を始めました（{floors}階建てへ、完成予定 {date}）",
                    {{"floors", "6"}, {"date", GameDateText({2, 5, 1})}}),
                 -6000);
    RecordMonthEnd(game.session, 0, game.state.Building.Funds);
    const QByteArray json = HistoryToJson(game.session.History, "ビル", "abc");
    ASSERT_TRUE(UseLanguage(shown));
    const auto back = HistoryFromJson(json, "ビル", "abc");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Entries, game.session.History.Entries);
    EXPECT_EQ(back->Entries[0].Disaster, DisasterKind::Fire);
    EXPECT_EQ(back->Entries[1].Action, ActionKind::Construction);
    const auto points = FinanceSeries(*back);
    ASSERT_EQ(points.size(), 1U);
    EXPECT_TRUE(points[0].Disaster);
  }
  UseLanguage(Language::Japanese);
}

// Files written before the kinds were kept (versions 1 and 2) load with the kinds found once from their texts, in
// Japanese or in English, whichever language reads them.
TEST(HistoryFileKinds, OlderFilesLoadWithTheirKindsFound) {
  ASSERT_TRUE(UseLanguage(Language::English));
  const std::string englishFire = FireMessage(30);
  const std::string englishOpening =
      Tr("「{name}」を開業しました（{placed}、開業費）", {{"name", "Office - 1"}, {"placed", "Office, 2 rooms"}});
  const auto event = [](const std::string& text, const char* money) {
    return R"({"kind": "event", "year": 1, "month": 4, "week": 2, "text": ")" + text + "\"" + money + "}";
  };
  const auto action = [](const std::string& text) {
    return R"({"kind": "action", "year": 1, "month": 4, "week": 3, "text": ")" + text +
           R"(", "moved": -400, "funds": 100})";
  };
  const std::string versionTwo =
      "[" + event("銀行の倒産です。資金が1000万円になってしまいました…", R"(, "moved": -9000, "funds": 1000)") + ", " +
      event(englishFire, R"(, "moved": -300, "funds": 700)") + ", " +
      event("社員がやる気満々で仕事がはかどり利益アップ！", R"(, "moved": 0, "funds": 700)") + ", " +
      action("「A」を開業しました（オフィス 2部屋、開業費）") + ", " + action(englishOpening) + ", " + action("何か") +
      "]";
  const std::string versionOne = "[" + event("地震です！資金が半分になってしまいました…", "") + ", " +
                                 event(englishFire, "") + ", " + event("ビルが6階建てになりました", "") + "]";
  const auto file = [](int version, const std::string& entries) {
    return QByteArray::fromStdString(R"({"format": "velmora-history", "buildingName": "ビル", "saveSha256": "abc", )"
                                     R"("version": )" +
                                     std::to_string(version) + R"(, "entries": )" + entries + "}");
  };
  for (const Language reader : {Language::English, Language::Japanese}) {
    ASSERT_TRUE(UseLanguage(reader));
    const auto two = HistoryFromJson(file(2, versionTwo), "ビル", "abc");
    ASSERT_TRUE(two);
    std::vector<DisasterKind> disasters;
    std::vector<ActionKind> actions;
    for (const HistoryEntry& e : two->Entries) {
      if (e.Kind == HistoryKind::Event) disasters.push_back(e.Disaster);
      if (e.Kind == HistoryKind::Action) actions.push_back(e.Action);
    }
    EXPECT_EQ(disasters, (std::vector{DisasterKind::BankFailure, DisasterKind::Fire, DisasterKind::None}));
    EXPECT_EQ(actions, (std::vector{ActionKind::Opening, ActionKind::Opening, ActionKind::Other}));

    const auto one = HistoryFromJson(file(1, versionOne), "ビル", "abc");
    ASSERT_TRUE(one);
    ASSERT_EQ(one->Entries.size(), 3U);
    EXPECT_EQ(one->Entries[0].Disaster, DisasterKind::Earthquake);
    EXPECT_EQ(one->Entries[1].Disaster, DisasterKind::Fire);
    EXPECT_EQ(one->Entries[2].Disaster, DisasterKind::None);
    // Written again, the kinds are kept in the file and read back as they are.
    const auto again = HistoryFromJson(HistoryToJson(*two, "ビル", "abc"), "ビル", "abc");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Entries, two->Entries);
  }
  UseLanguage(Language::Japanese);
}

// A kind that is missing, misspelt or not a name is refused like any other bad field, and so is a kind in a file
// of a version that had none.
TEST(HistoryFileKinds, BadKindsAreRefused) {
  const QByteArray header = R"({"format": "velmora-history", "buildingName": "ビル", "saveSha256": "abc", )";
  const auto one = [&](int version, const char* entry) {
    return header + R"("version": )" + QByteArray::number(version) + R"(, "entries": [)" + entry + "]}";
  };
  const char* event = R"({"kind": "event", "year": 1, "month": 4, "week": 3, "text": "x", "moved": 0, "funds": 0)";
  const char* action = R"({"kind": "action", "year": 1, "month": 4, "week": 3, "text": "x", "moved": 0, "funds": 0)";
  const auto with = [](const char* entry, const char* field) { return std::string(entry) + field + "}"; };
  ASSERT_TRUE(HistoryFromJson(one(3, with(event, R"(, "disaster": "fire")").c_str()), "ビル", "abc"));
  ASSERT_TRUE(HistoryFromJson(one(3, with(action, R"(, "action": "levelUp")").c_str()), "ビル", "abc"));
  const struct {
    int version;
    std::string entry;
  } refused[] = {
      {3, with(event, "")},
      {3, with(event, R"(, "disaster": "flood")")},
      {3, with(event, R"(, "disaster": "Fire")")},
      {3, with(event, R"(, "disaster": 2)")},
      {3, with(event, R"(, "disaster": null)")},
      {3, with(event, R"(, "disaster": "opening")")},
      {3, with(event, R"(, "action": "opening")")},
      {3, with(action, "")},
      {3, with(action, R"(, "action": "dance")")},
      {3, with(action, R"(, "action": "none")")},
      {3, with(action, R"(, "action": ["opening"])")},
      {3, with(action, R"(, "disaster": "fire")")},
      {2, with(event, R"(, "disaster": "fire")")},
      {2, with(action, R"(, "action": "opening")")},
  };
  for (const auto& c : refused)
    EXPECT_FALSE(HistoryFromJson(one(c.version, c.entry.c_str()), "ビル", "abc")) << c.version << " " << c.entry;
}

TEST_F(HistoryFileTest, JsonNamesItsGameAndSave) {
  const QByteArray json = HistoryToJson(session.History, "ビル", "abc");
  EXPECT_TRUE(HistoryFromJson(json, "ビル", "abc"));
  EXPECT_FALSE(HistoryFromJson(json, "ビル2", "abc"));
  EXPECT_FALSE(HistoryFromJson(json, "ビル", "abd"));
}

}  // namespace
