// Guards the finance chart's axes: the money axes meet at zero and cover what they must, one extreme month is cut
// rather than flattening the others, and the time axis names months, years or every few years as the span grows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/simulation/FinanceChartScales.h"
#include "core/simulation/FinanceSeries.h"

using namespace velmora;

namespace {

// Month ends from April of year 1, one per result, the funds given alike.
std::vector<FinancePoint> Months(const std::vector<Money>& results, const std::vector<Money>& funds) {
  std::vector<FinancePoint> points;
  std::int16_t year = 1;
  std::int16_t month = 4;
  for (std::size_t i = 0; i < std::max(results.size(), funds.size()); ++i) {
    FinancePoint p;
    p.Year = year;
    p.Month = month;
    p.Result = i < results.size() ? results[i] : 0;
    p.Funds = i < funds.size() ? funds[i] : 0;
    points.push_back(p);
    if (month == 3) ++year;
    month = static_cast<std::int16_t>(month % 12 + 1);
  }
  return points;
}

std::vector<FinancePoint> MonthCount(std::size_t count) { return Months(std::vector<Money>(count, 0), {}); }

std::ptrdiff_t ZeroAt(const std::vector<std::int64_t>& ticks) {
  return std::find(ticks.begin(), ticks.end(), 0) - ticks.begin();
}

}  // namespace

TEST(FinanceChartScalesTest, TheTwoMoneyAxesShareTheirZero) {
  const struct {
    std::vector<Money> results;
    std::vector<Money> funds;
  } cases[] = {
      {{-300, 200, 150}, {5000, 4700, 4900}},         // funds above zero, results both ways
      {{100, 120}, {-3000, 20000}},                   // funds both ways, results above
      {{-50, -70}, {100'000, 90'000}},                // results below, funds above
      {{0, 0}, {0, 0}},                               // nothing yet
      {{-2000, 1000, 500}, {-500'000, -400'000, 3}},  // deep debt
  };
  for (const auto& c : cases) {
    const std::vector<FinancePoint> points = Months(c.results, c.funds);
    const FinanceMoneyScales scales = MoneyScales(points);
    ASSERT_EQ(scales.FundsTicks.size(), scales.ResultTicks.size());
    EXPECT_EQ(ZeroAt(scales.FundsTicks), ZeroAt(scales.ResultTicks));
    ASSERT_LT(ZeroAt(scales.FundsTicks), static_cast<std::ptrdiff_t>(scales.FundsTicks.size()));
    for (const FinancePoint& p : points) {
      EXPECT_LE(scales.FundsTicks.front(), p.Funds);
      EXPECT_GE(scales.FundsTicks.back(), p.Funds);
      EXPECT_LE(scales.ResultTicks.front(), p.Result);
      EXPECT_GE(scales.ResultTicks.back(), p.Result);
    }
    EXPECT_TRUE(scales.CutResults.empty());
  }
}

TEST(FinanceChartScalesTest, OneExtremeMonthIsCutAndTheOthersKeepTheirScale) {
  std::vector<Money> results(24, 300);
  results[5] = -250;
  results[9] = -60'000;  // a month forty times the others
  const FinanceMoneyScales scales = MoneyScales(Months(results, std::vector<Money>(24, 5000)));
  EXPECT_EQ(scales.CutResults, std::vector<std::size_t>{9});
  EXPECT_LE(scales.ResultTicks.back(), 1000);
  EXPECT_GE(scales.ResultTicks.front(), -1000);

  const struct {
    std::vector<Money> results;
    std::int64_t reach;
  } cases[] = {
      {{}, 0},
      {{0, 0, 0}, 0},
      {{100, -120, 90, 110}, 120},          // nothing stands out
      {{100, 100, 100, 10'000}, 100},       // one month dwarfs the rest
      {{0, 0, 0, 500}, 500},                // a quiet game's first result is not cut
      {{100, 200, 300, 400, -1500}, 1500},  // within four times the three-quarter mark
      {{100, 200, 300, 400, -1700}, 400},   // beyond it
  };
  for (const auto& c : cases) EXPECT_EQ(ResultAxisReach(c.results), c.reach) << c.results.size();
}

TEST(FinanceChartScalesTest, TheTimeAxisNamesMonthsYearsOrEveryFewYears) {
  const auto texts = [](const FinanceTimeAxis& axis) {
    std::vector<std::string> all;
    for (const FinanceTimeLabel& label : axis.Labels) all.push_back(label.Text);
    return all;
  };
  EXPECT_TRUE(TimeAxis({}, 10).Labels.empty());
  EXPECT_EQ(TimeAxis({}, 10).Title, "月");  // an empty chart still names its axis

  const FinanceTimeAxis months = TimeAxis(MonthCount(3), 10);
  EXPECT_EQ(months.Title, "1年目");
  EXPECT_EQ(months.Labels, (std::vector<FinanceTimeLabel>{{"4月", -0.5, 0.5}, {"5月", 0.5, 1.5}, {"6月", 1.5, 2.5}}));
  EXPECT_EQ(TimeAxis(MonthCount(12), 10).Labels.back().Text, "3月");

  // Two years: each year over its twelve months.
  const FinanceTimeAxis twoYears = TimeAxis(MonthCount(24), 10);
  EXPECT_EQ(twoYears.Title, "");
  EXPECT_EQ(twoYears.Labels, (std::vector<FinanceTimeLabel>{{"1年目", -0.5, 11.5}, {"2年目", 11.5, 23.5}}));
  EXPECT_EQ(texts(TimeAxis(MonthCount(13), 10)), (std::vector<std::string>{"1年目", "2年目"}));

  // Twenty years: the numbers of all of them where twenty fit, of every fifth where only eight do.
  const FinanceTimeAxis twenty = TimeAxis(MonthCount(240), 20);
  EXPECT_EQ(twenty.Title, "年目");
  ASSERT_EQ(twenty.Labels.size(), 20U);
  EXPECT_EQ(twenty.Labels[19], (FinanceTimeLabel{"20", 227.5, 239.5}));
  const FinanceTimeAxis fifths = TimeAxis(MonthCount(240), 8);
  EXPECT_EQ(texts(fifths), (std::vector<std::string>{"5", "10", "15", "20"}));
  EXPECT_EQ(fifths.Labels[0], (FinanceTimeLabel{"5", 47.5, 47.5}));  // at the start of year 5
  EXPECT_EQ(texts(TimeAxis(MonthCount(240), 10)),
            (std::vector<std::string>{"2", "4", "6", "8", "10", "12", "14", "16", "18", "20"}));
}
