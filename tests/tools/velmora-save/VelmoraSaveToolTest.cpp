// Guards the velmora-save command line: its exit codes, its checks, the new game it writes and the JSON it prints.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "JapaneseCharacters.h"
#include "core/save/SaveFile.h"
#include "storage/SlotLock.h"

using namespace velmora;
namespace fs = std::filesystem;

namespace {

// Holds a tool run's result; exitCode is -1 both when popen fails and when the shell did not exit
// normally, so a crash never passes as a code the tests expect.
struct ToolRun {
  int exitCode;
  std::string output;  // standard output and standard error together
};

// Wraps an argument in single quotes for the shell, each quote inside becoming '\'' (close,
// escaped quote, reopen): it's becomes 'it'\''s'.
std::string Quoted(const std::string& argument) {
  std::string quoted = "'";
  for (const char c : argument) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// environment is put before the command ("LANGUAGE=en").
ToolRun RunTool(const std::string& arguments, const std::string& environment = "") {
  // Words in environment come first so the shell takes them as assignments for this command only,
  // and 2>&1 sends standard error into the same pipe; arguments are passed as they are, so callers
  // quote file names through File or Quoted.
  const std::string command = environment + " " + Quoted(VELMORA_SAVE_TOOL) + " " + arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  // An empty output and -1 make every exit-code expectation fail instead of reading from a null
  // pipe.
  if (pipe == nullptr) return {-1, {}};
  std::string output;
  char buffer[4096];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, got);
  // pclose gives a wait status, decoded with the same macros as waitpid's.
  const int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

class VelmoraSaveTool : public ::testing::Test {
 protected:
  // The process id keeps test binaries running at once apart; tests in one process reuse the path
  // in turn, since SetUp makes it and TearDown removes it whole.
  fs::path folder = fs::temp_directory_path() / ("velmora-save-test-" + std::to_string(::getpid()));
  void SetUp() override { fs::create_directories(folder); }
  void TearDown() override { fs::remove_all(folder); }

  // Returns the path already quoted, ready to append to a command.
  std::string File(const char* name) const { return Quoted((folder / name).string()); }

  // Writes a state as the tool reads it; if serializing fails, the assertion ends only this helper
  // and no file is written.
  void WriteRecord(const char* name, const GameState& state) const {
    std::vector<std::uint8_t> bytes;
    ASSERT_EQ(SerializeGameState(state, bytes), std::nullopt);
    std::ofstream out(folder / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
};

TEST_F(VelmoraSaveTool, NewWritesTheSetUpRecordThatChecksAndDumps) {
  const ToolRun created = RunTool("new --building 'ビル１' --company ABC --seed 9 " + File("new.Oxil"));
  ASSERT_EQ(created.exitCode, 0) << created.output;
  EXPECT_EQ(fs::file_size(folder / "new.Oxil"), EmptyRecordBytes + 2 * 6 + 3);

  const ToolRun checked = RunTool("check " + File("new.Oxil"));
  EXPECT_EQ(checked.exitCode, 0);
  EXPECT_EQ(checked.output, "ok\n");

  const ToolRun dumped = RunTool("dump " + File("new.Oxil"));
  ASSERT_EQ(dumped.exitCode, 0) << dumped.output;
  // The expected pieces hold newlines and indentation, so they pin the dump's layout as well as
  // its values.
  for (const char* expected : {"\"BuildingName\": \"ビル１\"", "\"Funds\": 100000", "\"FloorCount\": 5", "\"Today\": {",
                               "\"Year\": 1,\n      \"Month\": 4", "\"Name\": \"ABC\"",
                               "\"Floor\": 1,\n      \"Slot\": 0,\n      \"Kind\": 1,\n      \"Company\": 26",
                               "\"RoomFloors\": [0]", "\"ReservedFlags\": [0, 0"})
    EXPECT_NE(dumped.output.find(expected), std::string::npos) << expected;

  // The same seed gives the same game, byte for byte.
  ASSERT_EQ(RunTool("new --seed 9 --company ABC --building 'ビル１' " + File("again.Oxil")).exitCode, 0);
  // The second run gives the options in another order, so equal dumps show that order does not
  // matter and the seed fixes the game.
  EXPECT_EQ(RunTool("dump " + File("again.Oxil")).output, dumped.output);
}

TEST_F(VelmoraSaveTool, AGentleGameIsWrittenAndDumpedWithItsSet) {
  ASSERT_EQ(RunTool("new --building B --company C --seed 9 --rules gentle " + File("gentle.Oxil")).exitCode, 0);
  const ToolRun dumped = RunTool("dump " + File("gentle.Oxil"));
  ASSERT_EQ(dumped.exitCode, 0) << dumped.output;
  EXPECT_NE(dumped.output.find("\"RuleSet\": \"gentle\""), std::string::npos) << dumped.output;
  // A gentle game shows a bank loan with no instalment and no months left.
  EXPECT_NE(dumped.output.find("\"BankLoan\": {\n    \"Instalment\": 0,\n    \"MonthsLeft\": 0"), std::string::npos);
  // A game by the game's own rules is dumped as it always was, without either.
  ASSERT_EQ(RunTool("new --building B --company C --seed 9 --rules standard " + File("standard.Oxil")).exitCode, 0);
  const ToolRun standard = RunTool("dump " + File("standard.Oxil"));
  // Neither key may appear in a standard game's dump.
  EXPECT_EQ(standard.output.find("RuleSet"), std::string::npos);
  EXPECT_EQ(standard.output.find("BankLoan"), std::string::npos);
  // An unknown rule set is a usage error, exit 2, like those in BadArgumentsShowUsage.
  EXPECT_EQ(RunTool("new --building B --company C --rules easy " + File("easy.Oxil")).exitCode, 2);
}

TEST_F(VelmoraSaveTool, DumpEscapesTextsAndPrintsFlagsSigned) {
  GameState state;
  state.Building.Ledger.YearReport = "一行目\r\"二\"\\";
  state.Building.UnderConstruction = true;
  // Both a true flag and a reserved flag of -1 must print as -1, not as an unsigned byte.
  state.ReservedFlags[0] = -1;
  WriteRecord("texts.Oxil", state);
  const ToolRun dumped = RunTool("dump " + File("texts.Oxil"));
  ASSERT_EQ(dumped.exitCode, 0);
  EXPECT_NE(dumped.output.find(R"("YearReport": "一行目\r\"二\"\\")"), std::string::npos) << dumped.output;
  EXPECT_NE(dumped.output.find("\"UnderConstruction\": -1"), std::string::npos);
  EXPECT_NE(dumped.output.find("\"ReservedFlags\": [-1, 0"), std::string::npos);
  // A default state has no rooms, dumped as an empty array.
  EXPECT_NE(dumped.output.find("\"RoomGrid\": [],"), std::string::npos);
}

TEST_F(VelmoraSaveTool, BadFilesFailWithTheirReason) {
  GameState state;
  state.Building.BuildingLevel = 4;
  WriteRecord("level.Oxil", state);
  // Nine bytes of text, too short to be a record.
  std::ofstream(folder / "short.Oxil") << "too short";
  // Each bad file is given to both check and dump, and both must exit 1 with the same reason.
  const struct {
    const char* file;
    const char* reason;
  } cases[] = {{"missing.Oxil", "ありません"}, {"short.Oxil", "短すぎ"}, {"level.Oxil", "レベル"}};
  for (const auto& c : cases) {
    for (const char* command : {"check ", "dump "}) {
      const ToolRun run = RunTool(command + File(c.file));
      EXPECT_EQ(run.exitCode, 1) << command << c.file;
      EXPECT_NE(run.output.find(c.reason), std::string::npos) << command << c.file << ": " << run.output;
    }
  }
  // The refused name must leave no file behind.
  const ToolRun refused = RunTool("new --building '〜' --company A " + File("refused.Oxil"));
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_FALSE(fs::exists(folder / "refused.Oxil"));
}

// In the language in use: Japanese under a Japanese desktop, English under any other and the C locale.
TEST_F(VelmoraSaveTool, HelpPrintsTheUsageAndSucceeds) {
  // LANGUAGE decides when set; with LANGUAGE, LC_ALL and LC_MESSAGES emptied, LANG decides, and
  // French or C fall back to English.
  const struct {
    std::string environment;
    std::string firstLine;
  } cases[] = {
      {"LANGUAGE=ja", "使い方: velmora-save check FILE\n"},
      {"LANGUAGE= LC_ALL= LC_MESSAGES= LANG=ja_JP.UTF-8", "使い方: velmora-save check FILE\n"},
      {"LANGUAGE=en", "usage: velmora-save check FILE\n"},
      {"LANGUAGE= LC_ALL= LC_MESSAGES= LANG=fr_FR.UTF-8", "usage: velmora-save check FILE\n"},
      {"LANGUAGE= LC_ALL= LC_MESSAGES= LANG=C", "usage: velmora-save check FILE\n"},
  };
  for (const auto& c : cases) {
    const ToolRun run = RunTool("--help", c.environment);
    EXPECT_EQ(run.exitCode, 0) << c.environment;
    // rfind from position 0 tests that the output starts with the line.
    EXPECT_EQ(run.output.rfind(c.firstLine, 0), 0U) << c.environment << ": " << run.output;
  }
}

// Printing to a full disk is a failure: exit 1 with the reason on standard error, not "done".
TEST_F(VelmoraSaveTool, LostOutputIsAFailure) {
  ASSERT_EQ(RunTool("new --building B --company C --seed 9 " + File("full.Oxil")).exitCode, 0);
  for (const std::string& arguments :
       {"check " + File("full.Oxil"), "dump " + File("full.Oxil"), std::string("--help")}) {
    // Standard error goes to the pipe first, then standard output to the full disk.
    const std::string command = "LANGUAGE=en " + Quoted(VELMORA_SAVE_TOOL) + " " + arguments + " 2>&1 >/dev/full";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string said;
    char buffer[4096];
    // Reads to end of file, so all that standard error said is kept.
    for (std::size_t got = 0; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) said.append(buffer, got);
    const int status = pclose(pipe);
    ASSERT_TRUE(WIFEXITED(status)) << arguments;
    EXPECT_EQ(WEXITSTATUS(status), 1) << arguments;
    // The system's reason follows when the failure was met at the end ("...: No space left on device").
    EXPECT_EQ(said.rfind("standard output could not be written", 0), 0U) << arguments << ": " << said;
    // The only newline must be the last byte: exactly one line.
    EXPECT_EQ(said.find('\n'), said.size() - 1) << "one line: " << said;
  }
}

// In English the usage, the help and a refusal say nothing in Japanese.
TEST_F(VelmoraSaveTool, EnglishMessagesHoldNoJapanese) {
  for (const std::string& arguments :
       std::vector<std::string>{"--help", "", "check", "check " + File("missing.Oxil")}) {
    const ToolRun run = RunTool(arguments, "LANGUAGE=en");
    EXPECT_FALSE(run.output.empty()) << arguments;
    // An empty result means no Japanese character was found.
    EXPECT_EQ(velmora::testing::FirstJapaneseCharacter(run.output), "") << arguments << ": " << run.output;
  }
}

TEST_F(VelmoraSaveTool, ARecordWithNoGameIsReportedAsHoldingNone) {
  // A record of an all-default state holds no game and must fail check with exit 1.
  WriteRecord("zero.Oxil", GameState{});
  const ToolRun checked = RunTool("check " + File("zero.Oxil"));
  EXPECT_EQ(checked.exitCode, 1);
  EXPECT_NE(checked.output.find("ゲームが入っていません"), std::string::npos) << checked.output;
}

TEST_F(VelmoraSaveTool, NewRefusesASlotThatARunningGameHolds) {
  GameState game;
  game.Building.BuildingName = "遊んでいるビル";
  WriteRecord("held.Oxil", game);
  const auto before = fs::file_size(folder / "held.Oxil");
  // This process holds the slot's lock for the rest of the test, so the tool sees a running game.
  velmora::SlotLock lock(QString::fromStdString((folder / "held.Oxil").string()));
  ASSERT_EQ(lock.Take(), velmora::SlotLock::Claim::Held);

  const ToolRun refused = RunTool("new --building ビル --company 会社 " + File("held.Oxil"));
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_NE(refused.output.find(velmora::SlotInUseText), std::string::npos) << refused.output;
  // An unchanged size shows the refused new left the held record as it was.
  EXPECT_EQ(fs::file_size(folder / "held.Oxil"), before);
  // Reading stays allowed.
  EXPECT_EQ(RunTool("check " + File("held.Oxil")).exitCode, 0);
}

// A file name is bytes: one that is not UTF-8 (Latin-1 "café" here) is written, checked and dumped under exactly
// the name it was given.
TEST_F(VelmoraSaveTool, AFileNameThatIsNotUtf8IsTakenAsItsBytes) {
  const std::string odd = (folder / "caf\xe9.Oxil").string();
  const ToolRun created = RunTool("new --building ビル --company 会社 --seed 3 " + Quoted(odd));
  ASSERT_EQ(created.exitCode, 0) << created.output;
  std::vector<std::string> names;
  // Listing the folder shows the tool made one entry under the raw bytes and no re-encoded copy.
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"caf\xe9.Oxil"});
  const ToolRun checked = RunTool("check " + Quoted(odd));
  EXPECT_EQ(checked.exitCode, 0) << checked.output;
  EXPECT_EQ(checked.output, "ok\n");
  EXPECT_EQ(RunTool("dump " + Quoted(odd)).exitCode, 0);
}

// Like mkdir without -p: new makes the file's own folder, never a chain of missing ones.
TEST_F(VelmoraSaveTool, NewMakesOnlyTheLastFolder) {
  // Here only the last folder, made, is missing under the existing test folder.
  EXPECT_EQ(RunTool("new --building ビル --company 会社 " + File("made/new.Oxil")).exitCode, 0);
  EXPECT_TRUE(fs::is_regular_file(folder / "made" / "new.Oxil"));
  const ToolRun deeper = RunTool("new --building ビル --company 会社 " + File("a/b/new.Oxil"));
  EXPECT_EQ(deeper.exitCode, 1);
  EXPECT_NE(deeper.output.find("ファイルかフォルダがありません"), std::string::npos) << deeper.output;
  // The failed deeper run must leave no partial chain of folders.
  EXPECT_FALSE(fs::exists(folder / "a"));
}

TEST_F(VelmoraSaveTool, BadArgumentsShowUsage) {
  // Each argument list must end in exit 2 with the English usage.
  for (const std::string arguments :
       {"", "frobnicate x", "check", "check a b", "dump", "new --building A --company B", "new --building A x.Oxil",
        "new --building A --company B --seed 12x x.Oxil", "new --building A --company B --seed x.Oxil",
        "new --building A --company B --colour red x.Oxil", "new --building A --company B x.Oxil y.Oxil",
        "--help x.Oxil"}) {
    const ToolRun run = RunTool(arguments, "LANGUAGE=en");
    EXPECT_EQ(run.exitCode, 2) << arguments;
    EXPECT_NE(run.output.find("usage:"), std::string::npos) << arguments;
  }
}

}  // namespace
