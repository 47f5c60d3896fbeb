// What lost a game: the last thing before the losing fiscal-year end that put the funds short of the annual
// upkeep charged there. Negative funds after the upkeep are funds short of it before, so this is what put the funds
// below zero last, counting the upkeep due at the end of March from the start of the fiscal year. A year that never
// stood at the upkeep is put down to the last thing that put the funds themselves below zero.
#pragma once

#include <string>

#include "core/state/GameState.h"

namespace velmora {
class GameSession;
}

namespace velmora::sim {

struct LossCause {
  // "bank failure", "trading loss", "earthquake", "fire", "month end" (a month's settlement), "construction",
  // "opening" or "consultation" (the player's spending), or "short all year" when after the previous fiscal-year
  // end the funds never stood at the upkeep and never fell below zero.
  std::string What;
  int Month = 0;  // 1..12
};

// Read from the session's history, by what its entries recorded they were (never by their texts, which are in the
// language the game was played in), once a fiscal-year end has been lost: the history's last entry is that fiscal-year
// end. The funds the history started from count for a first fiscal year, which no earlier fiscal-year end opens.
LossCause FindLossCause(const GameSession& session, Money fundsAtStart);

}  // namespace velmora::sim
