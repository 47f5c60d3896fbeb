// The money formulas of Balance.h that use a number a study may change: they read the numbers in effect.
#include "core/state/Balance.h"

#include "core/state/BalanceRules.h"

namespace velmora {

Money OpeningCost(int rooms, Money roomCost) {
  return ClampToInt32(MonthlyRoomCharge(rooms, roomCost) * CurrentRules().OpeningMonths);
}

Money MonthlyUpkeepOf(int floors, int buildingLevel) {
  return ClampToInt32(static_cast<std::int64_t>(floors) * CurrentRules().MonthlyUpkeepPerFloorAndLevel * buildingLevel);
}

Money AnnualUpkeepOf(int floors, int buildingLevel) {
  return ClampToInt32(static_cast<std::int64_t>(floors) * CurrentRules().AnnualUpkeepPerFloorAndLevel * buildingLevel);
}

}  // namespace velmora
