// Guards the order of the weekly tick: settlement, month and year roll-over, re-roll, the week's event, the date, and
// the two ends of play.
#include <gtest/gtest.h>

#include "SimulationFixture.h"
#include "core/simulation/ClockTick.h"

using namespace velmora;
using velmora::testing::SimulationFixture;

namespace {

class ClockTickTest : public ::testing::Test, public SimulationFixture {
 protected:
  void SetToday(std::int16_t year, std::int16_t month, std::int16_t week) {
    Building().Today = GameDate{year, month, week};
  }

  // Company 1 open with rooms, so that a re-roll gives it a profit of its own.
  void OpenCompanyOne() {
    Company& c = Entry(1);
    c.Status = CompanyStatus::Open;
    c.Rooms = 1;
    c.RoomCost = 100;
    c.MinRooms = 0;
    c.Expectation = 0;
    c.Profit = 0;
  }
};

TEST_F(ClockTickTest, MonthEndSettlesRollsAndAppliesTheNewWeeksEvent) {
  OpenCompanyOne();
  Entry(1).Profit = 40;
  SetToday(1, 4, 4);
  CalendarAt(1, 5, 1) = EventCode::MotivationBoost;
  const auto settled = ClockTickSettling(session);
  ASSERT_TRUE(settled.has_value());
  // Settled with the profit of April, before the re-roll.
  EXPECT_EQ(settled->Month, 4);
  EXPECT_EQ(settled->Business, 1000 + 40 - 100);
  EXPECT_EQ(Building().Today, (GameDate{1, 5, 1}));
  // The boost re-rolls again after the month's roll: one room earns 100 plus the bonus.
  EXPECT_EQ(Entry(1).Profit, 1100);
  EXPECT_EQ(observer.Calls,
            (std::vector<std::string>{"funds", "funds", "report", "companies", "companies", "message", "date"}));
}

TEST_F(ClockTickTest, DecemberRollsIntoTheNextYear) {
  SetToday(7, 12, 4);
  const auto settled = ClockTickSettling(session);
  ASSERT_TRUE(settled.has_value());
  EXPECT_EQ(settled->Year, 7);
  EXPECT_EQ(settled->Month, 12);
  EXPECT_EQ(Building().Today, (GameDate{8, 1, 1}));
  EXPECT_EQ(Building().Ledger.MonthResults[12], 750);
}

TEST_F(ClockTickTest, WeekInsideAMonthOnlyMovesTheDate) {
  OpenCompanyOne();
  Entry(1).Profit = 40;
  SetToday(3, 6, 2);
  const GameState before = state;
  EXPECT_FALSE(ClockTickSettling(session).has_value());
  GameState expected = before;
  expected.Building.Today.Week = 3;
  EXPECT_EQ(state, expected);
  EXPECT_EQ(observer.Calls, std::vector<std::string>{"date"});
}

TEST_F(ClockTickTest, EmptyAndUnknownCodesChangeNothingButTheDate) {
  for (const int code : {0, 101, 255}) {
    SimulationFixture fresh;
    fresh.state.Building.Today = GameDate{3, 6, 2};
    fresh.CalendarAt(3, 6, 3) = static_cast<EventCode>(code);
    GameState expected = fresh.state;
    expected.Building.Today.Week = 3;
    ClockTick(fresh.session);
    EXPECT_EQ(fresh.state, expected) << code;
    EXPECT_EQ(fresh.observer.Calls, std::vector<std::string>{"date"}) << code;
  }
}

TEST_F(ClockTickTest, AFullYearSettlesTwelveMonthsInOrder) {
  std::vector<int> months;
  for (int i = 0; i < 48; ++i)
    if (auto s = ClockTickSettling(session)) months.push_back(s->Month);
  EXPECT_EQ(months, (std::vector<int>{4, 5, 6, 7, 8, 9, 10, 11, 12, 1, 2, 3}));
  EXPECT_EQ(Building().Today, (GameDate{2, 4, 1}));
  // 12 months of 750 less the annual upkeep of 5000 at the end of March.
  EXPECT_EQ(Building().Funds, 100000 + 12 * 750 - 5000);
  EXPECT_EQ(Building().Ledger.LastYearFunds, Building().Funds);
}

TEST_F(ClockTickTest, LosingStopsTheTickAndEveryLaterOne) {
  SetToday(2, 3, 4);
  Building().Funds = 0;
  const auto settled = ClockTickSettling(session);
  ASSERT_TRUE(settled.has_value());
  EXPECT_TRUE(settled->Lost);
  EXPECT_EQ(observer.Ends, std::vector<GameEnd>{GameEnd::FundsNegative});
  // No roll-over, no re-roll, no date: the game stands at the month end.
  EXPECT_EQ(observer.Calls, (std::vector<std::string>{"funds", "funds", "report", "funds", "gameover"}));
  EXPECT_TRUE(GameHasEnded(state));

  const GameState after = state;
  observer.Clear();
  EXPECT_FALSE(ClockTickSettling(session).has_value());
  EXPECT_EQ(state, after);
  EXPECT_TRUE(observer.Calls.empty());
}

TEST_F(ClockTickTest, PlayEndsAfterDecemberOfYearHundred) {
  SetToday(100, 12, 4);
  CalendarAt(1, 1, 1) = EventCode::BankFailure;  // the calendar is not read past year 100, not even wrapped round
  const auto settled = ClockTickSettling(session);
  ASSERT_TRUE(settled.has_value());
  EXPECT_EQ(settled->Year, 100);
  EXPECT_EQ(settled->Month, 12);
  EXPECT_EQ(Building().Today, (GameDate{101, 1, 1}));
  EXPECT_EQ(Building().Funds, 100750);
  EXPECT_EQ(observer.Ends, std::vector<GameEnd>{GameEnd::CalendarFinished});
  EXPECT_EQ(observer.Calls.back(), "date");
  EXPECT_TRUE(GameHasEnded(state));

  // A finished game, saved and resumed, is never settled again.
  const GameState after = state;
  observer.Clear();
  for (int i = 0; i < 8; ++i) ClockTick(session);
  EXPECT_EQ(state, after);
  EXPECT_TRUE(observer.Calls.empty());
}

TEST_F(ClockTickTest, DateOutsideTheCalendarIsLeftAlone) {
  for (GameDate date : {GameDate{0, 4, 1}, GameDate{1, 0, 1}, GameDate{1, 13, 1}, GameDate{1, 4, 0}}) {
    SimulationFixture fresh;
    fresh.state.Building.Today = date;
    const GameState before = fresh.state;
    ClockTick(fresh.session);
    EXPECT_EQ(fresh.state, before);
  }
}

}  // namespace
