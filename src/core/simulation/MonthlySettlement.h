// The month-end settlement: the month's business, the upkeep, the reports and the fiscal-year end.
#pragma once

#include <cstdint>

#include "core/state/GameState.h"

namespace velmora {

class GameSession;

// What one settlement did, for callers that print or check the figures.
struct MonthSettlement {
  std::int16_t Year = 0;
  std::int16_t Month = 0;  // the month settled
  Money Business = 0;      // every entry's profit less its room charges (the tool's column P)
  Money Upkeep = 0;        // the monthly upkeep of the floors (column U)
  Money Repayment = 0;     // a bank loan's instalment, when one is being repaid
  Money Net = 0;           // the business result less the upkeep and the repayment (column N)
  Money FundsAfter = 0;    // funds after the settlement and any annual upkeep
  bool Lost = false;       // negative funds at a fiscal-year end: the game is over
};

// Settles the month in Today.Month (1..12). Funds move through PayMoney and ReceiveMoney, the month and
// year reports are written and shown, and at the end of March the annual upkeep is charged and negative
// funds end the game (reported through the observer's GameOver).
MonthSettlement SettleMonth(GameSession& session);

}  // namespace velmora
