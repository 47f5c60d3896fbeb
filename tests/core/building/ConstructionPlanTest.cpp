// Guards the construction plan (limits, cost, duration, button states, texts) and starting the work until its
// completion.
#include <gtest/gtest.h>

#include "SimulationFixture.h"
#include "core/actions/ConstructionAction.h"
#include "core/building/ConstructionPlan.h"
#include "core/simulation/ClockTick.h"
#include "core/state/GameHistory.h"

using namespace velmora;
using velmora::testing::SimulationFixture;

namespace {

// PlanFor sets the height and level first because the plan reads them from the state when it is
// built.
class ConstructionPlanTest : public ::testing::Test, public SimulationFixture {
 protected:
  ConstructionPlan PlanFor(std::uint8_t floors, std::uint8_t level) {
    Building().FloorCount = floors;
    Building().BuildingLevel = level;
    return ConstructionPlan(state);
  }
};

// Each row raises the target one floor at a time from one above the present height. The months in
// the text are the weeks divided by 4, rounded down: 5 and 6 weeks give 1, 8 give 2 and 29 give 7.
TEST_F(ConstructionPlanTest, CostAndDurationTable) {
  const struct {
    std::uint8_t floors, level;
    std::int16_t target;
    Money cost;
    std::int16_t weeks;
    const char* costText;
  } rows[] = {
      {5, 1, 6, 6000, 5, "工事費：6000万円\r期間：1ヶ月となります"},
      {5, 1, 10, 50000, 6, "工事費：5億0000万円\r期間：1ヶ月となります"},
      {5, 1, 20, 300000, 8, "工事費：30億0000万円\r期間：2ヶ月となります"},
      {20, 2, 21, 42000, 5, "工事費：4億2000万円\r期間：1ヶ月となります"},
      {60, 3, 100, 12000000, 29, "工事費：1200億0000万円\r期間：7ヶ月となります"},
  };
  for (const auto& row : rows) {
    ConstructionPlan plan = PlanFor(row.floors, row.level);
    while (plan.TargetFloors < row.target) plan.Raise();
    EXPECT_EQ(plan.TargetFloors, row.target);
    EXPECT_EQ(plan.ConstructionCost, row.cost) << row.target;
    EXPECT_EQ(plan.ConstructionWeeks, row.weeks) << row.target;
    EXPECT_EQ(plan.CostText(), row.costText);
  }
}

// The level sets the height the plan may reach: 20, 60 and 100.
TEST_F(ConstructionPlanTest, FloorLimitPerLevel) {
  EXPECT_EQ(PlanFor(5, 1).FloorLimit, 20);
  EXPECT_EQ(PlanFor(5, 2).FloorLimit, 60);
  EXPECT_EQ(PlanFor(5, 3).FloorLimit, 100);
}

// At 19 floors of 20 the only target is 20, so neither step can move it, yet the work can start.
TEST_F(ConstructionPlanTest, OneFloorLeftDisablesBothSteps) {
  const ConstructionPlan plan = PlanFor(19, 1);
  EXPECT_EQ(plan.TargetFloors, 20);
  EXPECT_FALSE(plan.CanRaise());
  EXPECT_FALSE(plan.CanLower());
  EXPECT_TRUE(plan.CanStart());
  EXPECT_EQ(plan.ConstructionCost, 20000);
  EXPECT_EQ(plan.PlanText(), "現在19階建てのビルを\r20階にします");
  EXPECT_EQ(plan.CostText(), "工事費：2億0000万円\r期間：1ヶ月となります");
}

// At the limit there is no cost text and nothing can be pressed. Executing anyway is refused
// without paying or marking the building as under construction.
TEST_F(ConstructionPlanTest, AtTheLimitOnlyTheLimitIsExplained) {
  const ConstructionPlan plan = PlanFor(20, 1);
  EXPECT_TRUE(plan.AtLimit());
  EXPECT_EQ(plan.PlanText(), "現在レベルでは\rこの階数が限度です");
  EXPECT_EQ(plan.CostText(), "");
  EXPECT_FALSE(plan.CanRaise());
  EXPECT_FALSE(plan.CanLower());
  EXPECT_FALSE(plan.CanStart());
  Building().Funds = 1000;
  EXPECT_TRUE(ConstructionAction(plan).Execute(session).has_value());
  EXPECT_EQ(Building().Funds, 1000);
  EXPECT_EQ(Building().UnderConstruction, false);
}

// The target stays between one above the present height (21) and the level's limit (60). A step
// past either end is ignored.
TEST_F(ConstructionPlanTest, RaisingAndLoweringStopAtTheirEnds) {
  ConstructionPlan plan = PlanFor(20, 2);
  EXPECT_EQ(plan.TargetFloors, 21);
  EXPECT_FALSE(plan.CanLower());
  EXPECT_TRUE(plan.CanRaise());
  plan.Lower();  // refused: the target never drops to the present height
  EXPECT_EQ(plan.TargetFloors, 21);
  while (plan.CanRaise()) plan.Raise();
  EXPECT_EQ(plan.TargetFloors, 60);
  plan.Raise();
  EXPECT_EQ(plan.TargetFloors, 60);
  EXPECT_TRUE(plan.CanLower());
  plan.Lower();
  EXPECT_EQ(plan.TargetFloors, 59);
  EXPECT_EQ(plan.PlanText(), "現在20階建てのビルを\r59階にします");
}

// From 1/4/3, five weeks pass through 4/4, 5/1, 5/2 and 5/3 to land on 5/4. That week's calendar
// entry holds the completion to 6 floors.
TEST_F(ConstructionPlanTest, StartingSchedulesMarksAndPays) {
  Building().Today = GameDate{1, 4, 3};
  Building().Funds = 1000;
  const ConstructionPlan plan(state);  // 5 floors, level 1: one floor more, 5 weeks, 6000
  observer.Clear();
  EXPECT_FALSE(ConstructionAction(plan).Execute(session).has_value());
  EXPECT_EQ(CalendarAt(1, 5, 4), CompletionEvent(6));
  EXPECT_EQ(Building().UnderConstruction, true);
  EXPECT_EQ(Building().Funds, -5000);  // the funds are not compared with the cost
  // Starting notifies only the funds. The floors change at completion.
  EXPECT_EQ(observer.Calls, std::vector<std::string>{"funds"});
  EXPECT_EQ(Building().FloorCount, 5);  // nothing is built yet
  ASSERT_EQ(session.History.Entries.size(), 1U);
  EXPECT_EQ(HistoryLine(session.History.Entries[0]),
            "1年目 4月 3週  ビルの工事を始めました（6階建てへ、完成予定 1年目 5月 4週）  -6000万円  資金 -5000万円");
}

TEST_F(ConstructionPlanTest, ThePlanShowsTheUpkeepItAddsAndTheOutlookAfterIt) {
  Building().Today = GameDate{1, 4, 1};
  ConstructionPlan plan(state);  // 5 floors, level 1
  for (int i = 0; i < 4; ++i) plan.Raise();
  ASSERT_EQ(plan.TargetFloors, 10);
  // Five added floors give 250 a month and 5000 at the year's end, that is 50 and 1000 per floor.
  EXPECT_EQ(plan.AddedUpkeepText(), "維持費 毎月+250万円 年度末+5000万円");
  // 50000 now, ten floors from the sixth week (May, week 2): April 750, then eleven months of 500, and 10000.
  ASSERT_EQ(plan.ConstructionCost, 50000);
  ASSERT_EQ(plan.ConstructionWeeks, 6);
  EXPECT_EQ(ConstructionAction(plan).Query(session).OutlookAfter, 100000 - 50000 + 750 + 11 * 500 - 10000);
  Building().FloorCount = 20;
  // At the level's limit the plan adds no floors, so no upkeep text is shown.
  EXPECT_EQ(ConstructionPlan(state).AddedUpkeepText(), "");  // at the limit nothing is planned
}

// Work already under way refuses a new start, and the record stays equal.
TEST_F(ConstructionPlanTest, StartingIsRefusedWhileBuildingOrWithAStalePlan) {
  const ConstructionPlan plan(state);
  Building().UnderConstruction = true;
  GameState before = state;
  EXPECT_EQ(ConstructionAction(plan).Execute(session), std::optional<std::string>("現在工事中です"));
  EXPECT_EQ(state, before);

  // A plan opened before the building grew would otherwise lower the floor count at completion.
  Building().UnderConstruction = false;
  Building().FloorCount = 6;
  before = state;
  // The plan still targets 6 floors while the building now has 6, so the start is refused.
  EXPECT_TRUE(ConstructionAction(plan).Execute(session).has_value());
  EXPECT_EQ(state, before);
}

// From 1/4/3 the first four ticks leave 5 floors. The fifth tick reaches 1/5/4 and completes the
// work with its message.
TEST_F(ConstructionPlanTest, CompletionArrivesWithTheTickOfItsWeek) {
  Building().Today = GameDate{1, 4, 3};
  ConstructionPlan plan(state);
  plan.Raise();  // 7 floors: 2 floor-levels, 5 weeks
  ASSERT_FALSE(ConstructionAction(plan).Execute(session).has_value());
  for (int i = 0; i < 4; ++i) ClockTick(session);
  EXPECT_EQ(Building().FloorCount, 5);
  EXPECT_EQ(Building().UnderConstruction, true);
  observer.Clear();
  ClockTick(session);
  EXPECT_EQ(Building().Today, (GameDate{1, 5, 4}));
  EXPECT_EQ(Building().FloorCount, 7);
  EXPECT_EQ(Building().UnderConstruction, false);
  EXPECT_EQ(observer.Messages, std::vector<std::string>{"ビルが7階建てになりました"});
}

// Five weeks from 100/11/3 end on 100/12/4, the last week. From 100/11/4 the work would end a week
// later, so it is refused. From 99/12/4 it ends early in year 100.
TEST_F(ConstructionPlanTest, WorkThatWouldEndAfterTheLastWeekIsRefusedBeforePaying) {
  // 5 floors at level 1, one more: 5 weeks. The last week the clock reaches is 100年目12月4週.
  const struct {
    GameDate today;
    bool starts;
  } rows[] = {
      {{100, 11, 3}, true},   // completes in the last week itself
      {{100, 11, 4}, false},  // would complete a week after it
      {{100, 12, 4}, false},
      {{99, 12, 4}, true},
  };
  for (const auto& row : rows) {
    Building().Today = row.today;
    Building().UnderConstruction = false;
    Building().Funds = 10000;
    // The calendar is reset so that a completion scheduled by an earlier row does not carry into
    // this one.
    state.EventCalendar = EventCalendarTable{};
    const ConstructionPlan plan(state);
    const GameState before = state;
    const auto refusal = ConstructionAction(plan).Execute(session);
    EXPECT_EQ(!refusal.has_value(), row.starts) << row.today.Year << "/" << row.today.Month << "/" << row.today.Week;
    if (refusal) {
      EXPECT_EQ(*refusal, "この工事は100年目12月4週までに\r終わらないため行えません");
      EXPECT_EQ(state, before);  // nothing paid, nothing scheduled, no work under way
    }
  }
  // The last accepted one really completes in the last week.
  Building().Today = GameDate{100, 11, 3};
  Building().UnderConstruction = false;
  ASSERT_FALSE(ConstructionAction(ConstructionPlan(state)).Execute(session).has_value());
  // The five ticks reach exactly the last week, and the sixth floor is completed there.
  for (int i = 0; i < 5; ++i) ClockTick(session);
  EXPECT_EQ(Building().Today, (GameDate{100, 12, 4}));
  EXPECT_EQ(Building().FloorCount, 6);
}

}  // namespace
