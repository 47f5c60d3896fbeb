// Guards the month-end settlement: its figures, the report texts line by line, the fiscal-year end and the 32-bit
// limits.
#include <gtest/gtest.h>

#include <limits>

#include "SimulationFixture.h"
#include "core/simulation/MonthlySettlement.h"

using namespace velmora;
using velmora::testing::LinesOf;
using velmora::testing::SimulationFixture;

namespace {

class MonthlySettlementTest : public ::testing::Test, public SimulationFixture {
 protected:
  // The tick calls the settlement with week 5 and the month just ended.
  MonthSettlement SettleAt(std::int16_t year, std::int16_t month) {
    Building().Today = GameDate{year, month, 5};
    return SettleMonth(session);
  }
};

TEST_F(MonthlySettlementTest, FirstMonthOfANewGameWithoutRooms) {
  const MonthSettlement s = SettleAt(1, 4);
  EXPECT_EQ(s.Business, 1000);  // the lobby's profit alone
  EXPECT_EQ(s.Upkeep, 250);
  EXPECT_EQ(s.Net, 750);
  EXPECT_EQ(s.FundsAfter, 100750);
  EXPECT_FALSE(s.Lost);
  EXPECT_EQ(Building().Funds, 100750);
  EXPECT_EQ(Building().Ledger.MonthResults[4], 750);

  const std::vector<std::string> expected = {"先月の業績",
                                             "",
                                             "  利益  ",
                                             "1000万円",
                                             " 維持費 ",
                                             "250万円",
                                             "  支出  ",
                                             "750万円",
                                             "",
                                             "先月比",
                                             "+750万円",
                                             "",
                                             "",
                                             "今年の業績",
                                             "",
                                             " 年間支出 ",
                                             "+750万円",
                                             " 昨年資産 ",
                                             "10億0000万円",
                                             " 現在資産 ",
                                             "10億0750万円",
                                             " 推定年間維持費 5000万円"};
  EXPECT_EQ(LinesOf(Building().Ledger.YearReport), expected);
  // The month report is the first eleven lines, ending with a carriage return.
  EXPECT_EQ(Building().Ledger.YearReport.rfind(Building().Ledger.MonthReport, 0), 0U);
  EXPECT_EQ(LinesOf(Building().Ledger.MonthReport).size(), 12U);
  EXPECT_EQ(observer.Reports, std::vector<std::string>{Building().Ledger.YearReport});
  EXPECT_EQ(observer.Calls, (std::vector<std::string>{"funds", "funds", "report"}));
}

TEST_F(MonthlySettlementTest, ComparisonSignFollowsThePreviousMonth) {
  const struct {
    std::int16_t month;
    int previousIndex;
    Money previous;
    const char* line11;
  } cases[] = {
      {4, 3, 750, "0万円"},       // equal results show no sign
      {4, 3, 1000, "-250万円"},   // worse
      {4, 3, -250, "+1000万円"},  // better
      {1, 12, 700, "+50万円"},    // January compares with December
      {1, 12, 750, "0万円"},
  };
  for (const auto& c : cases) {
    SimulationFixture fresh;
    fresh.state.Building.Ledger.MonthResults[static_cast<std::size_t>(c.previousIndex)] = c.previous;
    fresh.state.Building.Today = GameDate{2, c.month, 5};
    SettleMonth(fresh.session);
    EXPECT_EQ(LinesOf(fresh.state.Building.Ledger.YearReport)[10], c.line11) << c.month << " after " << c.previous;
  }
}

TEST_F(MonthlySettlementTest, YearSignAndNegativeAmounts) {
  Building().Ledger.LastYearFunds = 200000;
  Building().Funds = 100000;
  Entry(26).Profit = 0;
  SettleAt(1, 6);
  const auto lines = LinesOf(Building().Ledger.YearReport);
  EXPECT_EQ(lines[3], "0万円");
  EXPECT_EQ(lines[7], "-250万円");
  EXPECT_EQ(lines[16], "-10億0250万円");
  EXPECT_EQ(lines[20], "9億9750万円");
}

TEST_F(MonthlySettlementTest, EveryEntryCountsWhateverItsStatus) {
  Company& closed = Entry(1);
  closed.Status = CompanyStatus::Closed;
  closed.Rooms = 10;
  closed.RoomCost = 30;
  closed.Profit = 0;
  Company& open = Entry(2);
  open.Kind = CompanyKind::Office;
  open.Status = CompanyStatus::Open;
  open.Rooms = 2;
  open.RoomCost = 100;
  open.Profit = 450;
  const MonthSettlement s = SettleAt(1, 5);
  EXPECT_EQ(s.Business, 1000 - 300 + 450 - 200);
}

TEST_F(MonthlySettlementTest, UpkeepGrowsWithFloorsAndLevel) {
  Building().FloorCount = 60;
  Building().BuildingLevel = 3;
  const MonthSettlement s = SettleAt(1, 5);
  EXPECT_EQ(s.Upkeep, 9000);
  EXPECT_EQ(LinesOf(Building().Ledger.YearReport)[21], " 推定年間維持費 18億0000万円");
}

TEST_F(MonthlySettlementTest, FiscalYearEndPaysAfterTheYearReport) {
  Building().Funds = 20000;
  Building().Ledger.LastYearFunds = 10000;
  const MonthSettlement s = SettleAt(2, 3);
  const auto lines = LinesOf(Building().Ledger.YearReport);
  // Lines 17 to 21 show the funds after the month's result but before the annual upkeep.
  EXPECT_EQ(lines[16], "+1億0750万円");
  EXPECT_EQ(lines[18], "1億0000万円");
  EXPECT_EQ(lines[20], "2億0750万円");
  EXPECT_EQ(lines[21], " 推定年間維持費 5000万円");
  EXPECT_EQ(Building().Funds, 15750);
  EXPECT_EQ(s.FundsAfter, 15750);
  EXPECT_EQ(Building().Ledger.LastYearFunds, 15750);
  EXPECT_FALSE(s.Lost);
  EXPECT_EQ(observer.Calls, (std::vector<std::string>{"funds", "funds", "report", "funds"}));
}

TEST_F(MonthlySettlementTest, GameIsLostOnlyOnNegativeFundsAtTheFiscalYearEnd) {
  const struct {
    std::int16_t month;
    Money fundsBefore;  // chosen so that the funds end at the value below
    Money fundsAfter;
    bool lost;
  } cases[] = {
      {3, 4249, -1, true},   // 4249 + 750 - 5000
      {3, 4250, 0, false},   // zero is not negative
      {4, -751, -1, false},  // any other month goes on
      {2, -100000, -99250, false},
  };
  for (const auto& c : cases) {
    SimulationFixture fresh;
    fresh.state.Building.Funds = c.fundsBefore;
    fresh.state.Building.Today = GameDate{2, c.month, 5};
    const MonthSettlement s = SettleMonth(fresh.session);
    EXPECT_EQ(s.FundsAfter, c.fundsAfter) << c.month;
    EXPECT_EQ(s.Lost, c.lost) << c.month;
    EXPECT_EQ(fresh.observer.Ends.size(), c.lost ? 1U : 0U) << c.month;
    if (c.lost) {
      EXPECT_EQ(fresh.observer.Ends[0], GameEnd::FundsNegative);
    }
  }
}

TEST_F(MonthlySettlementTest, SumsAndFundsStopAtThe32BitLimits) {
  constexpr Money Max = std::numeric_limits<Money>::max();
  constexpr Money Min = std::numeric_limits<Money>::min();
  // Every player company earns the most a month can hold: the sum is far beyond 32 bits.
  for (int i = 1; i <= 25; ++i) Entry(i).Profit = Max;
  Building().Funds = Max - 10;
  Building().Ledger.MonthResults[4] = Min;
  MonthSettlement s = SettleAt(1, 5);
  EXPECT_EQ(s.Business, Max);
  EXPECT_EQ(s.Net, Max - 250);
  EXPECT_EQ(Building().Funds, Max - 250);  // stopped at the limit, then the upkeep was paid
  EXPECT_EQ(LinesOf(Building().Ledger.YearReport)[10], "+9兆9999億円");

  // Room charges that no 32-bit sum can hold take the business result to the lower limit.
  for (int i = 1; i <= 25; ++i) {
    Entry(i).Profit = Min;
    Entry(i).Rooms = 255;
    Entry(i).RoomCost = Max;
  }
  Building().Funds = Min + 5;
  s = SettleAt(1, 6);
  EXPECT_EQ(s.Business, Min);
  EXPECT_EQ(s.Net, Min);
  EXPECT_EQ(Building().Funds, Min);
}

}  // namespace
