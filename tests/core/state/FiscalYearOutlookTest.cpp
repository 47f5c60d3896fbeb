// Guards the outlook for the coming end of March and the question asked before spending.
#include <gtest/gtest.h>

#include <optional>

#include "SimulationFixture.h"
#include "core/state/FiscalYearOutlook.h"

using namespace velmora;
using velmora::testing::SimulationFixture;

// A new game's month brings 750 (the lobby's 1000 less 250 for five floors); the annual upkeep is 5000.
TEST(FiscalYearOutlookTest, CountsTheMonthEndsLeftUntilMarchAndTheAnnualUpkeep) {
  const struct {
    GameDate today;
    std::optional<Money> outlook;
  } cases[] = {
      {{1, 4, 1}, 100000 + 12 * 750 - 5000},  // April: twelve month ends to come
      {{1, 4, 4}, 100000 + 12 * 750 - 5000},  // April's own month end is still ahead in week 4
      {{1, 12, 2}, 100000 + 4 * 750 - 5000}, {{2, 3, 4}, 100000 + 750 - 5000},
      {{2, 2, 5}, 100000 + 750 - 5000},       // February being settled: only March is left
      {{2, 3, 5}, 100000 + 12 * 750 - 5000},  // March being settled: the next fiscal year
      {{100, 3, 1}, 100000 + 750 - 5000},     // the last March of the calendar
      {{100, 4, 1}, std::nullopt},            // no March comes after it
      {{100, 3, 5}, std::nullopt},
  };
  for (const auto& c : cases) {
    SimulationFixture game;
    game.Building().Today = c.today;
    EXPECT_EQ(FiscalYearOutlook(game.state), c.outlook) << c.today.Year << "/" << c.today.Month << "/" << c.today.Week;
  }
}

TEST(FiscalYearOutlookTest, FloorsUnderConstructionCountFromTheWeekTheyComplete) {
  SimulationFixture game;
  game.Building().Today = {1, 4, 1};
  // Ten floors from May, week 2: April costs 250, May to March 500 each, and March's annual upkeep is 10000.
  game.CalendarAt(1, 5, 2) = CompletionEvent(10);
  EXPECT_EQ(FiscalYearOutlook(game.state), 100000 + 750 + 11 * 500 - 10000);
  // A completion after March does not count.
  game.CalendarAt(1, 5, 2) = EventCode::None;
  game.CalendarAt(2, 4, 1) = CompletionEvent(10);
  EXPECT_EQ(FiscalYearOutlook(game.state), 100000 + 12 * 750 - 5000);
}

TEST(FiscalYearOutlookTest, APlannedChangeIsCountedAsTheGameWouldCarryItOut) {
  SimulationFixture game;
  game.Building().Today = {1, 4, 1};
  // Six floors in five weeks (May, week 2) for 6000; and a company that would add 100 a month.
  const PlannedChange construction{6000, 0, 6, 5, {}};
  EXPECT_EQ(FiscalYearOutlook(game.state, construction), 100000 - 6000 + 750 + 11 * (1000 - 300) - 6000);
  const PlannedChange company{792, 100, 0, 0, {}};
  EXPECT_EQ(FiscalYearOutlook(game.state, company), 100000 - 792 + 12 * 850 - 5000);
}

TEST(FiscalYearOutlookTest, SpendingIsQuestionedOnlyWhenItLeavesTheOutlookOrTheFundsNegative) {
  SimulationFixture game;
  game.Building().Today = {1, 4, 1};
  const Money outlook = 100000 + 12 * 750 - 5000;
  // Spending all the funds leaves the outlook at 4000 and the funds at 0: nothing to ask.
  EXPECT_EQ(SpendingQuestion(game.state, {100000, 0, 0, 0, {}}), std::nullopt);
  EXPECT_EQ(SpendingQuestion(game.state, {100001, 0, 0, 0, {}}), "この支出で資金が-1万円になります。実行しますか？");
  // A negative outlook is what the player is told first.
  EXPECT_EQ(SpendingQuestion(game.state, {outlook + 27000, 0, 0, 0, {}}),
            "この支出で3月末の見込みが-2億7000万円になります。実行しますか？");
  // An outlook that only the company's worst months would keep above zero is not questioned.
  EXPECT_EQ(SpendingQuestion(game.state, {1000, -300, 0, 0, {}}), std::nullopt);
  // Without a coming March (year 100 from April) only the funds are looked at.
  game.Building().Today = {100, 5, 1};
  EXPECT_EQ(SpendingQuestion(game.state, {100000, 0, 0, 0, {}}), std::nullopt);
  EXPECT_EQ(SpendingQuestion(game.state, {100001, 0, 0, 0, {}}), "この支出で資金が-1万円になります。実行しますか？");
  EXPECT_EQ(OutlookText(-1), "3月末の見込み -1万円");
}
