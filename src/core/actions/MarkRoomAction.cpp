// The placement window's room marks: marking or unmarking a room of the floor on view for the company being placed.
#include "core/actions/MarkRoomAction.h"

#include <cstddef>
#include <utility>

#include "core/building/FloorLayout.h"
#include "core/building/Placement.h"
#include "core/language/Translation.h"
#include "core/state/Balance.h"
#include "core/state/GameSession.h"

namespace velmora {

ActionQuery MarkRoomAction::Query(const GameSession& session) const {
  if (auto refusal = PlacedCompanyRefusal(session)) return RefusedQuery(std::move(*refusal));
  const Company* company = session.CurrentPlayerCompany();
  const int floor = session.CurrentFloor;
  if (company != nullptr && IsPlacementFloor(session, floor) && Slot >= 0 && Slot < SlotCount) {
    if (CellAt(session.State, floor, Slot).Kind != CompanyKind::None) return RefusedQuery(Tr(RoomTakenMessage));
    // Rooms is 8-bit and the room lists hold 255 rooms: a 256th cannot be stored.
    if (!IsRoomMarked(session, floor, Slot) && company->Rooms >= MaxRoomsPerCompany)
      return RefusedQuery(Tr(RoomLimitMessage));
  }
  return PricedQuery(session.State, PlannedChange{});
}

std::optional<std::string> MarkRoomAction::Execute(GameSession& session) const {
  if (auto refusal = Query(session).Refusal) return refusal;
  Company* company = session.CurrentPlayerCompany();
  const int floor = session.CurrentFloor;
  if (company == nullptr || !IsPlacementFloor(session, floor) || Slot < 0 || Slot >= SlotCount) return std::nullopt;
  std::uint8_t& mark = session.RoomSelection[static_cast<std::size_t>(floor)][static_cast<std::size_t>(Slot)];
  if (mark == SelectedRoom) {
    mark = UnmarkedRoom;
    if (company->Rooms > 0) --company->Rooms;
  } else {
    mark = SelectedRoom;
    ++company->Rooms;
  }
  company->Status = StatusForRooms(session);
  return std::nullopt;
}

}  // namespace velmora
