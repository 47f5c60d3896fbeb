// The outlook for the coming fiscal-year end.
#include "core/state/FiscalYearOutlook.h"

#include "core/language/Translation.h"
#include "core/state/Balance.h"
#include "core/state/MoneyText.h"
#include "core/state/MonthName.h"
#include "core/state/RecordRules.h"
#include "core/state/Rounding.h"

namespace velmora {

namespace {

// The floor count a construction brings when it completes on this week, or 0.
int FloorsCompletedOn(const GameState& state, int year, int month, int week) {
  if (year < FirstYear || year > MaxYear) return 0;
  return CompletedFloors(state.EventCalendar.At(year, month, week));
}

}  // namespace

std::optional<Money> FiscalYearOutlook(const GameState& state, const PlannedChange& change) {
  const BuildingState& building = state.Building;
  const GameDate& today = building.Today;
  // Week 5 is the moment between a month's last week and its end.
  if (!InCalendar(GameDate{today.Year, today.Month, FirstWeek}) || today.Week < FirstWeek || today.Week > MonthEndWeek)
    return std::nullopt;
  const int endMonth = CurrentRules().FiscalYearEndMonth;
  const bool endPassed = today.Month > endMonth || (today.Month == endMonth && today.Week > WeeksPerMonth);
  const int endYear = endPassed ? today.Year + OneYear : today.Year;
  if (endYear > MaxYear) return std::nullopt;

  const std::int64_t business = WideBusinessResult(building) + change.MonthlyResultChange;
  std::int64_t funds = static_cast<std::int64_t>(building.Funds) - change.Spending;
  int floors = building.FloorCount;
  int year = today.Year;
  int month = today.Month;
  int week = today.Week;
  int weeksAhead = 0;
  // Each coming month end pays one instalment of each loan until its months run out.
  BankLoan repaying = LoanOf(state);
  BankLoan taken = change.Loan;
  const auto repay = [&funds](BankLoan& loan) {
    if (!loan.Outstanding()) return;
    if (loan.TakenThisMonth) {
      loan.TakenThisMonth = false;
      return;
    }
    funds -= loan.Instalment;
    --loan.MonthsLeft;
  };
  for (;;) {
    // Each week still to come in this month: a completion on it changes the floors of the month end.
    while (week < WeeksPerMonth) {
      ++week;
      ++weeksAhead;
      if (const int completed = FloorsCompletedOn(state, year, month, week); completed != 0) floors = completed;
      if (change.TargetFloors != 0 && weeksAhead == change.ConstructionWeeks) floors = change.TargetFloors;
    }
    if (week == WeeksPerMonth) {
      funds += business - MonthlyUpkeepOf(floors, building.BuildingLevel);
      repay(repaying);
      repay(taken);
    }
    if (month == endMonth && year == endYear) break;
    week = 0;
    if (++month > MonthsPerYear) {
      month = FirstMonth;
      ++year;
    }
  }
  funds -= AnnualUpkeepOf(floors, building.BuildingLevel);
  return ClampToInt32(funds);
}

std::string OutlookCaption() {
  return Tr("{month}末の見込み", {{"month", MonthName(CurrentRules().FiscalYearEndMonth)}});
}

std::string OutlookText(Money outlook, MoneyWriter amount) {
  // TRANSLATORS: the outlook's caption, then the funds it expects
  return Tr("{outlook} {funds}", {{"outlook", OutlookCaption()}, {"funds", amount(outlook)}});
}

std::optional<std::string> SpendingQuestion(const GameState& state, const PlannedChange& change) {
  const auto outlook = FiscalYearOutlook(state, change);
  const Money funds = ClampToInt32(static_cast<std::int64_t>(state.Building.Funds) - change.Spending);
  if (outlook && *outlook < 0)
    return Tr("この支出で{outlook}が{funds}になります。実行しますか？",
              {{"outlook", OutlookCaption()}, {"funds", MoneyText(*outlook)}});
  if (funds < 0) return Tr("この支出で資金が{funds}になります。実行しますか？", {{"funds", MoneyText(funds)}});
  return std::nullopt;
}

}  // namespace velmora
