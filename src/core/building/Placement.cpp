// Choosing the rooms of the company being placed: marking rooms, the advice, completing and cancelling.
#include "core/building/Placement.h"

#include <cstdint>

#include "core/building/FloorLayout.h"
#include "core/language/Translation.h"
#include "core/state/Balance.h"
#include "core/state/CatalogNames.h"
#include "core/state/GameSession.h"
#include "core/state/MoneyText.h"
#include "core/state/Rounding.h"

namespace velmora {

namespace {

bool IsPlacementFloor(const GameSession& session, int floor) {
  return floor >= FirstTenantFloor && floor <= session.State.Building.FloorCount && floor <= MaxFloor;
}

std::uint8_t& MarkAt(GameSession& session, int floor, int slot) {
  return session.RoomSelection[static_cast<std::size_t>(floor)][static_cast<std::size_t>(slot)];
}

}  // namespace

RoomAdvice StartPlacement(GameSession& session) {
  session.CurrentFloor = PlacementStartFloor(session.CurrentFloor, session.State.Building.FloorCount);
  return ShowRoomAdvice(session);
}

std::optional<std::string> ToggleRoom(GameSession& session, std::int16_t slot) {
  Company* company = session.CurrentPlayerCompany();
  const int floor = session.CurrentFloor;
  if (company == nullptr || !IsPlacementFloor(session, floor) || slot < 0 || slot >= SlotCount) return std::nullopt;
  if (CellAt(session.State, floor, slot).Kind != CompanyKind::None) return Tr(RoomTakenMessage);
  std::uint8_t& mark = MarkAt(session, floor, slot);
  if (mark == SelectedRoom) {
    mark = UnmarkedRoom;
    if (company->Rooms > 0) --company->Rooms;
  } else {
    // Rooms is 8-bit and the room lists hold 255 rooms: a 256th cannot be stored.
    if (company->Rooms >= MaxRoomsPerCompany) return Tr(RoomLimitMessage);
    mark = SelectedRoom;
    ++company->Rooms;
  }
  ShowRoomAdvice(session);
  return std::nullopt;
}

RoomAdvice ShowRoomAdvice(GameSession& session) {
  Company* company = session.CurrentPlayerCompany();
  if (company == nullptr) return {};
  const int rooms = company->Rooms;
  const int least = company->MinRooms;
  const int most = CurrentRules().MostRoomsPerMinRoom * least;
  RoomAdvice advice;
  if (rooms < least) {
    advice = {TrCount("営業するにはあと{rooms}部屋必要です", "営業するにはあと{rooms}部屋必要です", least - rooms,
                      {{"rooms", std::to_string(least - rooms)}}),
              false};
  } else if (rooms < most) {
    advice = {TrCount("あと{rooms}部屋まで設置が可能です", "あと{rooms}部屋まで設置が可能です", most - rooms,
                      {{"rooms", std::to_string(most - rooms)}}),
              true};
  } else if (rooms == most) {
    advice = {Tr("もう部屋を増やせません"), true};
  } else {
    advice = {TrCount("営業するには{rooms}部屋多いです", "営業するには{rooms}部屋多いです", rooms - most,
                      {{"rooms", std::to_string(rooms - most)}}),
              false};
  }
  company->Status = advice.CanComplete ? CompanyStatus::Closed : CompanyStatus::CannotOperate;
  return advice;
}

bool IsRoomMarked(const GameSession& session, int floor, int slot) {
  if (floor < 0 || floor > RooftopFloor || slot < 0 || slot >= SlotCount) return false;
  return session.RoomSelection[static_cast<std::size_t>(floor)][static_cast<std::size_t>(slot)] == SelectedRoom;
}

std::optional<std::string> SelectAllRooms(GameSession& session) {
  const int floor = session.CurrentFloor;
  if (!IsPlacementFloor(session, floor)) return std::nullopt;
  const int rooms = RoomsOnFloor(session.State.Building.BuildingLevel);
  for (int slot = 0; slot < rooms; ++slot) {
    if (MarkAt(session, floor, slot) != UnmarkedRoom || CellAt(session.State, floor, slot).Kind != CompanyKind::None)
      continue;
    if (auto refusal = ToggleRoom(session, static_cast<std::int16_t>(slot))) return refusal;
  }
  return std::nullopt;
}

void ClearFloorSelection(GameSession& session) {
  const int floor = session.CurrentFloor;
  if (!IsPlacementFloor(session, floor)) return;
  for (int slot = 0; slot < SlotCount; ++slot) {
    if (MarkAt(session, floor, slot) == SelectedRoom) ToggleRoom(session, static_cast<std::int16_t>(slot));
  }
}

PlacementSummary CommitPlacement(GameSession& session) {
  Company* company = session.CurrentPlayerCompany();
  PlacementSummary summary;
  int found = 0;
  for (int floor = FirstTenantFloor; floor <= MaxFloor; ++floor) {
    for (int slot = 0; slot < SlotCount; ++slot) {
      std::uint8_t& mark = MarkAt(session, floor, slot);
      if (mark == SelectedRoom && company != nullptr && found < MaxRoomsPerCompany) {
        company->RoomFloors[static_cast<std::size_t>(found)] = static_cast<std::uint8_t>(floor);
        company->RoomSlots[static_cast<std::size_t>(found)] = static_cast<std::uint8_t>(slot);
        ++found;
      }
      mark = UnmarkedRoom;
    }
  }
  if (company == nullptr) return summary;

  // The count and the marks always agree when every mark went through ToggleRoom. If they ever do not,
  // the company keeps the rooms actually listed, so no stale list entry is later written into the building.
  summary.CountMismatch = found != company->Rooms;
  company->Rooms = static_cast<std::uint8_t>(found);

  summary.OpeningCost = MoneyText(OpeningCost(company->Rooms, company->RoomCost));
  summary.TypeText = TypeName(company->Genre, company->Kind);
  summary.MonthlyUpkeep = MoneyText(ClampToInt32(MonthlyRoomCharge(company->Rooms, company->RoomCost)));
  summary.RoomCount = std::to_string(found);
  summary.StatusText = StatusName(company->Status);
  summary.CanOpen = company->Status != CompanyStatus::CannotOperate;

  company->Expectation = PlacedExpectation(company->Level, session.CurrentCompany);
  return summary;
}

void CancelPlacement(GameSession& session) {
  if (Company* company = session.CurrentPlayerCompany()) *company = Company{};
  for (auto& floor : session.RoomSelection) floor.fill(0);
}

}  // namespace velmora
