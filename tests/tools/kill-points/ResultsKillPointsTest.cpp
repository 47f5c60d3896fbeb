// Guards the table of games played against a program killed at any moment or failed by the system while it adds a
// game: killed by strace at each of its calls on the table's folder, or given an error there, it leaves the old table
// or the new one, never a damaged or missing one, and the next game's end adds to it and leaves nothing behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "TracedRuns.h"
#include "storage/ResultsFile.h"

namespace {

using namespace velmora::testing;

// Every name the folder may hold after a finished write.
const char* const TableNames[] = {"Results.json"};

class ResultsKillPoints : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("velmora-results-kill-points-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "data");
    fs::create_directories(root_ / "logs");
    root_ = fs::canonical(root_);  // strace shows paths resolved
    folder_ = root_ / "data";
    for (std::string& variable : tracedEnvironment_) tracedPointers_.push_back(variable.data());
    tracedPointers_.push_back(nullptr);
    const Finished probe = RunProgram({"strace", "-f", "-o", Log("probe.trace"), "--", VELMORA_RECORD_RESULT},
                                      Log("probe.txt"), tracedPointers_.data());
    if (!probe.Started) GTEST_SKIP() << "strace is not installed (Debian package strace): " << probe.Output;
    if (!probe.Started || WIFSIGNALED(probe.Status)) GTEST_SKIP() << "strace cannot trace here: " << probe.Output;
  }
  void TearDown() override { fs::remove_all(root_); }

  std::string Log(const char* name) const { return (root_ / "logs" / name).string(); }
  fs::path Table() const { return folder_ / "Results.json"; }
  std::vector<std::string> Command() const { return {VELMORA_RECORD_RESULT, Table().string(), "新しいビル"}; }

  // The folder as a player has it: a table of two games.
  void LayTable() const {
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    velmora::PlayedGame won;
    won.BuildingName = "前のビル";
    won.Won = true;
    won.EndYear = velmora::MaxYear;
    won.EndMonth = velmora::MonthsPerYear;
    velmora::PlayedGame lost = won;
    lost.BuildingName = "その前のビル";
    lost.Won = false;
    lost.EndYear = 3;
    lost.EndMonth = 3;
    lost.Cause = {velmora::LossCauseKind::Fire, 1};
    WriteAll(Table(), velmora::ResultsToJson({lost, won}).toStdString());
  }

  Finished RunTraced(const std::vector<std::string>& strace, const char* log) {
    std::vector<std::string> command = {"strace", "-f", "-y", "-o", Log(log)};
    command.insert(command.end(), strace.begin(), strace.end());
    command.push_back("--");
    const std::vector<std::string> tool = Command();
    command.insert(command.end(), tool.begin(), tool.end());
    return RunProgram(command, Log("strace.txt"), tracedPointers_.data());
  }

  // The tables a run may leave and the one the next run makes of each, from plain runs; then the calls of a whole
  // traced run on the folder.
  std::vector<FolderCall> PlainRunsAndTheirCalls() {
    LayTable();
    old_ = ReadAll(Table());
    Finished run = RunProgram(Command(), Log("run.txt"));
    EXPECT_TRUE(run.Succeeded()) << run.Output;
    new_ = ReadAll(Table());
    run = RunProgram(Command(), Log("run.txt"));
    EXPECT_TRUE(run.Succeeded()) << run.Output;
    afterNew_ = ReadAll(Table());
    EXPECT_EQ(velmora::ReadResultsFile(Table().string()).Games.size(), 4U);

    LayTable();
    run = RunTraced({}, "whole.trace");
    EXPECT_TRUE(run.Succeeded()) << run.Output;
    EXPECT_EQ(ReadAll(Table()), new_) << "a traced run writes what a plain one does";
    const std::vector<FolderCall> calls = CallsOnFolder(ReadAll(Log("whole.trace")), folder_.string());
    EXPECT_FALSE(calls.empty()) << "no call on " << folder_ << " in the trace";
    return calls;
  }

  // What is wrong with the folder as a stopped run left it, and after the plain run that follows it.
  std::vector<std::string> Problems() const {
    std::vector<std::string> problems;
    const std::string left = ReadAll(Table());
    if (!fs::exists(Table()))
      problems.push_back("the table is missing");
    else if (left != old_ && left != new_)
      problems.push_back("the table is neither the old one nor the new one (" + std::to_string(left.size()) +
                         " bytes)");
    const Finished next = RunProgram(Command(), Log("next.txt"));
    if (!next.Succeeded()) {
      problems.push_back("the next run failed (" + next.How() + "): " + Message(next.Output, folder_.string()));
      return problems;
    }
    const std::string& expected = left == new_ ? afterNew_ : new_;
    if (ReadAll(Table()) != expected) problems.push_back("the next run did not add its game to the table");
    for (const auto& entry : fs::directory_iterator(folder_)) {
      const std::string name = entry.path().filename().string();
      if (std::find(std::begin(TableNames), std::end(TableNames), name) == std::end(TableNames))
        problems.push_back(name + " is left behind after the next run");
    }
    return problems;
  }

  fs::path root_;
  fs::path folder_;
  std::vector<std::string> tracedEnvironment_ = TracedEnvironment();
  std::vector<char*> tracedPointers_;
  std::string old_, new_, afterNew_;
};

TEST_F(ResultsKillPoints, EveryKillLeavesTheOldTableOrTheNewOne) {
  const std::vector<FolderCall> calls = PlainRunsAndTheirCalls();
  ASSERT_FALSE(HasFailure());
  const InjectedRuns runs = KillAtEachCall(calls, [&](const std::string& injection) {
    LayTable();
    const Finished killed = RunTraced({"-e", injection}, "killed.trace");
    std::vector<std::string> problems = NotKilled(killed, ReadAll(Log("killed.trace")), folder_.string());
    const std::vector<std::string> found = Problems();
    problems.insert(problems.end(), found.begin(), found.end());
    return problems;
  });
  if (runs.Failed > 0)
    ADD_FAILURE() << "the table broke at " << runs.Failed << " of " << runs.Tried << " kill points:" << runs.Failures;
}

TEST_F(ResultsKillPoints, EveryErrorLeavesTheOldTableOrTheNewOneAndIsReported) {
  const std::vector<FolderCall> calls = PlainRunsAndTheirCalls();
  ASSERT_FALSE(HasFailure());
  const InjectedRuns runs = FailAtEachCall(
      calls,
      [&](const std::string& injection) {
        LayTable();
        const Finished run = RunTraced({"-e", injection}, "failed.trace");
        std::vector<std::string> problems;
        if (!run.Started || WIFSIGNALED(run.Status))
          problems.push_back("the run did not end by itself (" + run.How() + ")");
        else if (run.Succeeded() && ReadAll(Table()) != new_)
          problems.push_back("the run reported success without adding its game");
        else if (!run.Succeeded() && run.Output.find("成績") == std::string::npos)
          problems.push_back("the failure was not said in words: " + Message(run.Output, folder_.string()));
        const std::vector<std::string> found = Problems();
        problems.insert(problems.end(), found.begin(), found.end());
        return problems;
      },
      // Both errors at every call, even where the system would not give them.
      [](const std::string&) {
        return std::vector<std::string>{"EIO", "ENOSPC"};
      });
  if (runs.Failed > 0)
    ADD_FAILURE() << "the table broke at " << runs.Failed << " of " << runs.Tried << " failed calls:" << runs.Failures;
}

}  // namespace
