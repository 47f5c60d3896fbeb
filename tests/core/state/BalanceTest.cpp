// Guards the money formulas every part of the game shares: opening cost, net result, upkeep, the calendar.
#include <gtest/gtest.h>

#include <limits>

#include "core/state/Balance.h"

using namespace velmora;

namespace {

// Max and Min are the bounds of Money, so the cases built on them show that each formula stops at
// the bound instead of wrapping round.
constexpr Money Max = std::numeric_limits<Money>::max();
constexpr Money Min = std::numeric_limits<Money>::min();

TEST(Balance, OpeningCostIsTwelveMonthsOfTheRoomsAndStopsAtTheLimit) {
  const struct {
    int rooms;
    Money roomCost;
    Money expected;
  } cases[] = {{0, 22, 0}, {3, 22, 792}, {2, 100, 2400}, {255, Max, Max}, {255, Min, Min}};
  for (const auto& c : cases) EXPECT_EQ(OpeningCost(c.rooms, c.roomCost), c.expected) << c.rooms << " × " << c.roomCost;
}

TEST(Balance, NetResultIsProfitLessTheRoomsAndStopsAtTheLimit) {
  const struct {
    Money profit;
    std::uint8_t rooms;
    Money roomCost;
    Money expected;
  } cases[] = {{100, 3, 22, 34}, {0, 2, 100, -200}, {Min, 1, 1, Min}, {0, 255, Max, Min}, {Max, 0, 5, Max}};
  for (const auto& c : cases) {
    Company company;
    company.Profit = c.profit;
    company.Rooms = c.rooms;
    company.RoomCost = c.roomCost;
    EXPECT_EQ(NetResult(company), c.expected) << c.profit << " - " << int{c.rooms} << " × " << c.roomCost;
  }
}

TEST(Balance, UpkeepGrowsWithFloorsAndLevel) {
  const struct {
    std::uint8_t floors;
    std::uint8_t level;
    Money monthly;
    Money annual;
  } cases[] = {{5, 1, 250, 5000}, {16, 2, 1600, 32000}, {100, 3, 15000, 300000}};
  for (const auto& c : cases) {
    BuildingState building;
    building.FloorCount = c.floors;
    building.BuildingLevel = c.level;
    EXPECT_EQ(MonthlyUpkeep(building), c.monthly);
    EXPECT_EQ(AnnualUpkeep(building), c.annual);
  }
}

TEST(Balance, TheCalendarRunsFromYearOneToYearOneHundred) {
  const struct {
    GameDate date;
    bool inCalendar;
  } cases[] = {{{1, 1, 1}, true},  {{100, 12, 4}, true}, {{0, 0, 0}, false}, {{101, 1, 1}, false}, {{1, 13, 1}, false},
               {{1, 0, 1}, false}, {{1, 1, 5}, false},   {{1, 1, 0}, false}, {{-1, 1, 1}, false}};
  for (const auto& c : cases)
    EXPECT_EQ(InCalendar(c.date), c.inCalendar) << c.date.Year << "/" << c.date.Month << "/" << c.date.Week;
}

}  // namespace
