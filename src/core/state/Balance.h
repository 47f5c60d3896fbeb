// The money formulas and the other rules built on the game's balance numbers. The numbers themselves are rows of
// the balance table (BalanceTable.def) and are read here from the rule set in force (BalanceRules.h): a change of
// the game's balance is a change of a row, a change of how a number is used a change of this file.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "core/state/BalanceRules.h"
#include "core/state/GameState.h"
#include "core/state/Rounding.h"

namespace velmora {

// The first day of a new game.
inline GameDate StartDate() {
  const BalanceRules& rules = CurrentRules();
  return GameDate{static_cast<std::int16_t>(rules.StartYear), static_cast<std::int16_t>(rules.StartMonth),
                  static_cast<std::int16_t>(rules.StartWeek)};
}

// The lobby's fixed monthly profit and its expectation at a building level; a level outside 1..3 has none.
Money LobbyProfitAt(int buildingLevel);
int LobbyExpectationAt(int buildingLevel);

// The funds a building of this level needs to rise a level (from level 1 or 2).
inline Money FundsToRiseFrom(int buildingLevel) {
  return buildingLevel == FirstBuildingLevel ? CurrentRules().FundsForLevelTwo : CurrentRules().FundsForLevelThree;
}

// The price of a genre of restaurant or hotel: its factor and its extra minimum rooms. A genre outside
// 1..GenreCount prices as nothing.
struct GenrePricing {
  int Factor = 0;
  int ExtraRooms = 0;
};
GenrePricing RestaurantPricing(int genre);
GenrePricing HotelPricing(int genre);

// What a company's rooms cost each month. Worked out in 64 bits: 255 rooms at a large room cost would not
// fit into 32.
inline std::int64_t MonthlyRoomCharge(int rooms, Money roomCost) { return static_cast<std::int64_t>(rooms) * roomCost; }

// The opening months of the rooms, paid when a company opens; the result stops at the 32-bit limits.
Money OpeningCost(int rooms, Money roomCost);

// A company's result for the month: its profit less what its rooms cost. The 64-bit figure is what the
// settlement sums; a single company's figure as shown stops at the 32-bit limits.
inline std::int64_t WideNetResult(const Company& company) {
  return static_cast<std::int64_t>(company.Profit) - MonthlyRoomCharge(company.Rooms, company.RoomCost);
}
inline Money NetResult(const Company& company) { return ClampToInt32(WideNetResult(company)); }

// The month's business: every entry 1..26 counts, whatever its kind or status (free entries add nothing, the
// lobby adds its fixed profit, a closed company with rooms adds minus its room charge). Summed in 64 bits.
inline std::int64_t WideBusinessResult(const BuildingState& building) {
  std::int64_t sum = 0;
  for (int i = FirstPlayerCompany; i <= LobbyCompany; ++i)
    sum += WideNetResult(building.Companies[static_cast<std::size_t>(i)]);
  return sum;
}

// The most a company can earn in a month: its rooms' charge times the cap factor, before rounding.
inline double ProfitCap(int rooms, Money roomCost) {
  return static_cast<double>(rooms) * roomCost * CurrentRules().ProfitCapFactor;
}

// The expectation a company of this level is given when it is placed in this entry: level × entry ÷ 2 + 5 with
// the game's numbers,
// halves to even (level 1 in entry 3 gives 6.5, stored as 6).
inline std::uint8_t PlacedExpectation(int level, int entry) {
  const BalanceRules& rules = CurrentRules();
  const double expectation =
      level * static_cast<double>(entry) / rules.PlacedExpectationDivisor + rules.PlacedExpectationBase;
  return static_cast<std::uint8_t>(
      std::clamp(RoundHalfEven(expectation), 0, int{std::numeric_limits<std::uint8_t>::max()}));
}

// The highest floor count a building of this level may reach.
inline int FloorLimit(int buildingLevel) {
  return buildingLevel * CurrentRules().FloorLimitPerLevel - CurrentRules().FloorLimitReduction;
}

// What floors cost at a building level, each month and at each fiscal-year end.
Money MonthlyUpkeepOf(int floors, int buildingLevel);
Money AnnualUpkeepOf(int floors, int buildingLevel);

inline Money MonthlyUpkeep(const BuildingState& building) {
  return MonthlyUpkeepOf(building.FloorCount, building.BuildingLevel);
}

inline Money AnnualUpkeep(const BuildingState& building) {
  return AnnualUpkeepOf(building.FloorCount, building.BuildingLevel);
}

// Whether a date is a week of the hundred years of play.
inline bool InCalendar(const GameDate& date) {
  return date.Year >= FirstYear && date.Year <= MaxYear && date.Month >= FirstMonth && date.Month <= MonthsPerYear &&
         date.Week >= FirstWeek && date.Week <= WeeksPerMonth;
}

}  // namespace velmora
