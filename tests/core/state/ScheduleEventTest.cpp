// Guards where ScheduleEvent writes: relative dates roll over weeks, months and the end of the calendar.
#include <gtest/gtest.h>

#include "core/state/GameState.h"

using namespace velmora;

namespace {

// Only the building's date is set, so each case starts from a default record; the count in the
// second test relies on its calendar holding nothing but EventCode::None.
GameState StateOn(std::int16_t year, std::int16_t month, std::int16_t week) {
  GameState state;
  state.Building.Today = GameDate{year, month, week};
  return state;
}

}  // namespace

// Weeks run 1 to 4, so {60,3,2} plus 29 weeks is week 31 of March: seven months and three weeks
// on, giving {60,10,3}.
TEST(ScheduleEvent, RelativeDatesRollOver) {
  const struct {
    GameDate today;
    std::int16_t years, months, weeks;
    GameDate expected;
  } cases[] = {
      {{1, 12, 3}, 0, 0, 3, {2, 1, 2}},  {{1, 4, 4}, 0, 0, 1, {1, 5, 1}},
      {{1, 4, 3}, 0, 0, 5, {1, 5, 4}},   {{100, 12, 4}, 0, 0, 5, {1, 2, 1}},  // past year 100 lands 100 years earlier
      {{100, 1, 1}, 1, 0, 0, {1, 1, 1}}, {{60, 3, 2}, 0, 0, 29, {60, 10, 3}},
  };
  for (const auto& c : cases) {
    GameState state = StateOn(c.today.Year, c.today.Month, c.today.Week);
    // The final true makes the three numbers offsets from Today; the second test passes false for
    // an absolute date.
    ScheduleEvent(state, c.years, c.months, c.weeks, CompletionEvent(9), true);
    EXPECT_EQ(state.EventCalendar.At(c.expected.Year, c.expected.Month, c.expected.Week), CompletionEvent(9))
        << c.today.Year << "/" << c.today.Month << "/" << c.today.Week << " + " << c.weeks;
  }
}

TEST(ScheduleEvent, AbsoluteDateAndLaterCodeReplacesEarlier) {
  GameState state = StateOn(5, 6, 2);
  // Two codes at one absolute date: the later overwrites the earlier, and the count below shows
  // nothing was written to another slot.
  ScheduleEvent(state, 3, 7, 2, EventCode::TradingLoss, false);
  ScheduleEvent(state, 3, 7, 2, EventCode::Fire, false);
  EXPECT_EQ(state.EventCalendar.At(3, 7, 2), EventCode::Fire);
  int written = 0;
  for (EventCode code : state.EventCalendar.Codes) written += code != EventCode::None ? 1 : 0;
  EXPECT_EQ(written, 1);
}
