// The warning given when February is settled and the funds will not cover the annual upkeep at the end of March.
#include "core/simulation/FiscalYearWarning.h"

namespace velmora {

namespace {
constexpr std::int16_t LastMonthBeforeFiscalYearEnd = 2;
}

bool FiscalYearLossAhead(std::int16_t monthSettled, Money funds, Money annualUpkeep) {
  // In 64 bits: funds near the bottom of the range less a large upkeep must not wrap round to a profit.
  return monthSettled == LastMonthBeforeFiscalYearEnd &&
         static_cast<std::int64_t>(funds) - static_cast<std::int64_t>(annualUpkeep) < 0;
}

}  // namespace velmora
