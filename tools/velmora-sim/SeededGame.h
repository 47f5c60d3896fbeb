// A new game made from a seed, by a rule set, with everything its session refers to. The seed seeds the session's
// generator, which first rolls the hundred years of events in NewGameAction and then every draw of play, so a seed and
// a player's decisions give the same game every time.
#pragma once

#include <cstdint>

#include "core/state/GameObserver.h"
#include "core/state/GameSession.h"
#include "core/state/GameState.h"
#include "core/state/RandomSource.h"
#include "core/state/RuleSet.h"

namespace velmora::sim {

// The names a played game is set up with.
inline constexpr const char* SimBuildingName = "シミュレーションビル";
inline constexpr const char* SimCompanyName = "一号社";

struct SeededGame {
  explicit SeededGame(std::uint64_t seed, RuleSet rules = RuleSet::Standard);
  SeededGame(const SeededGame&) = delete;
  SeededGame& operator=(const SeededGame&) = delete;

  GameState State;
  RandomSource Random;
  GameObserver Quiet;
  GameSession Session{State, Random, Quiet};
};

}  // namespace velmora::sim
