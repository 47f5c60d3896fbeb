// Guards the save slot against a tool killed at any moment or failed by the system: velmora-save new and velmora-sim
// (which saves as the game does, with its history), killed by strace at each of their calls on the save's folder or
// given an error there, leave the old game or the new one, each save file with its own history, and the next run
// takes the slot; a game by the gentle rule set stays one. It does not cover a power cut (what the disk keeps of
// unflushed data), only a process that dies.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <QCryptographicHash>

#include "TracedRuns.h"
#include "core/save/SaveFile.h"
#include "core/state/GameHistory.h"
#include "core/state/GameState.h"
#include "core/state/RecordRules.h"
#include "storage/HistoryFile.h"
#include "storage/SaveSlot.h"

namespace {

using namespace velmora::testing;

// The names a slot may hold; anything else beside them after a finished save is litter.
const char* const SlotNames[] = {"Save.Oxil", "Save.Oxil.bak", "Save.Oxil.lock", "Save.history.json",
                                 "Save.history.json.bak"};

// A tool that writes the slot: its program and the arguments before the save's path, and the rule set of every
// game the slot holds (the games laid there before it runs are made by that set too).
struct SaveWriter {
  const char* Name;
  std::vector<std::string> Command;
  const char* Rules;
};

std::ostream& operator<<(std::ostream& out, const SaveWriter& writer) { return out << writer.Name; }

class SaveKillPoints : public ::testing::TestWithParam<SaveWriter> {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("velmora-kill-points-" + std::to_string(::getpid()) + "-" + GetParam().Name);
    fs::remove_all(root_);
    fs::create_directories(root_ / "slot");
    fs::create_directories(root_ / "logs");
    root_ = fs::canonical(root_);  // strace shows paths resolved
    slot_ = root_ / "slot";
    tracedEnvironment_ = TracedEnvironment();
    for (std::string& variable : tracedEnvironment_) tracedPointers_.push_back(variable.data());
    tracedPointers_.push_back(nullptr);

    const Finished probe = RunProgram({"strace", "-f", "-o", Log("probe.trace"), "--", VELMORA_SAVE_TOOL, "--help"},
                                      Log("probe.txt"), tracedPointers_.data());
    if (!probe.Started) GTEST_SKIP() << "strace is not installed (Debian package strace): " << probe.Output;
    if (!probe.Succeeded()) GTEST_SKIP() << "strace cannot trace here: " << probe.Output;
  }
  void TearDown() override { fs::remove_all(root_); }

  std::string Log(const char* name) const { return (root_ / "logs" / name).string(); }
  std::string SaveFile() const { return (slot_ / "Save.Oxil").string(); }

  std::vector<std::string> ToolCommand() const {
    std::vector<std::string> command = GetParam().Command;
    command.push_back(SaveFile());
    return command;
  }

  Finished RunTool() const { return RunProgram(ToolCommand(), Log("tool.txt")); }

  Finished RunTraced(const std::vector<std::string>& strace, const char* log) {
    std::vector<std::string> command = {"strace", "-f", "-y", "-o", Log(log)};
    command.insert(command.end(), strace.begin(), strace.end());
    command.push_back("--");
    const std::vector<std::string> tool = ToolCommand();
    command.insert(command.end(), tool.begin(), tool.end());
    return RunProgram(command, Log("strace.txt"), tracedPointers_.data());
  }

  Finished Check(const fs::path& file) const {
    return RunProgram({VELMORA_SAVE_TOOL, "check", file.string()}, Log("check.txt"));
  }

  // A game made by velmora-save itself, distinct for each seed.
  std::string MadeGame(const char* seed) const {
    const fs::path file = root_ / "logs" / "made.Oxil";
    const Finished made = RunProgram({VELMORA_SAVE_TOOL, "new", "--building", "前のビル", "--company", "前の会社",
                                      "--seed", seed, "--rules", GetParam().Rules, file.string()},
                                     Log("made.txt"));
    EXPECT_TRUE(made.Succeeded()) << made.Output;
    return ReadAll(file);
  }

  // The slot as a player has it before the tool runs: a game and the save before it, each with its history.
  void LaySlot() const {
    fs::remove_all(slot_);
    fs::create_directories(slot_);
    WriteAll(slot_ / "Save.Oxil", old_);
    WriteAll(slot_ / "Save.Oxil.bak", previous_);
    WriteAll(slot_ / "Save.history.json", HistoryOf(old_, "前の会社の記録"));
    WriteAll(slot_ / "Save.history.json.bak", HistoryOf(previous_, "その前の会社の記録"));
  }

  // A history file for the game in bytes, with one line of text.
  static std::string HistoryOf(const std::string& game, const char* text) {
    velmora::GameState state;
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(game.data()), game.size());
    EXPECT_FALSE(velmora::ParseGameState(bytes, state));
    velmora::GameHistory history;
    velmora::HistoryEntry line;
    line.Kind = velmora::HistoryKind::Warning;
    line.Date = {1, 4, 1};
    line.Text = text;
    history.Entries.push_back(line);
    const QByteArray hash = QCryptographicHash::hash(QByteArrayView(game.data(), static_cast<qsizetype>(game.size())),
                                                     QCryptographicHash::Sha256)
                                .toHex();
    return velmora::HistoryToJson(history, state.Building.BuildingName, hash).toStdString();
  }

  // The log a load of file shows, as the game reads it, one line an entry.
  static std::vector<std::string> LogOf(const fs::path& file) {
    velmora::GameState state;
    if (velmora::ReadSaveFile(file.string(), state)) return {"(the save does not load)"};
    velmora::GameHistory history;
    if (const auto failure = velmora::ReadHistoryFile(file.string(), state, history)) return {*failure};
    std::vector<std::string> lines;
    for (const velmora::HistoryEntry& entry : history.Entries) lines.push_back(velmora::HistoryLine(entry));
    return lines;
  }

  // The log each game of this run loads with: what its history said when it was saved.
  std::optional<std::vector<std::string>> ExpectedLog(const std::string& game) const {
    for (const auto& [bytes, log] : logs_)
      if (bytes == game) return log;
    return std::nullopt;
  }

  // Whether file, when it holds one of this run's games, loads with that game's log.
  std::optional<std::string> LostLog(const fs::path& file) const {
    if (!fs::exists(file)) return std::nullopt;
    const auto expected = ExpectedLog(ReadAll(file));
    if (!expected) return std::nullopt;
    const std::vector<std::string> log = LogOf(file);
    if (log == *expected) return std::nullopt;
    return file.filename().string() + " loads with a log of " + std::to_string(log.size()) + " entries instead of " +
           std::to_string(expected->size());
  }

  // Whether file, when it loads, plays by another rule set than the run's games.
  std::optional<std::string> OtherRules(const fs::path& file) const {
    velmora::GameState state;
    if (!fs::exists(file) || velmora::ReadSaveFile(file.string(), state)) return std::nullopt;
    const std::string_view rules = velmora::RuleSetKey(velmora::RuleSetOfRecord(state));
    if (rules == GetParam().Rules) return std::nullopt;
    return file.filename().string() + " plays by the " + std::string(rules) + " rules";
  }

  // Whether bytes are one of the games this run can leave, or else load all the same.
  std::optional<std::string> NotAGame(const fs::path& file) const {
    if (!fs::exists(file)) return "is missing";
    const std::string bytes = ReadAll(file);
    if (bytes == previous_ || bytes == old_ || bytes == new_ || bytes == afterNew_) return std::nullopt;
    const Finished checked = Check(file);
    if (checked.Succeeded() && checked.Output == "ok\n") return std::nullopt;
    return "does not load (" + std::to_string(bytes.size()) + " bytes): " + Message(checked.Output, slot_.string());
  }

  // What is wrong with the slot as a killed run left it, and after the plain run that follows it.
  std::vector<std::string> Problems() const {
    std::vector<std::string> problems;
    const fs::path save = slot_ / "Save.Oxil";
    const std::string left = ReadAll(save);
    if (!fs::exists(save) || (left != old_ && left != new_)) {
      const auto why = NotAGame(save);
      problems.push_back("Save.Oxil is neither the old game nor the new one" + (why ? " and " + *why : ""));
    }
    if (fs::exists(slot_ / "Save.Oxil.bak"))
      if (const auto why = NotAGame(slot_ / "Save.Oxil.bak")) problems.push_back("Save.Oxil.bak " + *why);
    for (const char* file : {"Save.Oxil", "Save.Oxil.bak"}) {
      if (const auto lost = LostLog(slot_ / file)) problems.push_back(*lost);
      if (const auto other = OtherRules(slot_ / file)) problems.push_back(*other);
    }

    const Finished next = RunTool();
    if (!next.Succeeded()) {
      problems.push_back("the next run failed (" + next.How() + "): " + Message(next.Output, slot_.string()));
      return problems;
    }
    const std::string& expected = left == new_ ? afterNew_ : new_;
    if (ReadAll(save) != expected) problems.push_back("the next run did not save the game it played");
    if (fs::exists(slot_ / "Save.Oxil.bak"))
      if (const auto why = NotAGame(slot_ / "Save.Oxil.bak"))
        problems.push_back("after the next run Save.Oxil.bak " + *why);
    for (const char* file : {"Save.Oxil", "Save.Oxil.bak"})
      if (const auto lost = LostLog(slot_ / file)) problems.push_back("after the next run " + *lost);
    std::vector<std::string> litter;
    for (const auto& entry : fs::directory_iterator(slot_)) {
      const std::string name = entry.path().filename().string();
      if (std::find(std::begin(SlotNames), std::end(SlotNames), name) == std::end(SlotNames)) litter.push_back(name);
    }
    std::sort(litter.begin(), litter.end());
    for (const std::string& name : litter) problems.push_back(name + " is left behind after the next run");
    return problems;
  }

  fs::path root_;
  fs::path slot_;
  std::vector<std::string> tracedEnvironment_;
  std::vector<char*> tracedPointers_;
  std::string previous_, old_, new_, afterNew_;                         // the games the slot can hold, oldest first
  std::vector<std::pair<std::string, std::vector<std::string>>> logs_;  // each game's log, as saved

  // The games and their logs from two plain runs, and the calls of a whole traced run on the folder: every one is
  // a place to kill or fail the next runs. The tool does the same calls in the same order each time (the seed fixes
  // the game), so the nth call of a name is the same call in every run, whatever the loader and the sanitizers
  // open first.
  std::vector<FolderCall> PlainRunsAndTheirCalls() {
    previous_ = MadeGame("3");
    old_ = MadeGame("2");
    EXPECT_NE(previous_, old_);
    LaySlot();
    logs_ = {{previous_, LogOf(slot_ / "Save.Oxil.bak")}, {old_, LogOf(slot_ / "Save.Oxil")}};
    EXPECT_EQ(logs_[0].second.size(), 1U);
    EXPECT_EQ(logs_[1].second.size(), 1U);
    // What the tool saves over the old game and over its own result, from plain runs.
    Finished run = RunTool();
    EXPECT_TRUE(run.Succeeded()) << run.Output;
    new_ = ReadAll(slot_ / "Save.Oxil");
    logs_.emplace_back(new_, LogOf(slot_ / "Save.Oxil"));
    EXPECT_EQ(LogOf(slot_ / "Save.Oxil.bak"), logs_[1].second) << "the previous save keeps its log";
    run = RunTool();
    EXPECT_TRUE(run.Succeeded()) << run.Output;
    afterNew_ = ReadAll(slot_ / "Save.Oxil");
    logs_.emplace_back(afterNew_, LogOf(slot_ / "Save.Oxil"));
    EXPECT_NE(new_, old_);

    LaySlot();
    run = RunTraced({}, "whole.trace");
    EXPECT_TRUE(run.Succeeded()) << run.Output;
    EXPECT_EQ(ReadAll(slot_ / "Save.Oxil"), new_) << "a traced run saves what a plain one does";
    const std::vector<FolderCall> calls = CallsOnFolder(ReadAll(Log("whole.trace")), slot_.string());
    EXPECT_FALSE(calls.empty()) << "no call on " << slot_ << " in the trace";
    return calls;
  }
};

TEST_P(SaveKillPoints, EveryKillLeavesAWholeGameAndAFreeSlot) {
  const std::vector<FolderCall> calls = PlainRunsAndTheirCalls();
  ASSERT_FALSE(HasFailure());
  const InjectedRuns runs = KillAtEachCall(calls, [&](const std::string& injection) {
    LaySlot();
    const Finished killed = RunTraced({"-e", injection}, "killed.trace");
    std::vector<std::string> problems = NotKilled(killed, ReadAll(Log("killed.trace")), slot_.string());
    const std::vector<std::string> found = Problems();
    problems.insert(problems.end(), found.begin(), found.end());
    return problems;
  });
  if (runs.Failed > 0)
    ADD_FAILURE() << GetParam().Name << " broke the slot at " << runs.Failed << " of " << runs.Tried
                  << " kill points:" << runs.Failures;
}

TEST_P(SaveKillPoints, EveryErrorLeavesAWholeGameAndIsReported) {
  const std::vector<FolderCall> calls = PlainRunsAndTheirCalls();
  ASSERT_FALSE(HasFailure());
  const InjectedRuns runs = FailAtEachCall(calls, [&](const std::string& injection) {
    LaySlot();
    const Finished run = RunTraced({"-e", injection}, "failed.trace");
    std::vector<std::string> problems;
    if (!run.Started || WIFSIGNALED(run.Status))
      problems.push_back("the run did not end by itself (" + run.How() + ")");
    else if (run.Succeeded() && ReadAll(slot_ / "Save.Oxil") != new_)
      problems.push_back("the run reported success without saving: " + Message(run.Output, slot_.string()));
    const std::vector<std::string> found = Problems();
    problems.insert(problems.end(), found.begin(), found.end());
    return problems;
  });
  if (runs.Failed > 0)
    ADD_FAILURE() << GetParam().Name << " broke the slot at " << runs.Failed << " of " << runs.Tried
                  << " failed calls:" << runs.Failures;
}

INSTANTIATE_TEST_SUITE_P(
    Tools, SaveKillPoints,
    ::testing::Values(SaveWriter{"VelmoraSaveNew",
                                 {VELMORA_SAVE_TOOL, "new", "--building", "B", "--company", "C", "--seed", "1"},
                                 "standard"},
                      SaveWriter{"VelmoraSaveNewGentle",
                                 {VELMORA_SAVE_TOOL, "new", "--building", "B", "--company", "C", "--seed", "1",
                                  "--rules", "gentle"},
                                 "gentle"},
                      // velmora-sim holds the lock from its read to its write.
                      SaveWriter{"VelmoraSim", {VELMORA_SIM_TOOL, "--seed", "1", "--weeks", "3"}, "standard"},
                      SaveWriter{"VelmoraSimGentle", {VELMORA_SIM_TOOL, "--seed", "1", "--weeks", "3"}, "gentle"}),
    [](const ::testing::TestParamInfo<SaveWriter>& tool) { return std::string(tool.param.Name); });

}  // namespace
