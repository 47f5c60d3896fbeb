// The finance chart's axes: the two money axes aligned at zero, the results cut when one month dwarfs the rest,
// and the time axis's labels.
#include "core/simulation/FinanceChartScales.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "core/language/Translation.h"
#include "core/state/MonthName.h"

namespace velmora {

namespace {

// A result more than this many times the three-quarter mark of all results' sizes is cut.
constexpr std::int64_t OutlierFactor = 4;
constexpr std::size_t QuarterCount = 4;
// Up to this many years name their years in full.
constexpr std::size_t FewYears = 4;
// The steps, in years, between the named years when not every year can be named.
constexpr int EveryYear = 1;
constexpr int YearSteps[] = {EveryYear, 2, 5, 10, 20, 50, 100};
// The axis names at least one year, however narrow.
constexpr int FewestLabels = 1;
// The step between ticks is the distance from the first to the second.
constexpr std::size_t SecondTick = 1;

struct TickCounts {
  std::int64_t Step = 0;   // between neighbouring ticks, from the ticks
  std::int64_t Below = 0;  // ticks below zero
  std::int64_t Above = 0;  // ticks above zero
};

TickCounts CountTicks(const std::vector<Money>& values) {
  const std::vector<Money> ticks = FinanceMoneyTicks(values);
  TickCounts counts;
  counts.Step = ticks[SecondTick] - ticks[0];
  counts.Below = std::count_if(ticks.begin(), ticks.end(), [](Money t) { return t < 0; });
  counts.Above = std::count_if(ticks.begin(), ticks.end(), [](Money t) { return t > 0; });
  return counts;
}

std::vector<std::int64_t> Ticks(const TickCounts& counts, std::int64_t below, std::int64_t above) {
  std::vector<std::int64_t> ticks;
  for (std::int64_t i = -below; i <= above; ++i) ticks.push_back(i * counts.Step);
  return ticks;
}

struct YearRun {
  std::int16_t Year = 0;
  std::size_t First = 0;
  std::size_t Last = 0;
};

std::vector<YearRun> YearRuns(const std::vector<FinancePoint>& points) {
  std::vector<YearRun> runs;
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (runs.empty() || runs.back().Year != points[i].Year)
      runs.push_back(YearRun{points[i].Year, i, i});
    else
      runs.back().Last = i;
  }
  return runs;
}

// A point's slot on the time axis reaches half a step to each side of it.
constexpr double HalfStep = 0.5;

double Before(std::size_t index) { return static_cast<double>(index) - HalfStep; }
double After(std::size_t index) { return static_cast<double>(index) + HalfStep; }

}  // namespace

std::int64_t ResultAxisReach(const std::vector<Money>& results) {
  std::vector<std::int64_t> sizes;
  sizes.reserve(results.size());
  for (const Money r : results) sizes.push_back(std::llabs(r));
  if (sizes.empty()) return 0;
  std::sort(sizes.begin(), sizes.end());
  const std::int64_t mark = sizes[(sizes.size() - 1) * (QuarterCount - 1) / QuarterCount];
  if (mark == 0) return sizes.back();
  std::int64_t reach = 0;
  for (const std::int64_t s : sizes)
    if (s <= OutlierFactor * mark) reach = s;
  return reach;
}

FinanceMoneyScales MoneyScales(const std::vector<FinancePoint>& points) {
  FinanceMoneyScales scales;
  const std::vector<Money> funds = FundsOf(points);
  // The result axis is scaled to the results that are not cut, so that one extreme month leaves the others
  // readable; the cut ones are marked at its end.
  const std::vector<Money> allResults = ResultsOf(points);
  const std::int64_t reach = ResultAxisReach(allResults);
  std::vector<Money> results;
  std::copy_if(allResults.begin(), allResults.end(), std::back_inserter(results),
               [reach](Money r) { return std::llabs(r) <= reach; });

  const TickCounts fundCounts = CountTicks(funds);
  const TickCounts resultCounts = CountTicks(results);
  const std::int64_t below = std::max(fundCounts.Below, resultCounts.Below);
  const std::int64_t above = std::max(fundCounts.Above, resultCounts.Above);
  scales.FundsTicks = Ticks(fundCounts, below, above);
  scales.ResultTicks = Ticks(resultCounts, below, above);
  for (std::size_t i = 0; i < points.size(); ++i)
    if (points[i].Result > scales.ResultTicks.back() || points[i].Result < scales.ResultTicks.front())
      scales.CutResults.push_back(i);
  return scales;
}

FinanceTimeAxis TimeAxis(const std::vector<FinancePoint>& points, int mostLabels) {
  FinanceTimeAxis axis;
  const std::vector<YearRun> runs = YearRuns(points);
  if (runs.empty()) {
    axis.Title = Tr("月");
    return axis;
  }
  const std::string first = std::to_string(runs.front().Year);
  const std::string last = std::to_string(runs.back().Year);
  if (points.size() <= static_cast<std::size_t>(MonthsPerYear)) {
    axis.Title = first == last ? Tr("{year}年目", {{"year", first}})
                               : Tr("{first}〜{last}年目", {{"first", first}, {"last", last}});
    for (std::size_t i = 0; i < points.size(); ++i)
      axis.Labels.push_back({ShortMonthName(points[i].Month), Before(i), After(i)});
    return axis;
  }
  if (runs.size() <= FewYears) {
    for (const YearRun& run : runs)
      axis.Labels.push_back(
          {Tr("{year}年目", {{"year", std::to_string(run.Year)}}), Before(run.First), After(run.Last)});
    return axis;
  }
  axis.Title = Tr("年目");
  int step = *std::rbegin(YearSteps);
  for (const int candidate : YearSteps) {
    if (static_cast<int>(runs.size()) <= candidate * std::max(mostLabels, FewestLabels)) {
      step = candidate;
      break;
    }
  }
  for (const YearRun& run : runs) {
    if (step == EveryYear)
      axis.Labels.push_back({std::to_string(run.Year), Before(run.First), After(run.Last)});
    else if (run.Year % step == 0)
      axis.Labels.push_back({std::to_string(run.Year), Before(run.First), Before(run.First)});
  }
  return axis;
}

}  // namespace velmora
