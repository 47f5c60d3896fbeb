// Guards velmora-sim --games: its summary is the summary of the same games played one by one, whatever the threads,
// counted without keeping the games, and the same in every language.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <initializer_list>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "GameOutcome.h"
#include "GamesSummary.h"
#include "GamesTally.h"
#include "JapaneseCharacters.h"
#include "ManyGames.h"
#include "ValueCounts.h"
#include "core/state/RuleSet.h"

using namespace velmora;

namespace {

// velmora-sim's standard output; environment is put before the command ("LANGUAGE=en").
std::string OutputOf(const std::string& arguments, const std::string& environment = "") {
  std::string output;
  const std::unique_ptr<FILE, int (*)(FILE*)> pipe(
      ::popen((environment + " " + VELMORA_SIM_PATH + " " + arguments).c_str(), "r"), ::pclose);
  char buffer[4096];
  for (std::size_t read = 0; (read = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0;)
    output.append(buffer, read);
  return output;
}

// The games counted in seed order, one after the other.
sim::GamesSummary OneByOne(const std::string& player, RuleSet rules, std::uint64_t firstSeed, int games) {
  sim::GamesTally tally;
  for (int k = 0; k < games; ++k) tally.Add(sim::PlaySeed(firstSeed + static_cast<std::uint64_t>(k), player, rules));
  return tally.Summary(player, std::string(RuleSetKey(rules)), firstSeed);
}

TEST(ManyGames, SummaryIsThatOfTheGamesPlayedOneByOne) {
  for (const std::string player : {"cautious", "steady", "grower"}) {
    for (const RuleSet rules : AllRuleSets) {
      const std::string key(RuleSetKey(rules));
      SCOPED_TRACE(player + " by " + key);
      // The default is the game's own set; another is named.
      const std::string named = rules == RuleSet::Standard ? "" : " --rules " + key;
      const sim::GamesSummary summary = OneByOne(player, rules, 40, 6);
      EXPECT_EQ(summary.Games, 6);
      EXPECT_EQ(OutputOf("--games 6 --player " + player + " --seed 40 --jobs 3 --json" + named),
                sim::SummaryJson(summary));
      EXPECT_EQ(OutputOf("--games 6 --player " + player + " --seed 40 --jobs 1" + named), sim::SummaryText(summary));
      EXPECT_EQ(sim::PlayManyGames(player, rules, key, 40, 6, 4), summary) << "threads change nothing";
    }
  }
}

// The summary is counted as the games end, so the most games take no more memory than a few: velmora-sim asked
// for them plays on within an address space of 256 MB (keeping every game's outcome took 633 MB before the first
// game). It is stopped after two seconds, as playing them all would take hours.
TEST(ManyGames, TheMostGamesFitInAFewHundredMegabytes) {
#if VELMORA_SANITIZED
  GTEST_SKIP() << "the address sanitizer reserves far more address space than any limit would let through";
#else
  constexpr rlim_t AddressSpace = 256UL * 1024 * 1024;
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const rlimit limit{AddressSpace, AddressSpace};
    const int devNull = ::open("/dev/null", O_WRONLY);
    if (::setrlimit(RLIMIT_AS, &limit) != 0 || devNull < 0 || ::dup2(devNull, STDOUT_FILENO) < 0 ||
        ::dup2(devNull, STDERR_FILENO) < 0)
      ::_exit(126);
    ::execl(VELMORA_SIM_PATH, VELMORA_SIM_PATH, "--games", "10000000", "--player", "builder", "--jobs", "1",
            static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int status = 0;
  pid_t ended = 0;
  for (int waited = 0; waited < 20 && ended == 0; ++waited) {
    ::usleep(100'000);
    ended = ::waitpid(child, &status, WNOHANG);
  }
  if (ended == 0) {
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
  }
  EXPECT_EQ(ended, 0) << "velmora-sim ended early: "
                      << (WIFSIGNALED(status) ? "signal " + std::to_string(WTERMSIG(status))
                                              : "exit " + std::to_string(WEXITSTATUS(status)));
#endif
}

// The causes of loss are read from what the history recorded, not from its words: a study finds the same causes
// in English as in Japanese, its English summary is all English and its Japanese one Japanese.
TEST(ManyGames, TheStudyIsTheSameInEveryLanguage) {
  for (const std::string player : {"idle", "builder", "steady"}) {
    SCOPED_TRACE(player);
    const std::string games = "--games 12 --player " + player + " --seed 7 --jobs 2";
    const std::string japanese = OutputOf(games + " --json", "LANGUAGE=ja");
    EXPECT_NE(japanese.find("\"causes\": {\""), std::string::npos) << "some games were lost: " << japanese;
    EXPECT_EQ(OutputOf(games + " --json", "LANGUAGE=en"), japanese);
    const std::string english = OutputOf(games, "LANGUAGE=en");
    EXPECT_NE(english.find("causes of loss"), std::string::npos) << english;
    EXPECT_EQ(velmora::testing::FirstJapaneseCharacter(english), "") << english;
    // Under a Japanese desktop the summary is Japanese.
    const std::string inJapanese = OutputOf(games, "LANGUAGE=ja");
    EXPECT_EQ(inJapanese.rfind("プレイヤー " + player + "、12回のゲーム、種 7〜18\n", 0), 0U) << inJapanese;
    EXPECT_NE(inJapanese.find("負けた原因"), std::string::npos) << inJapanese;
  }
}

sim::Spread SpreadOf(std::initializer_list<long long> values) {
  sim::ValueCounts counts;
  for (const long long value : values) counts.Add(value);
  return counts.SpreadOf();
}

TEST(ManyGames, TheSpreadCountsDownToAWholePlace) {
  const sim::Spread spread = SpreadOf({9, 1, 4, 2, 3});
  EXPECT_EQ(spread.Least, 1);
  EXPECT_EQ(spread.FirstQuartile, 2);
  EXPECT_EQ(spread.Median, 3);
  EXPECT_EQ(spread.ThirdQuartile, 4);
  EXPECT_EQ(spread.Most, 9);
  EXPECT_EQ(SpreadOf({1, 2, 3, 4}).Median, 2);
  // Values met more than once count as often as they were met.
  EXPECT_EQ(SpreadOf({5, 5, 5, 1}), (sim::Spread{1, 1, 5, 5, 5}));
  EXPECT_EQ(SpreadOf({}), sim::Spread{});
}

}  // namespace
