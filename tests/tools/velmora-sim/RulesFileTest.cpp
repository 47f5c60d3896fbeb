// Guards velmora-sim --rules: each name in the file sets its own number and leaves the others at the game's, a bad
// file is refused with why, and the games' summary follows the file's numbers while no file changes nothing.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

#include "RulesFile.h"
#include "core/language/Translation.h"
#include "core/state/NumberText.h"
#include "core/state/StudyRules.h"

using namespace velmora;

namespace {

// The refusals are compared in English, the words a study's reader is likeliest to have; they are the game's texts,
// so a Japanese desktop reads them in Japanese.
class RulesFile : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(UseLanguage(Language::English)); }
  void TearDown() override { UseLanguage(Language::Japanese); }
};

TEST_F(RulesFile, EachNameSetsItsOwnNumber) {
  for (const TunableNumber& number : TunableNumbers()) {
    SCOPED_TRACE(number.Name);
    const double game = number.ValueIn(GameRules());
    // One next to the game's value, inside the range and fitting the other numbers; a fraction a half off.
    const double step = number.Whole() ? 1 : 0.5;
    const double value = game + step <= number.Most ? game + step : game - step;
    BalanceRules rules;
    const auto refusal = sim::ParseRules("{\"" + std::string(number.Name) + "\": " + NumberText(value) + "}", rules);
    if (number.Fixed()) {
      EXPECT_EQ(refusal,
                std::string(number.Name) + " is " + NumberText(game) + " in every game: no study may change it");
      EXPECT_EQ(rules, GameRules());
      continue;
    }
    ASSERT_EQ(refusal, std::nullopt);
    BalanceRules expected;
    number.SetIn(expected, value);
    EXPECT_EQ(rules, expected);
  }
  BalanceRules rules;
  ASSERT_EQ(sim::ParseRules(R"({"FundsAfterBankFailure": 5000, "TradingLossCost": 7000.0})", rules), std::nullopt);
  EXPECT_EQ(rules.FundsAfterBankFailure, 5000);
  EXPECT_EQ(rules.TradingLossCost, 7000);
  EXPECT_EQ(rules.EventChanceLimit, GameRules().EventChanceLimit);
  ASSERT_EQ(sim::ParseRules("{}", rules), std::nullopt);
  EXPECT_EQ(rules.FundsAfterBankFailure, 5000) << "nothing named keeps what the rules held";
}

TEST_F(RulesFile, BadTextIsRefusedWithWhy) {
  const struct {
    const char* Text;
    const char* Refusal;  // the start of the message
  } cases[] = {
      {"", "not JSON: "},
      {"{\"TradingLossCost\": 1", "not JSON: "},
      {"[5000]", "not a JSON object of numbers by name"},
      {"5000", "not"},
      {R"({"FundsAfterBankFailur": 5000})",
       "unknown number \"FundsAfterBankFailur\"; the numbers are: StartingFunds, "},
      {R"({"fundsafterbankfailure": 5000})", "unknown number \"fundsafterbankfailure\""},
      {R"({"TradingLossCost": "5000"})", "TradingLossCost must be a whole number from 0 to 1000000000"},
      {R"({"TradingLossCost": 50.5})", "TradingLossCost must be a whole number from 0 to 1000000000"},
      {R"({"TradingLossCost": -1})", "TradingLossCost must be a whole number from 0 to 1000000000"},
      {R"({"TradingLossCost": 1000000001})", "TradingLossCost must be a whole number from 0 to 1000000000"},
      {R"({"TradingLossCost": 1e10})", "TradingLossCost must be a whole number from 0 to 1000000000"},
      {R"({"TradingLossCost": null})", "TradingLossCost must be a whole number from 0 to 1000000000"},
      {R"({"EventChanceLimit": 1001})", "EventChanceLimit must be a whole number from -1 to 1000"},
      {R"({"ProfitCapFactor": 11})", "ProfitCapFactor must be a number from 0 to 10"},
      {R"({"ProfitCapFactor": "1.5"})", "ProfitCapFactor must be a number from 0 to 10"},
      {R"({"StartWeek": 2})", "StartWeek is 1 in every game: no study may change it"},
      {R"({"FireLeastBurntPercent": 90})", "FireLeastBurntPercent must not be above FireMostBurntPercent"},
  };
  for (const auto& c : cases) {
    BalanceRules rules;
    rules.TradingLossCost = 1;
    const auto refusal = sim::ParseRules(c.Text, rules);
    ASSERT_TRUE(refusal.has_value()) << c.Text;
    EXPECT_EQ(refusal->rfind(c.Refusal, 0), 0U) << c.Text << " gave " << *refusal;
    EXPECT_EQ(rules.TradingLossCost, 1) << "a refused file changes nothing: " << c.Text;
  }
}

struct RunResult {
  int ExitCode = -1;
  std::string Out;
  std::string Err;
};

std::string TextOf(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class RulesOptionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("velmora-sim-rules-" + std::to_string(::getpid()) + "-" +
                                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string RulesFile(const std::string& name, const std::string& text) {
    const auto path = dir_ / name;
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
  }

  // In English; killed after a few seconds (exit code 124), so that a run that waits for ever fails instead of
  // hanging.
  RunResult Run(const std::string& arguments) {
    const auto out = dir_ / "out.txt";
    const auto err = dir_ / "err.txt";
    const int status = std::system((std::string("LANGUAGE=en timeout 5 ") + VELMORA_SIM_PATH + " " + arguments + " >" +
                                    out.string() + " 2>" + err.string())
                                       .c_str());
    RunResult result;
    if (WIFEXITED(status)) result.ExitCode = WEXITSTATUS(status);
    result.Out = TextOf(out);
    result.Err = TextOf(err);
    return result;
  }

  std::filesystem::path dir_;
};

TEST_F(RulesOptionTest, TheGamesFollowTheFilesNumbers) {
  const std::string games = "--games 8 --player idle --seed 3 --jobs 2 --json";
  const RunResult own = Run(games);
  ASSERT_EQ(own.ExitCode, 0) << own.Err;
  // Naming nothing changes nothing but the summary's name of the rules.
  const std::string none = RulesFile("none.json", "{}");
  std::string named = own.Out;
  const std::string standard = "\"rules\": \"standard\"";
  ASSERT_NE(named.find(standard), std::string::npos) << named;
  named.replace(named.find(standard), standard.size(), "\"rules\": \"" + none + "\"");
  EXPECT_EQ(Run(games + " --rules " + none).Out, named);
  // Without events the idle building pays its upkeep every year (750 a month against 5000 each March): all won.
  const RunResult calm = Run(games + " --rules " + RulesFile("calm.json", R"({"EventChanceLimit": -1})"));
  ASSERT_EQ(calm.ExitCode, 0) << calm.Err;
  EXPECT_NE(own.Out.find("\"won\": 0,"), std::string::npos) << own.Out;
  EXPECT_NE(calm.Out.find("\"won\": 8,"), std::string::npos) << calm.Out;
}

TEST_F(RulesOptionTest, ABadFileExitsWithTwoAndSaysWhy) {
  const std::string games = "--games 2 --player idle --rules ";
  const std::string tooLarge = RulesFile("large.json", std::string(sim::MostRulesFileBytes + 1, ' ') + "{}");
  const struct {
    std::string File;
    std::string Says;
  } cases[] = {
      {(dir_ / "missing.json").string(), "cannot be read"},
      {dir_.string(), "is not a regular file (it is a folder)"},
      {tooLarge, "larger than 65536 bytes"},
      {RulesFile("unknown.json", R"({"BankFailure": 5000})"), "unknown number \"BankFailure\""},
      {RulesFile("fraction.json", R"({"FundsForLevelTwo": 0.5})"), "FundsForLevelTwo must be a whole number"},
  };
  for (const auto& c : cases) {
    const RunResult run = Run(games + c.File);
    EXPECT_EQ(run.ExitCode, 2) << c.File;
    EXPECT_EQ(run.Err.rfind(c.File + ": " + c.Says, 0), 0U) << run.Err;
    EXPECT_TRUE(run.Out.empty()) << "no game was played: " << run.Out;
  }
}

// A pipe with no writer would hold a plain open for ever, and a device could be read for ever: both are refused
// by their kind at once, the device also behind a link.
TEST_F(RulesOptionTest, APipeOrADeviceIsRefusedWithoutWaiting) {
  const auto pipe = dir_ / "rules.fifo";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const auto device = dir_ / "rules.json";
  std::filesystem::create_symlink("/dev/zero", device);
  for (const auto& [file, kind] : {std::pair{pipe.string(), "named pipe"}, {device.string(), "device"}}) {
    const RunResult run = Run("--games 2 --player idle --rules " + file);
    EXPECT_EQ(run.ExitCode, 2) << file << " (124: it waited) " << run.Err;
    EXPECT_EQ(run.Err, file + ": is not a regular file (it is a " + kind + ")\n");
    EXPECT_TRUE(run.Out.empty()) << run.Out;
  }
}

TEST_F(RulesOptionTest, RulesGoWithManyGamesOnly) {
  const std::string rules = RulesFile("rules.json", "{}");
  const struct {
    std::string Arguments;
    std::string Says;
  } cases[] = {
      {"--weeks 1 --rules " + rules + " " + (dir_ / "Save.Oxil").string(), "--rules: only with --games\n"},
      {"--games 2 --player idle --rules " + rules + " --rules " + rules, "--rules: given twice\n"},
      {"--games 2 --player idle --rules", "--rules: a value must follow\n"},
  };
  for (const auto& c : cases) {
    const RunResult run = Run(c.Arguments);
    EXPECT_EQ(run.ExitCode, 2) << c.Arguments;
    EXPECT_EQ(run.Err.rfind(c.Says + "usage: velmora-sim", 0), 0U) << c.Arguments << ": " << run.Err;
  }
}

}  // namespace
