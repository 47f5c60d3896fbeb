// Paying out of and into the player's funds; the funds display follows at once.
#pragma once

#include "core/state/GameState.h"

namespace velmora {

class GameSession;

// Pays value out of / into the funds, stopping at the 32-bit limits. The amount is not compared with the funds:
// they may become negative, which the fiscal-year end judges.
void PayMoney(GameSession& session, Money value);
void ReceiveMoney(GameSession& session, Money value);

}  // namespace velmora
