// The formulas of Balance.h that are more than a line: opening and upkeep, the lobby by level, the genres' prices.
#include "core/state/Balance.h"

namespace velmora {

Money OpeningCost(int rooms, Money roomCost) {
  // The charge is a 64-bit product, clamped only after multiplying by the opening months. For
  // example, if OpeningMonths were 3, 10 rooms at 1000 would give 30000.
  return ClampToInt32(MonthlyRoomCharge(rooms, roomCost) * CurrentRules().OpeningMonths);
}

Money MonthlyUpkeepOf(int floors, int buildingLevel) {
  // Floors are widened to 64 bits before either multiplication, so the product of floors, rate and
  // level cannot overflow before ClampToInt32 limits it.
  return ClampToInt32(static_cast<std::int64_t>(floors) * CurrentRules().MonthlyUpkeepPerFloorAndLevel * buildingLevel);
}

Money AnnualUpkeepOf(int floors, int buildingLevel) {
  return ClampToInt32(static_cast<std::int64_t>(floors) * CurrentRules().AnnualUpkeepPerFloorAndLevel * buildingLevel);
}

namespace {

// By building level 1..MaxBuildingLevel (index 0 unused).
using ByLevel = std::array<int, MaxBuildingLevel + FirstBuildingLevel>;

// Index 0 is padding, so a level indexes the table directly. A level outside 1..MaxBuildingLevel
// reads nothing and gives 0.
int AtLevel(const ByLevel& table, int buildingLevel) {
  const bool known = buildingLevel >= FirstBuildingLevel && buildingLevel <= MaxBuildingLevel;
  return known ? table[static_cast<std::size_t>(buildingLevel)] : 0;
}

// By genre 1..GenreCount (index 0 unused).
using ByGenre = std::array<GenrePricing, GenreCount + FirstGenre>;

GenrePricing OfGenre(const ByGenre& table, int genre) {
  // A genre outside 1..GenreCount gives GenrePricing{}, which has a factor of 0 and no extra
  // rooms.
  return genre >= FirstGenre && genre <= GenreCount ? table[static_cast<std::size_t>(genre)] : GenrePricing{};
}

}  // namespace

Money LobbyProfitAt(int buildingLevel) {
  const BalanceRules& r = CurrentRules();
  // The leading 0 fills the unused index 0, so level 2 reads LobbyProfitAtLevel2.
  return AtLevel({0, r.LobbyProfitAtLevel1, r.LobbyProfitAtLevel2, r.LobbyProfitAtLevel3}, buildingLevel);
}

int LobbyExpectationAt(int buildingLevel) {
  const BalanceRules& r = CurrentRules();
  return AtLevel({0, r.LobbyExpectationAtLevel1, r.LobbyExpectationAtLevel2, r.LobbyExpectationAtLevel3},
                 buildingLevel);
}

GenrePricing RestaurantPricing(int genre) {
  const BalanceRules& r = CurrentRules();
  // The leading {} fills index 0, so genre 3 reads the Genre3 factor and extra rooms.
  return OfGenre({{{},
                   {r.RestaurantFactorOfGenre1, r.RestaurantExtraRoomsOfGenre1},
                   {r.RestaurantFactorOfGenre2, r.RestaurantExtraRoomsOfGenre2},
                   {r.RestaurantFactorOfGenre3, r.RestaurantExtraRoomsOfGenre3},
                   {r.RestaurantFactorOfGenre4, r.RestaurantExtraRoomsOfGenre4}}},
                 genre);
}

GenrePricing HotelPricing(int genre) {
  const BalanceRules& r = CurrentRules();
  return OfGenre({{{},
                   {r.HotelFactorOfGenre1, r.HotelExtraRoomsOfGenre1},
                   {r.HotelFactorOfGenre2, r.HotelExtraRoomsOfGenre2},
                   {r.HotelFactorOfGenre3, r.HotelExtraRoomsOfGenre3},
                   {r.HotelFactorOfGenre4, r.HotelExtraRoomsOfGenre4}}},
                 genre);
}

}  // namespace velmora
