// The weekly clock tick: one week of play, with the month-end settlement, the profit re-roll and the week's event.
#include "core/simulation/ClockTick.h"

#include "core/companies/Business.h"
#include "core/simulation/RandomEvents.h"
#include "core/state/Balance.h"
#include "core/state/GameSession.h"

namespace velmora {

namespace {

EventCode CalendarCode(const GameState& state, const GameDate& date) {
  return state.EventCalendar.At(date.Year, date.Month, date.Week);
}

}  // namespace

bool GameHasEnded(const GameState& state) {
  const GameDate& today = state.Building.Today;
  return today.Year > MaxYear || today.Week > WeeksPerMonth;
}

void ClockTick(GameSession& session) { ClockTickSettling(session); }

std::optional<MonthSettlement> ClockTickSettling(GameSession& session) {
  GameState& state = session.State;
  GameDate& today = state.Building.Today;
  // A finished game stays finished (a saved one is never settled twice), and a date outside the
  // calendar could only come from a damaged record.
  if (GameHasEnded(state) || !InCalendar(today)) return std::nullopt;

  std::optional<MonthSettlement> settled;
  ++today.Week;
  if (today.Week == MonthEndWeek) {
    // The settlement sees the month that has just ended, and week 5.
    settled = SettleMonth(session);
    if (settled->Lost) return settled;  // the tick stops at the month end: GameHasEnded from now on
    today.Week = FirstWeek;
    ++today.Month;
    RollMonthlyProfit(session, CompanyScope::AllPlayerCompanies(), 0);  // announces the change of the companies
  }
  if (today.Month > MonthsPerYear) {
    today.Month = FirstMonth;
    ++today.Year;
  }
  if (today.Year > MaxYear) {
    // December of year 100 is settled; there is no year 101 to play.
    session.Observer.GameOver(GameEnd::CalendarFinished);
  } else {
    ApplyEvent(session, CalendarCode(state, today));
  }
  session.Observer.DateChanged();
  return settled;
}

}  // namespace velmora
