// The figures of the finance chart, one point per month end, taken from the history.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/state/GameHistory.h"

namespace velmora {

struct FinancePoint {
  std::int16_t Year = 0;
  std::int16_t Month = 0;
  Money Result = 0;            // the month's net result
  Money Funds = 0;             // the funds when the month end was over, after any annual upkeep
  bool FiscalYearEnd = false;  // the annual upkeep was charged at this month end
  Money AnnualUpkeep = 0;
  bool Disaster = false;  // a disaster struck during the month

  friend bool operator==(const FinancePoint&, const FinancePoint&) = default;
};

// Oldest first, one point for every month end the history holds.
std::vector<FinancePoint> FinanceSeries(const GameHistory& history);

// The category of a month end on the chart's time axis: "2年目5月".
std::string FinanceMonthLabel(const FinancePoint& point);

// Round amounts for a money axis of the chart, from at or below the lowest value (and 0) to at or above the
// highest, about five steps of 1, 2 or 5 times a power of ten apart.
std::vector<Money> FinanceMoneyTicks(const std::vector<Money>& values);

// The funds and the results of the points, for their two axes.
std::vector<Money> FundsOf(const std::vector<FinancePoint>& points);
std::vector<Money> ResultsOf(const std::vector<FinancePoint>& points);

}  // namespace velmora
