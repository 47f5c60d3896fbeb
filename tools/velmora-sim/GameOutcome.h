// How one played game ended, and playing a game to its end with a scripted player.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/state/GameState.h"
#include "core/state/RuleSet.h"

namespace velmora {
class GameSession;
}

namespace velmora::sim {

class Player;

struct GameOutcome {
  std::uint64_t Seed = 0;
  bool Won = false;      // December of year 100 was settled
  int LossYear = 0;      // the year whose March end left the funds negative (lost games)
  std::string Cause;     // what put the funds short of that March's upkeep last (core/simulation/LossCause.h, its key)
  int CauseMonth = 0;    // the month it happened in (1..12)
  Money FinalFunds = 0;  // at the end of the game
  int Floors = 0;
  int BuildingLevel = 0;

  friend bool operator==(const GameOutcome&, const GameOutcome&) = default;
};

// Called after every week played, with the record as the week left it; not after the week that lost the game, whose
// record stands at the losing month end (week 5) and is never saved.
using WeekCheck = std::function<void(const GameState&)>;

// Plays the session's game to its end, the player deciding before every week, and tells how it ended.
GameOutcome PlayToEnd(GameSession& session, Player& player, const WeekCheck& afterWeek = {});

// A new game of this seed (SeededGame) by the rule set, played to its end by the named player (one of PlayerNames).
GameOutcome PlaySeed(std::uint64_t seed, const std::string& player, RuleSet rules = RuleSet::Standard,
                     const WeekCheck& afterWeek = {});

}  // namespace velmora::sim
