// The game's balance numbers and the money formulas built on them, each written here once.
#pragma once

#include <cstdint>

#include "core/state/GameState.h"
#include "core/state/Rounding.h"

namespace velmora {

inline constexpr Money StartingFunds = 100'000;
// Each month every floor costs this much per building level; each fiscal year, the yearly figure.
inline constexpr Money MonthlyUpkeepPerFloorAndLevel = 50;
inline constexpr Money AnnualUpkeepPerFloorAndLevel = 1000;
// The funds a building needs before it can rise to level 2 (100億円) and to level 3 (1000億円).
inline constexpr Money FundsForLevelTwo = 1'000'000;
inline constexpr Money FundsForLevelThree = 10'000'000;
// Opening a company pays this many months of its rooms at once.
inline constexpr int OpeningMonths = 12;

// What a company's rooms cost each month. Worked out in 64 bits: 255 rooms at a large room cost would not
// fit into 32.
inline std::int64_t MonthlyRoomCharge(int rooms, Money roomCost) { return static_cast<std::int64_t>(rooms) * roomCost; }

// Twelve months of the rooms, paid when a company opens; the result stops at the 32-bit limits.
inline Money OpeningCost(int rooms, Money roomCost) {
  return ClampToInt32(MonthlyRoomCharge(rooms, roomCost) * OpeningMonths);
}

// A company's result for the month: its profit less what its rooms cost. The 64-bit figure is what the
// settlement sums; a single company's figure as shown stops at the 32-bit limits.
inline std::int64_t WideNetResult(const Company& c) {
  return static_cast<std::int64_t>(c.Profit) - MonthlyRoomCharge(c.Rooms, c.RoomCost);
}
inline Money NetResult(const Company& c) { return ClampToInt32(WideNetResult(c)); }

inline Money MonthlyUpkeep(const BuildingState& building) {
  return ClampToInt32(static_cast<std::int64_t>(building.FloorCount) * MonthlyUpkeepPerFloorAndLevel *
                      building.BuildingLevel);
}

inline Money AnnualUpkeep(const BuildingState& building) {
  return ClampToInt32(static_cast<std::int64_t>(building.FloorCount) * AnnualUpkeepPerFloorAndLevel *
                      building.BuildingLevel);
}

// Whether a date is a week of the hundred years of play.
inline bool InCalendar(const GameDate& date) {
  return date.Year >= 1 && date.Year <= MaxYear && date.Month >= 1 && date.Month <= MonthsPerYear &&
         date.Week >= 1 && date.Week <= WeeksPerMonth;
}

}  // namespace velmora
