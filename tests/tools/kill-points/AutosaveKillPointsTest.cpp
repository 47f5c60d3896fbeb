// Guards the autosaves against a program killed at any moment or failed by the system while it writes one: killed by
// strace at each of its calls on the folder that holds three autosaves, or given an error there, it leaves every
// file of the folder loading with its own history (or the one the save before it kept), no autosave locked, and the
// next autosave written. It does not cover a power cut, only a process that dies.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include <QCryptographicHash>

#include "TracedRuns.h"
#include "core/save/SaveFile.h"
#include "core/state/GameHistory.h"
#include "core/state/GameState.h"
#include "storage/Autosaves.h"
#include "storage/HistoryFile.h"
#include "storage/SaveSlot.h"
#include "storage/SlotLock.h"

namespace {

using namespace velmora::testing;

class AutosaveKillPoints : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("velmora-autosave-kill-points-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "data");
    fs::create_directories(root_ / "logs");
    root_ = fs::canonical(root_);  // strace shows paths resolved
    folder_ = root_ / "data";
    tracedEnvironment_ = TracedEnvironment();
    for (std::string& variable : tracedEnvironment_) tracedPointers_.push_back(variable.data());
    tracedPointers_.push_back(nullptr);
    const Finished probe = RunProgram({"strace", "-f", "-o", Log("probe.trace"), "--", VELMORA_WRITE_AUTOSAVE},
                                      Log("probe.txt"), tracedPointers_.data());
    if (!probe.Started) GTEST_SKIP() << "strace is not installed (Debian package strace): " << probe.Output;
    if (WIFSIGNALED(probe.Status)) GTEST_SKIP() << "strace cannot trace here: " << probe.Output;
  }
  void TearDown() override { fs::remove_all(root_); }

  std::string Log(const char* name) const { return (root_ / "logs" / name).string(); }
  fs::path Autosave(int number) const { return velmora::AutosavePath(folder_.string(), number).Native(); }

  std::vector<std::string> Command() const {
    return {VELMORA_WRITE_AUTOSAVE, folder_.string(), (root_ / "logs" / "new.Oxil").string(), NewLog};
  }

  // A game made by velmora-save, distinct for each seed.
  std::string MadeGame(const char* seed, const char* name) const {
    const fs::path file = root_ / "logs" / name;
    const Finished made =
        RunProgram({VELMORA_SAVE_TOOL, "new", "--building", "ビル", "--company", "会社", "--seed", seed, file.string()},
                   Log("made.txt"));
    EXPECT_TRUE(made.Succeeded()) << made.Output;
    return ReadAll(file);
  }

  // A history file of the game in bytes, with one line of text.
  static std::string HistoryOf(const std::string& game, const std::string& text) {
    velmora::GameState state;
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(game.data()), game.size());
    EXPECT_FALSE(velmora::ParseGameState(bytes, state));
    velmora::GameHistory history;
    velmora::HistoryEntry line;
    line.Kind = velmora::HistoryKind::Warning;
    line.Date = state.Building.Today;
    line.Text = text;
    history.Entries.push_back(line);
    const QByteArray hash = QCryptographicHash::hash(QByteArrayView(game.data(), static_cast<qsizetype>(game.size())),
                                                     QCryptographicHash::Sha256)
                                .toHex();
    return velmora::HistoryToJson(history, state.Building.BuildingName, hash).toStdString();
  }

  // The folder as a player has it: three autosaves, each with its history, the first written longest ago.
  void LayFolder() const {
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    for (int number = 1; number <= velmora::AutosaveCount; ++number) {
      const std::string& game = games_[static_cast<std::size_t>(number - 1)];
      WriteAll(Autosave(number), game);
      WriteAll(velmora::HistoryFilePath(Autosave(number).string()).Native(), HistoryOf(game, LogLine(number)));
      const timespec times[2] = {{1000L * number, 0}, {1000L * number, 0}};
      EXPECT_EQ(::utimensat(AT_FDCWD, Autosave(number).c_str(), times, 0), 0);
    }
  }

  static std::string LogLine(int number) { return "自動保存" + std::to_string(number) + "の記録"; }

  // The one line of log a load of file shows, as the game reads it.
  static std::string LogOf(const fs::path& file) {
    velmora::GameState state;
    if (const auto refused = velmora::ReadSaveFile(file.string(), state)) return "(does not load: " + *refused + ")";
    velmora::GameHistory history;
    if (const auto failure = velmora::ReadHistoryFile(file.string(), state, history)) return *failure;
    if (history.Entries.size() != 1) return "(" + std::to_string(history.Entries.size()) + " entries)";
    return history.Entries[0].Text;
  }

  // The log a game of this run was written with.
  std::optional<std::string> ExpectedLog(const std::string& game) const {
    if (game == new_) return NewLog;
    for (std::size_t index = 0; index < games_.size(); ++index)
      if (games_[index] == game) return LogLine(static_cast<int>(index) + 1);
    return std::nullopt;
  }

  // Every save of the folder (the autosaves and the previous saves they keep) loads with its own log.
  std::vector<std::string> SaveProblems(const std::string& when) const {
    std::vector<std::string> problems;
    for (const auto& entry : fs::directory_iterator(folder_)) {
      const std::string name = entry.path().filename().string();
      if (!name.ends_with(".Oxil") && !name.ends_with(".Oxil.bak")) continue;
      const auto expected = ExpectedLog(ReadAll(entry.path()));
      if (!expected) {
        problems.push_back(when + name + " holds none of the run's games");
        continue;
      }
      const std::string log = LogOf(entry.path());
      if (log != *expected) problems.push_back(when + name + " loads with the log " + log + " instead of " + *expected);
    }
    return problems;
  }

  bool NewestIsTheNewGame() const {
    const auto newest = velmora::NewestAutosave(folder_.string());
    return newest && ReadAll(newest->Path.Native()) == new_;
  }

  // What is wrong with the folder as a stopped run left it, and after the plain run that follows it.
  std::vector<std::string> Problems() const {
    std::vector<std::string> problems = SaveProblems("");
    for (int number = 1; number <= velmora::AutosaveCount; ++number) {
      if (!fs::exists(Autosave(number))) problems.push_back(Autosave(number).filename().string() + " is missing");
      velmora::SlotLock lock(Autosave(number).string());
      if (lock.Take() != velmora::SlotLock::Claim::Held)
        problems.push_back(Autosave(number).filename().string() + " is left locked");
    }
    const Finished next = RunProgram(Command(), Log("next.txt"));
    if (!next.Succeeded()) {
      problems.push_back("the next run failed (" + next.How() + "): " + Message(next.Output, folder_.string()));
      return problems;
    }
    if (!NewestIsTheNewGame()) problems.push_back("after the next run the newest autosave is not the game it wrote");
    const std::vector<std::string> after = SaveProblems("after the next run ");
    problems.insert(problems.end(), after.begin(), after.end());
    for (const auto& entry : fs::directory_iterator(folder_)) {
      const std::string name = entry.path().filename().string();
      const bool known = name.starts_with("Autosave-") &&
                         (name.ends_with(".Oxil") || name.ends_with(".Oxil.bak") || name.ends_with(".Oxil.lock") ||
                          name.ends_with(".history.json") || name.ends_with(".history.json.bak"));
      if (!known) problems.push_back(name + " is left behind after the next run");
    }
    return problems;
  }

  // The games, the new one's bytes as a plain run writes them, and the calls of a whole traced run on the folder.
  std::vector<FolderCall> PlainRunAndItsCalls() {
    games_ = {MadeGame("1", "one.Oxil"), MadeGame("2", "two.Oxil"), MadeGame("3", "three.Oxil")};
    MadeGame("4", "new.Oxil");
    new_ = ReadAll(root_ / "logs" / "new.Oxil");
    LayFolder();
    const Finished run = RunProgram(Command(), Log("plain.txt"));
    EXPECT_TRUE(run.Succeeded()) << run.Output;
    EXPECT_EQ(ReadAll(Autosave(1)), new_) << "the oldest autosave is replaced";
    EXPECT_EQ(LogOf(Autosave(1)), NewLog);
    EXPECT_EQ(LogOf(velmora::PreviousSavePath(Autosave(1).string()).Native()), LogLine(1));

    LayFolder();
    const Finished traced = RunTraced({}, "whole.trace");
    EXPECT_TRUE(traced.Succeeded()) << traced.Output;
    const std::vector<FolderCall> calls = CallsOnFolder(ReadAll(Log("whole.trace")), folder_.string());
    EXPECT_FALSE(calls.empty()) << "no call on " << folder_ << " in the trace";
    return calls;
  }

  Finished RunTraced(const std::vector<std::string>& strace, const char* log) {
    std::vector<std::string> command = {"strace", "-f", "-y", "-o", Log(log)};
    command.insert(command.end(), strace.begin(), strace.end());
    command.push_back("--");
    const std::vector<std::string> program = Command();
    command.insert(command.end(), program.begin(), program.end());
    return RunProgram(command, Log("strace.txt"), tracedPointers_.data());
  }

  static constexpr const char* NewLog = "新しい自動保存の記録";

  fs::path root_;
  fs::path folder_;
  std::vector<std::string> tracedEnvironment_;
  std::vector<char*> tracedPointers_;
  std::vector<std::string> games_;  // the three autosaves the folder holds, oldest first
  std::string new_;
};

TEST_F(AutosaveKillPoints, EveryKillLeavesEverySaveWithItsHistoryAndTheNextAutosaveWritten) {
  const std::vector<FolderCall> calls = PlainRunAndItsCalls();
  ASSERT_FALSE(HasFailure());
  const InjectedRuns runs = KillAtEachCall(calls, [&](const std::string& injection) {
    LayFolder();
    const Finished killed = RunTraced({"-e", injection}, "killed.trace");
    std::vector<std::string> problems = NotKilled(killed, ReadAll(Log("killed.trace")), folder_.string());
    const std::vector<std::string> found = Problems();
    problems.insert(problems.end(), found.begin(), found.end());
    return problems;
  });
  std::cout << "[ killed    ] at " << calls.size() << " calls on the folder\n";
  if (runs.Failed > 0)
    ADD_FAILURE() << "the autosave broke the folder at " << runs.Failed << " of " << runs.Tried
                  << " kill points:" << runs.Failures;
}

TEST_F(AutosaveKillPoints, EveryErrorLeavesEverySaveWithItsHistoryAndIsReported) {
  const std::vector<FolderCall> calls = PlainRunAndItsCalls();
  ASSERT_FALSE(HasFailure());
  const InjectedRuns runs = FailAtEachCall(calls, [&](const std::string& injection) {
    LayFolder();
    const Finished run = RunTraced({"-e", injection}, "failed.trace");
    std::vector<std::string> problems;
    if (!run.Started || WIFSIGNALED(run.Status))
      problems.push_back("the run did not end by itself (" + run.How() + ")");
    else if (run.Succeeded() && !NewestIsTheNewGame())
      problems.push_back("the run reported success without writing: " + Message(run.Output, folder_.string()));
    const std::vector<std::string> found = Problems();
    problems.insert(problems.end(), found.begin(), found.end());
    return problems;
  });
  if (runs.Failed > 0)
    ADD_FAILURE() << "the autosave broke the folder at " << runs.Failed << " of " << runs.Tried
                  << " failed calls:" << runs.Failures;
}

}  // namespace
