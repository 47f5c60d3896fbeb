// Soak test of the scripted players: SOAK_GAMES new games of each by each rule set played to their end, the record's
// rules checked after every week. A broken rule fails the test with the seed and the week; the sanitizer build plays
// the most. Each player's games are dealt into a few parts, each a test of its own, so that the longest (the grower
// by the gentle rules, whose buildings grow tallest) does not hold up the run on its own.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <tuple>

#include "GameOutcome.h"
#include "Player.h"
#include "core/save/RecordCheck.h"
#include "core/state/RuleSet.h"

using namespace velmora;

namespace {

constexpr int SoakParts = 4;

class PlayerSoak : public ::testing::TestWithParam<std::tuple<std::string_view, RuleSet, int>> {};

TEST_P(PlayerSoak, WholeGamesKeepTheRecordSound) {
  const std::string player(std::get<0>(GetParam()));
  const RuleSet rules = std::get<1>(GetParam());
  const int part = std::get<2>(GetParam());
  int won = 0;
  for (std::uint64_t seed = 1 + static_cast<std::uint64_t>(part); seed <= SOAK_GAMES; seed += SoakParts) {
    bool broken = false;
    const auto check = [&](const GameState& state) {
      if (broken) return;
      if (const auto breach = FindInvariantBreach(state)) {
        const GameDate& d = state.Building.Today;
        ADD_FAILURE() << "seed " << seed << " at " << d.Year << "/" << d.Month << "/" << d.Week << ": " << *breach;
        broken = true;
      }
    };
    if (sim::PlaySeed(seed, player, rules, check).Won) ++won;
    if (broken) return;
  }
  RecordProperty("won", won);
}

INSTANTIATE_TEST_SUITE_P(EveryPlayer, PlayerSoak,
                         ::testing::Combine(::testing::ValuesIn(sim::PlayerNames), ::testing::ValuesIn(AllRuleSets),
                                            ::testing::Range(0, SoakParts)),
                         [](const auto& param) {
                           return std::string(std::get<0>(param.param)) + "_" +
                                  std::string(RuleSetKey(std::get<1>(param.param))) + "_part" +
                                  std::to_string(std::get<2>(param.param) + 1);
                         });

}  // namespace
