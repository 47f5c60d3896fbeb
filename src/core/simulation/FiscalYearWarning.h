// The warnings of a month end: the funds have gone negative, or the coming fiscal-year end's outlook is negative.
#pragma once

#include <string>

#include "core/state/GameState.h"

namespace velmora {

class GameSession;

// "このままでは3月末に資金がマイナスになってしまいます！" and the outlook, "（見込み -2億7000万円）".
std::string FiscalYearWarningText(Money outlook);

// "月末の決算で資金がマイナスになりました（-120万円）".
std::string FundsBelowZeroText(Money funds);

// After a month's settlement (and any fiscal-year end that did not end the game): warns when the month has taken
// the funds from zero or more to below zero, and, every month it stays so, when the outlook for the coming
// fiscal-year end is negative.
void WarnAtMonthEnd(GameSession& session, Money fundsBeforeSettlement);

}  // namespace velmora
