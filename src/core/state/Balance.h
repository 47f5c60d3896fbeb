// The game's balance numbers and the money formulas built on them, each written here once: a change of the
// game's balance is a change of this file. The numbers a study may change are read through BalanceRules.h.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "core/state/GameState.h"
#include "core/state/Rounding.h"

namespace velmora {

// ---- A new game ----

inline constexpr Money StartingFunds = 100'000;
// The building a new game starts with, and the first day of play: year 1, April, week 1.
inline constexpr int StartingFloors = 5;
inline constexpr int StartingBuildingLevel = 1;
inline constexpr GameDate StartDate{1, 4, 1};
// The player's first company: a level-1 office that pays 100万円 a room and needs two rooms.
inline constexpr int FirstCompanyLevel = 1;
inline constexpr Money FirstCompanyRoomCost = 100;
inline constexpr int FirstCompanyExpectation = 20;
inline constexpr int FirstCompanyMinRooms = 2;
// The lobby's fixed monthly profit and its expectation at building levels 1, 2 and 3 (index 0 unused).
inline constexpr std::array<Money, MaxBuildingLevel + 1> LobbyProfitAtLevel{0, 1000, 5000, 10000};
inline constexpr std::array<int, MaxBuildingLevel + 1> LobbyExpectationAtLevel{0, 30, 60, 100};

// ---- Random events ----

// Each random event is drawn for every week of the hundred years: it happens when a draw of 0..1000 is at most
// this, 2.5 times in 1000.
inline constexpr int EventChanceLimit = 2;
// A fire burns this share of the funds, in per cent, drawn between the two.
inline constexpr int FireLeastBurntPercent = 10;
inline constexpr int FireMostBurntPercent = 80;
// A bank failure leaves the funds at this; a trading loss costs this.
inline constexpr Money FundsAfterBankFailure = 1000;
inline constexpr Money TradingLossCost = 10'000;
// A motivation boost adds this to every room's roll of the month's profit.
inline constexpr Money MotivationBoostBonus = 1000;

// ---- Calendar and upkeep ----

// The fiscal year ends with March: the annual upkeep is paid and negative funds lose the game.
inline constexpr int FiscalYearEndMonth = 3;
// Each month every floor costs this much per building level; each fiscal year, the yearly figure.
inline constexpr Money MonthlyUpkeepPerFloorAndLevel = 50;
inline constexpr Money AnnualUpkeepPerFloorAndLevel = 1000;

// ---- Building levels ----

// The funds a building needs before it can rise to level 2 (100億円) and to level 3 (1000億円); rising also
// makes the lobby earn more (LobbyProfitAtLevel).
inline constexpr Money FundsForLevelTwo = 1'000'000;
inline constexpr Money FundsForLevelThree = 10'000'000;

// ---- Companies ----

// Opening a company pays this many months of its rooms at once.
inline constexpr int OpeningMonths = 12;
// The bonus of the profit roll made when a company opens.
inline constexpr Money OpeningProfitBonus = 100;
// A company may hold from its minimum rooms up to this many times as many.
inline constexpr int MostRoomsPerMinRoom = 2;
// A placed company's expectation: its level × its entry number ÷ this, plus the base.
inline constexpr double PlacedExpectationDivisor = 2.0;
inline constexpr double PlacedExpectationBase = 5.0;
// Expectation runs from 0 to 100.
inline constexpr int MaxExpectation = 100;

// The month's profit is rolled room by room: each room draws a number from 1 to 50...
inline constexpr int RoomDrawLeast = 1;
inline constexpr int RoomDrawMost = 50;
// ...and earns Rooms × (Expectation × this) + RoomCost − MinRooms × draw × the room-draw weight.
inline constexpr double ExpectationWeight = 0.2;
inline constexpr double RoomDrawWeight = 0.1;
// A company's month's profit never passes its rooms' charge times this.
inline constexpr double ProfitCapFactor = 1.5;

// Pricing. Restaurants: room cost (level − 0.8) × factor × 2, minimum rooms 2 × level + extra. Hotels: room
// cost (level − 0.5) × factor × 2, minimum rooms 5 × level + extra. Factor and extra depend on the genre.
struct GenrePricing {
  int Factor = 0;
  int ExtraRooms = 0;
};
// Restaurants and hotels come in four genres, numbered from 1.
inline constexpr int GenreCount = 4;
// By genre 1..4 (index 0 unused).
using GenrePricingTable = std::array<GenrePricing, GenreCount + 1>;
// 洋風, 中華, 和風, 高級.
inline constexpr GenrePricingTable RestaurantPricing{{{0, 0}, {55, 1}, {55, 1}, {55, 1}, {100, 8}}};
// By genre 1..4: ビジネス, 洋室, 和室, スイート.
inline constexpr GenrePricingTable HotelPricing{{{0, 0}, {30, 5}, {50, 5}, {50, 5}, {100, 20}}};
inline constexpr double RestaurantLevelOffset = 0.8;
inline constexpr double HotelLevelOffset = 0.5;
inline constexpr int RestaurantMinRoomsPerLevel = 2;
inline constexpr int HotelMinRoomsPerLevel = 5;
// Offices: room cost 3^level × this; minimum rooms 3^(level − 1) × 3 − 2 (1, 7, 25).
inline constexpr Money OfficeRoomCostUnit = 20;

// ---- Consultation ----

// A consultation costs this per room of the company.
inline constexpr Money ConsultationCostPerRoom = 100;
// It can only succeed when the company has at least this many times its minimum rooms...
inline constexpr double ConsultationRoomsFactor = 1.5;
// ...and then succeeds when a draw of 0..1000 is at most this (about half the time),
inline constexpr int ConsultationSuccessLimit = 500;
// raising the expectation by a draw between these two.
inline constexpr int ConsultationLeastGain = 1;
inline constexpr int ConsultationMostGain = 20;

// ---- Construction ----

// The building may rise to level × this, less the reduction: 20, 60 and 100 floors.
inline constexpr int FloorLimitPerLevel = 40;
inline constexpr int FloorLimitReduction = 20;
// A construction costs (new floors × level) × target floors × this, and takes (new floors × level) ÷ the pace
// plus the base weeks, halves to even.
inline constexpr Money ConstructionPricePerFloorLevel = 1000;
inline constexpr int FloorLevelsPerWeek = 5;
inline constexpr int ConstructionBaseWeeks = 5;

// What a company's rooms cost each month. Worked out in 64 bits: 255 rooms at a large room cost would not
// fit into 32.
inline std::int64_t MonthlyRoomCharge(int rooms, Money roomCost) { return static_cast<std::int64_t>(rooms) * roomCost; }

// Twelve months of the rooms, paid when a company opens; the result stops at the 32-bit limits. (This and the
// upkeep below read the numbers in effect, BalanceRules.h, and so are defined in Balance.cpp.)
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
inline double ProfitCap(int rooms, Money roomCost) { return static_cast<double>(rooms) * roomCost * ProfitCapFactor; }

// The expectation a company of this level is given when it is placed in this entry: level × entry ÷ 2 + 5,
// halves to even (level 1 in entry 3 gives 6.5, stored as 6).
inline std::uint8_t PlacedExpectation(int level, int entry) {
  const double expectation = level * static_cast<double>(entry) / PlacedExpectationDivisor + PlacedExpectationBase;
  return static_cast<std::uint8_t>(
      std::clamp(RoundHalfEven(expectation), 0, int{std::numeric_limits<std::uint8_t>::max()}));
}

// The highest floor count a building of this level may reach.
inline int FloorLimit(int buildingLevel) { return buildingLevel * FloorLimitPerLevel - FloorLimitReduction; }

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
  return date.Year >= 1 && date.Year <= MaxYear && date.Month >= 1 && date.Month <= MonthsPerYear && date.Week >= 1 &&
         date.Week <= WeeksPerMonth;
}

}  // namespace velmora
