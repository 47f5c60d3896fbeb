// Soak test of the scripted players: SOAK_GAMES new games of each played to their end, the record's rules checked
// after every week. A broken rule fails the test with the seed and the week; the sanitizer build plays the most.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "GameOutcome.h"
#include "Player.h"
#include "core/save/RecordCheck.h"

using namespace velmora;

namespace {

class PlayerSoak : public ::testing::TestWithParam<std::string_view> {};

TEST_P(PlayerSoak, WholeGamesKeepTheRecordSound) {
  const std::string player(GetParam());
  int won = 0;
  for (std::uint64_t seed = 1; seed <= SOAK_GAMES; ++seed) {
    bool broken = false;
    const auto check = [&](const GameState& state) {
      if (broken) return;
      if (const auto breach = FindInvariantBreach(state)) {
        const GameDate& d = state.Building.Today;
        ADD_FAILURE() << "seed " << seed << " at " << d.Year << "/" << d.Month << "/" << d.Week << ": " << *breach;
        broken = true;
      }
    };
    if (sim::PlaySeed(seed, player, check).Won) ++won;
    if (broken) return;
  }
  RecordProperty("won", won);
}

INSTANTIATE_TEST_SUITE_P(EveryPlayer, PlayerSoak, ::testing::ValuesIn(sim::PlayerNames),
                         [](const auto& param) { return std::string(param.param); });

}  // namespace
