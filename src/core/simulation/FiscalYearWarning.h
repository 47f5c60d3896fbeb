// The warning given when the month before the fiscal-year end (February) is settled and the funds will not cover
// the annual upkeep due at the end of the fiscal year (March).
#pragma once

#include <cstdint>
#include <string>

#include "core/state/GameState.h"

namespace velmora {

// "このままでは3月末に資金がマイナスになってしまいます！"
std::string FiscalYearWarningText();

// monthSettled: the month just settled; funds: the funds after it; annualUpkeep: the estimate of its report.
// The last month's own result may still change the outcome, so this warns rather than decides.
bool FiscalYearLossAhead(std::int16_t monthSettled, Money funds, Money annualUpkeep);

}  // namespace velmora
