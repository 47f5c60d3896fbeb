// The finance chart's axes: the two money axes aligned at zero, the results cut when one month dwarfs the rest,
// and the time axis's labels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/simulation/FinanceSeries.h"

namespace velmora {

// The funds' axis and the results' axis side by side: both have as many ticks, and 0 at the same index, so the
// two zeros stand at one height and the grid lines of one axis fit the other.
struct FinanceMoneyScales {
  std::vector<std::int64_t> FundsTicks;   // lowest first, 0 among them
  std::vector<std::int64_t> ResultTicks;  // lowest first, 0 among them
  // The points whose result reaches beyond the result axis: a month that would squeeze every other bar to a line
  // is drawn cut at the axis's end instead.
  std::vector<std::size_t> CutResults;
};

FinanceMoneyScales MoneyScales(const std::vector<FinancePoint>& points);

// The largest result (either sign) the result axis must show whole: every result, unless a few are more than
// four times the three-quarter mark of all results' sizes; the axis then reaches only as far as the others.
std::int64_t ResultAxisReach(const std::vector<Money>& results);

// One label of the time axis. Point i stands at x = i; a label names the points from x = From to x = To.
struct FinanceTimeLabel {
  std::string Text;
  double From = 0;
  double To = 0;

  friend bool operator==(const FinanceTimeLabel&, const FinanceTimeLabel&) = default;
};

struct FinanceTimeAxis {
  // Up to a year of points: each month ("4月") under the year as the title ("1年目", or "1〜2年目"). Up to a few
  // years: each year ("2年目") over its months. Beyond: the years' numbers, every one or every 2, 5, 10 ... so
  // that at most mostLabels show, under the title "年目"; when not every year is named, each label stands at the
  // start of its year (From == To). Before the first month end, no label under the title "月", so the empty chart
  // still says what runs along it.
  std::string Title;
  std::vector<FinanceTimeLabel> Labels;
};

FinanceTimeAxis TimeAxis(const std::vector<FinancePoint>& points, int mostLabels);

}  // namespace velmora
