// The figures of the finance chart, one point per month end, taken from the history.
#include "core/simulation/FinanceSeries.h"

#include <algorithm>
#include <string>

#include "core/language/Translation.h"
#include "core/simulation/DisasterMessages.h"
#include "core/state/MonthName.h"
#include "core/state/Rounding.h"

namespace velmora {

std::vector<FinancePoint> FinanceSeries(const GameHistory& history) {
  std::vector<FinancePoint> points;
  // A disaster is dated in its week; it belongs to the month end that follows.
  bool disaster = false;
  for (const HistoryEntry& entry : history.Entries) {
    if (IsDisaster(entry)) {
      disaster = true;
    } else if (entry.Kind == HistoryKind::MonthEnd) {
      FinancePoint point;
      point.Year = entry.Date.Year;
      point.Month = entry.Date.Month;
      point.Result = entry.Result;
      point.Funds = entry.Funds;
      point.Disaster = disaster;
      disaster = false;
      points.push_back(point);
    } else if (entry.Kind == HistoryKind::FiscalYearEnd && !points.empty()) {
      // The fiscal-year end follows its month end at once; the funds then are the month end's last word.
      FinancePoint& last = points.back();
      last.FiscalYearEnd = true;
      last.AnnualUpkeep = entry.Upkeep;
      last.Funds = entry.Funds;
    }
  }
  return points;
}

std::string FinanceMonthLabel(const FinancePoint& point) {
  return Tr("{year}年目{month}", {{"year", std::to_string(point.Year)}, {"month", ShortMonthName(point.Month)}});
}

std::vector<Money> FundsOf(const std::vector<FinancePoint>& points) {
  std::vector<Money> funds;
  funds.reserve(points.size());
  for (const FinancePoint& p : points) funds.push_back(p.Funds);
  return funds;
}

std::vector<Money> ResultsOf(const std::vector<FinancePoint>& points) {
  std::vector<Money> results;
  results.reserve(points.size());
  for (const FinancePoint& p : points) results.push_back(p.Result);
  return results;
}

std::vector<Money> FinanceMoneyTicks(const std::vector<Money>& values) {
  std::int64_t low = 0;
  std::int64_t high = 0;
  for (const Money v : values) {
    low = std::min<std::int64_t>(low, v);
    high = std::max<std::int64_t>(high, v);
  }
  constexpr std::int64_t Steps = 5;
  // A step is a whole amount of at least 1万円: 1, 2 or 5 times a power of ten.
  constexpr std::int64_t LeastStep = 1;
  constexpr std::int64_t Ten = 10;
  constexpr std::array<std::int64_t, 4> Multiples{1, 2, 5, Ten};
  const std::int64_t span = high - low;  // never negative: low is at most 0 and high at least 0
  const std::int64_t rough = std::max<std::int64_t>(span / Steps + (span % Steps != 0 ? LeastStep : 0), LeastStep);
  std::int64_t power = LeastStep;
  while (power * Ten <= rough) power *= Ten;
  std::int64_t step = power;
  for (const std::int64_t multiple : Multiples) {
    step = multiple * power;
    if (step >= rough) break;
  }
  // Floor and ceiling to whole steps, for negative amounts too.
  std::int64_t first = low / step * step;
  if (first > low) first -= step;
  std::int64_t last = high / step * step;
  if (last < high || last == first) last += step;
  std::vector<Money> ticks;
  for (std::int64_t v = first; v <= last; v += step) ticks.push_back(ClampToInt32(v));
  return ticks;
}

}  // namespace velmora
