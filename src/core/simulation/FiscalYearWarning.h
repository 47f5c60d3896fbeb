// The warning given when February is settled and the funds will not cover the annual upkeep at the end of March.
#pragma once

#include <cstdint>

#include "core/state/GameState.h"

namespace velmora {

inline constexpr const char* FiscalYearWarningText = "このままでは3月末に資金がマイナスになってしまいます！";

// monthSettled: the month just settled; funds: the funds after it; annualUpkeep: the estimate of its report.
// March's own result may still change the outcome, so this warns rather than decides.
bool FiscalYearLossAhead(std::int16_t monthSettled, Money funds, Money annualUpkeep);

}  // namespace velmora
