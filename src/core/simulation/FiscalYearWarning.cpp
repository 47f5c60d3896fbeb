// The warning given when the month before the fiscal-year end is settled and the funds will not cover the
// annual upkeep.
#include "core/simulation/FiscalYearWarning.h"

#include "core/state/Balance.h"

namespace velmora {

std::string FiscalYearWarningText() {
  return "このままでは" + std::to_string(FiscalYearEndMonth) + "月末に資金がマイナスになってしまいます！";
}

bool FiscalYearLossAhead(std::int16_t monthSettled, Money funds, Money annualUpkeep) {
  // In 64 bits: funds near the bottom of the range less a large upkeep must not wrap round to a profit.
  return monthSettled == FiscalYearWarningMonth &&
         static_cast<std::int64_t>(funds) - static_cast<std::int64_t>(annualUpkeep) < 0;
}

}  // namespace velmora
