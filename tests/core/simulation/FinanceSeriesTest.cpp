// Guards the figures the chart takes from the history: one point per month end, and round money ticks.
#include <gtest/gtest.h>

#include <vector>

#include "HistoryEntryMaker.h"
#include "core/simulation/FinanceSeries.h"
#include "core/state/GameHistory.h"

using namespace velmora;
using velmora::testing::MakeHistoryEntry;

TEST(FinanceSeriesTest, OnePointPerMonthEndWithTheFundsAfterTheAnnualUpkeep) {
  GameHistory history;
  history.Entries = {MakeHistoryEntry(HistoryKind::MonthEnd, {1, 2, 5}, "", -300, 0, 4700),
                     MakeHistoryEntry(HistoryKind::Warning, {1, 2, 5}, "w", 0, 0, 0),
                     MakeHistoryEntry(HistoryKind::Event, {1, 3, 1}, "e", 0, 0, 0),
                     MakeHistoryEntry(HistoryKind::MonthEnd, {1, 3, 5}, "", 200, 0, 4900),
                     MakeHistoryEntry(HistoryKind::FiscalYearEnd, {1, 3, 5}, "", 0, 5000, -100)};
  // Only MonthEnd entries become points. The FiscalYearEnd on the same date then sets that month's
  // funds to its own -100, sets the flag, and records the 5000 upkeep, while the warning and the
  // event add nothing.
  const std::vector<FinancePoint> points = FinanceSeries(history);
  ASSERT_EQ(points.size(), 2U);
  EXPECT_EQ(points[0], (FinancePoint{1, 2, -300, 4700, false, 0}));
  EXPECT_EQ(points[1], (FinancePoint{1, 3, 200, -100, true, 5000}));
  // The label joins the year with 年目 and the month with 月.
  EXPECT_EQ(FinanceMonthLabel(points[1]), "1年目3月");
}

TEST(FinanceSeriesTest, MoneyTicksAreRoundAndCoverEveryValueAndZero) {
  const struct {
    std::vector<Money> values;
    std::vector<Money> ticks;
  } cases[] = {
      {{-300, 4700}, {-1000, 0, 1000, 2000, 3000, 4000, 5000}},
      {{100750, 100}, {0, 50000, 100000, 150000}},
      {{0}, {0, 1}},
      {{}, {0, 1}},
      {{-7, -3}, {-8, -6, -4, -2, 0}},
  };
  // Ticks step evenly from a round value at or below the smallest value up to one at or above the
  // largest, always including zero. For example, {-7, -3} gives a step of 2 from -8 to 0, and
  // empty or all-zero input gives {0, 1}.
  for (const auto& c : cases) EXPECT_EQ(FinanceMoneyTicks(c.values), c.ticks) << c.values.size();
}

TEST(FinanceSeriesTest, ADisasterMarksTheMonthItStruckIn) {
  GameHistory history;
  history.Entries = {
      MakeHistoryEntry(HistoryKind::Event, {1, 4, 2}, "地震です！資金が半分になってしまいました…", 0, 0, 2500, -2500,
                       DisasterKind::Earthquake),
      MakeHistoryEntry(HistoryKind::MonthEnd, {1, 4, 5}, "", 100, 0, 2600),
      MakeHistoryEntry(HistoryKind::Event, {1, 5, 1}, "社員がやる気満々で仕事がはかどり利益アップ！", 0, 0, 2600, 0),
      MakeHistoryEntry(HistoryKind::MonthEnd, {1, 5, 5}, "", 100, 0, 2700)};
  // The earthquake in week 2 of April marks April's point. May's event records no disaster, so May
  // stays unmarked.
  const std::vector<FinancePoint> points = FinanceSeries(history);
  ASSERT_EQ(points.size(), 2U);
  EXPECT_TRUE(points[0].Disaster);
  EXPECT_FALSE(points[1].Disaster);
}
