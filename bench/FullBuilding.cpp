// The largest building a game can reach: every tenant room of the tallest building taken by the 25 companies.
#include "FullBuilding.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/actions/NewGameAction.h"
#include "core/companies/Business.h"
#include "core/state/GameSession.h"

namespace velmora::bench {

GameState FullBuilding() {
  constexpr int tenantRooms = (MaxFloor - FirstTenantFloor + 1) * SlotCount;
  constexpr int companies = LastPlayerCompany;
  GameState state;
  RandomSource random(3);
  GameObserver quiet;
  GameSession session(state, random, quiet);
  NewGameAction("ビル", "会社").Execute(session);
  state.EventCalendar = EventCalendarTable{};
  state.Building.BuildingLevel = MaxBuildingLevel;
  state.Building.FloorCount = MaxFloor;
  int room = 0;
  for (int i = FirstPlayerCompany; i <= LastPlayerCompany; ++i) {
    Company& c = state.Building.Companies[static_cast<std::size_t>(i)];
    const bool hotel = i % 2 == 1;
    c.Name = "会社" + std::to_string(i);
    c.Kind = hotel ? CompanyKind::Hotel : CompanyKind::Office;
    c.Genre = hotel ? 4 : 0;
    c.Level = 3;
    c.RoomCost = hotel ? 500 : 540;
    c.MinRooms = hotel ? 35 : 25;
    c.Rooms = static_cast<std::uint8_t>(tenantRooms / companies + (i <= tenantRooms % companies ? 1 : 0));
    c.Status = CompanyStatus::Open;
    c.Expectation = 100;
    for (std::size_t k = 0; k < c.Rooms; ++k, ++room) {
      const int floor = FirstTenantFloor + room / SlotCount;
      const int slot = room % SlotCount;
      c.RoomFloors[k] = static_cast<std::uint8_t>(floor);
      c.RoomSlots[k] = static_cast<std::uint8_t>(slot);
      state.RoomGrid[static_cast<std::size_t>(floor)][static_cast<std::size_t>(slot)] =
          RoomCell{c.Kind, static_cast<std::int16_t>(i)};
    }
  }
  // Funds that carry the room charges of the first months, and this month's profits rolled, so that a game from
  // here runs all 100 years instead of being lost at the first fiscal-year end.
  state.Building.Funds = 1'000'000'000;
  state.Building.Ledger.LastYearFunds = state.Building.Funds;
  RollMonthlyProfit(session, CompanyScope::AllPlayerCompanies(), 0);
  return state;
}

}  // namespace velmora::bench
