// Writing one code into the event calendar.
#include "core/state/GameState.h"

namespace velmora {

void ScheduleEvent(GameState& state, std::int16_t year, std::int16_t month, std::int16_t week, EventCode code,
                   bool relative) {
  // Work in int so that today's date plus an offset never overflows 16 bits.
  int y = year;
  int m = month;
  int w = week;
  if (relative) {
    y += state.Building.Today.Year;
    m += state.Building.Today.Month;
    w += state.Building.Today.Week;
  }
  while (w > WeeksPerMonth) {
    ++m;
    w -= WeeksPerMonth;
  }
  while (m > MonthsPerYear) {
    ++y;
    m -= MonthsPerYear;
  }
  while (y > MaxYear) y -= MaxYear;
  // Only a date inside the calendar is written; no caller asks for week, month or year 0.
  if (y < FirstYear || m < FirstMonth || w < FirstWeek) return;
  state.EventCalendar.At(y, m, w) = code;
}

}  // namespace velmora
