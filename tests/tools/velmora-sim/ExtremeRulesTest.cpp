// Guards the ranges a study may set the balance numbers to: whole games of every scripted player, with each number
// at the least and at the most of its range (and all of them at once), play to their end. In the sanitizer build
// an arithmetic overflow of the game or of a player ends the game's process, and so fails the case.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "GameOutcome.h"
#include "Player.h"
#include "core/state/StudyRules.h"

using namespace velmora;

namespace {

constexpr std::uint64_t SeedsPerPlayer = 2;

struct ExtremeCase {
  std::string Name;
  BalanceRules Rules;
};

// Each number alone at each end of its range, where the other numbers allow it (a fire's least burnt above the
// game's most is refused), and every number at once at its least and at its most.
std::vector<ExtremeCase> ExtremeCases() {
  std::vector<ExtremeCase> cases;
  BalanceRules allLeast;
  BalanceRules allMost;
  for (const TunableNumber& number : TunableNumbers()) {
    number.SetIn(allLeast, number.Least);
    number.SetIn(allMost, number.Most);
    // A fixed number's ends are the game's own value: its games are the game's.
    if (number.Fixed()) continue;
    for (const auto& [end, value] : {std::pair{"least", number.Least}, {"most", number.Most}}) {
      BalanceRules rules;
      number.SetIn(rules, value);
      if (!RulesRefusal(rules)) cases.push_back({std::string(number.Name) + " at its " + end, rules});
    }
  }
  cases.push_back({"every number at its least", allLeast});
  cases.push_back({"every number at its most", allMost});
  return cases;
}

// The numbers of a study can be set only once in a process: each case plays in a process of its own, which ends
// with 0 when its games were played to their end.
int PlayedInAProcessOfItsOwn(const BalanceRules& rules) {
  const pid_t child = ::fork();
  if (child < 0) return -1;
  if (child == 0) {
    if (!ReplaceRulesForStudy(rules)) ::_exit(2);
    for (const std::string_view player : sim::PlayerNames)
      for (std::uint64_t seed = 1; seed <= SeedsPerPlayer; ++seed) sim::PlaySeed(seed, std::string(player));
    ::_exit(0);
  }
  int status = 0;
  if (::waitpid(child, &status, 0) != child) return -1;
  return status;
}

TEST(ExtremeRules, EveryPlayerPlaysWholeGamesAtEachEndOfEveryRange) {
  for (const ExtremeCase& c : ExtremeCases()) {
    ASSERT_EQ(RulesRefusal(c.Rules), std::nullopt) << c.Name;
    const int status = PlayedInAProcessOfItsOwn(c.Rules);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << c.Name << ": "
        << (WIFSIGNALED(status) ? "signal " + std::to_string(WTERMSIG(status))
                                : "exit " + std::to_string(WEXITSTATUS(status)));
  }
}

}  // namespace
