// Guards the grower where growing pays: with a bank failure that leaves enough for a larger building's March
// upkeep, it rises a level and adds a floor towards the company that earns most per room, rather than filling
// the free rooms at once as it does when the bank failure leaves too little (PlayerDecisionTest).
#include <gtest/gtest.h>

#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "Player.h"
#include "PlayerMoves.h"
#include "SessionFixture.h"
#include "core/state/GameHistory.h"
#include "core/state/StudyRules.h"

using namespace velmora;

namespace {

using Game = velmora::testing::SessionFixture<GameObserver>;

// The grower's actions in one week of a level-1 building with company 1 open at its cap on its four rooms and
// the funds for level 2.
std::vector<std::string> GrowersWeek() {
  Game game;
  if (!sim::PlaceWaitingAndOpen(game.session, 4)) return {};
  game.Entry(1).Expectation = 100;
  game.state.Building.Funds = 1'000'000;
  const std::size_t before = game.session.History.Entries.size();
  sim::MakePlayer("grower")->Act(game.session);
  std::vector<std::string> actions;
  for (std::size_t i = before; i < game.session.History.Entries.size(); ++i)
    if (game.session.History.Entries[i].Kind == HistoryKind::Action)
      actions.push_back(game.session.History.Entries[i].Text);
  return actions;
}

// The numbers of a study can be set only once in a process: the week is played in a process of its own under
// these numbers, which ends with 0 when the grower rose to level 2 and started the sixth floor, and nothing else.
int GrowsInAProcessOfItsOwn(const BalanceRules& rules) {
  const pid_t child = ::fork();
  if (child < 0) return -1;
  if (child == 0) {
    if (!ReplaceRulesForStudy(rules)) ::_exit(2);
    const std::vector<std::string> actions = GrowersWeek();
    const bool grew = actions.size() == 2 && actions[0].find("レベル2") != std::string::npos &&
                      actions[1].find("6階建てへ") != std::string::npos;
    ::_exit(grew ? 0 : 1);
  }
  int status = 0;
  if (::waitpid(child, &status, 0) != child) return -1;
  return status;
}

TEST(GrowerPlayer, RisesALevelAndBuildsWhereABankFailureLeavesEnough) {
  BalanceRules rules;
  rules.FundsAfterBankFailure = 20'000;  // a six-floor level-2 building's March upkeep is 12,000
  const int status = GrowsInAProcessOfItsOwn(rules);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << (WIFSIGNALED(status) ? "signal " + std::to_string(WTERMSIG(status))
                              : "exit " + std::to_string(WEXITSTATUS(status)));
}

}  // namespace
