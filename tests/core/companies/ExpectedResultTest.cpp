// Guards the expected monthly result shown before a company is founded or opened: the same formulas as the roll.
#include <gtest/gtest.h>

#include "SessionFixture.h"
#include "core/companies/Business.h"
#include "core/companies/ExpectedResult.h"
#include "core/state/Balance.h"
#include "core/state/ProfitRoll.h"
#include "core/state/RandomSource.h"

using namespace velmora;

TEST(ExpectedResultTest, RunsFromEveryRoomDrawingItsWorstToEveryRoomDrawingItsBest) {
  const struct {
    Company type;
    int rooms, expectation;
    ResultRange range;
  } cases[] = {
      // An office of level 1 in entry 2 (expectation 6): a room earns 61.2 less 0.1 × its draw, against 60.
      {PreparedCompany(1, 1, CompanyKind::Office), 1, 6, {56 - 60, 61 - 60}},
      // A restaurant of level 1: three rooms of 25.6 less 0.3 × the draw each, against 66.
      {PreparedCompany(1, 1, CompanyKind::Restaurant), 3, 6, {3 * 11 - 66, 3 * 25 - 66}},
      // At expectation 100 the cap (rooms × room cost × 1.5) holds the best month.
      {PreparedCompany(1, 1, CompanyKind::Restaurant), 3, 100, {99 - 66, 99 - 66}},
  };
  for (const auto& c : cases) EXPECT_EQ(ExpectedMonthlyResult(c.type, c.rooms, c.expectation), c.range);
  EXPECT_EQ(ExpectedResultText({-33, 9}), "予想月収支 -33万円〜+9万円");
}

TEST(ExpectedResultTest, EveryRollOfTheMonthFallsInsideTheRange) {
  for (const CompanyKind kind : {CompanyKind::Office, CompanyKind::Restaurant, CompanyKind::Hotel}) {
    for (std::uint8_t level = 1; level <= 3; ++level) {
      const Company type = PreparedCompany(level, 4, kind);
      for (const int expectation : {0, 20, 60, 100}) {
        const int rooms = type.MinRooms + expectation % 7;
        const ResultRange range = ExpectedMonthlyResult(type, rooms, expectation);
        RandomSource random(static_cast<std::uint64_t>(expectation) * 31 + level);
        for (int month = 0; month < 50; ++month) {
          const Money profit = RollOpenCompanyProfit(random, rooms, type.RoomCost, type.MinRooms, expectation, 0);
          const auto net = static_cast<Money>(profit - MonthlyRoomCharge(rooms, type.RoomCost));
          EXPECT_GE(net, range.Least);
          EXPECT_LE(net, range.Most);
        }
      }
    }
  }
}

TEST(ExpectedResultTest, AFoundedTypeIsCountedInTheEntryItWillTakeWithItsMinimumRooms) {
  velmora::testing::SessionFixture<> game;  // company 1 waits to be placed: the next company takes entry 2
  const Company office = PreparedCompany(1, 1, CompanyKind::Office);
  EXPECT_EQ(ExpectedResultAtMinimumRooms(game.state, office),
            ExpectedMonthlyResult(office, 1, PlacedExpectation(1, 2)));
  for (int i = FirstPlayerCompany; i <= LastPlayerCompany; ++i)
    game.AddCompany(i, CompanyKind::Office, 1, 1, CompanyStatus::Open);
  EXPECT_EQ(ExpectedResultAtMinimumRooms(game.state, office), std::nullopt);
}
