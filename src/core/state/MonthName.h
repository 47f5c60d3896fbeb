// The names of the months as dates and captions write them.
#pragma once

#include <string>

namespace velmora {

// A month of the calendar (1 to 12) as a date writes it: 3月, March.
std::string MonthName(int month);

// The same where space is short (the finance chart's axis, the table of games played): 3月, Mar.
std::string ShortMonthName(int month);

}  // namespace velmora
