// The placement window's 全て選択: marking every free room of the floor on view.
#include "core/actions/SelectAllRoomsAction.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "core/actions/MarkRoomAction.h"
#include "core/building/FloorLayout.h"
#include "core/building/Placement.h"
#include "core/language/Translation.h"
#include "core/state/Balance.h"
#include "core/state/GameSession.h"

namespace velmora {

namespace {

// The rooms of CurrentFloor that 全て選択 marks: free and not yet marked (none off the tenant floors).
std::vector<std::int16_t> UnmarkedFreeSlots(const GameSession& session) {
  std::vector<std::int16_t> slots;
  const int floor = session.CurrentFloor;
  if (!IsPlacementFloor(session, floor)) return slots;
  const int rooms = RoomsOnFloor(session.State.Building.BuildingLevel);
  for (int slot = 0; slot < rooms; ++slot)
    if (!IsRoomMarked(session, floor, slot) && CellAt(session.State, floor, slot).Kind == CompanyKind::None)
      slots.push_back(static_cast<std::int16_t>(slot));
  return slots;
}

}  // namespace

ActionQuery SelectAllRoomsAction::Query(const GameSession& session) const {
  if (auto refusal = PlacedCompanyRefusal(session)) return RefusedQuery(std::move(*refusal));
  const Company* company = session.CurrentPlayerCompany();
  if (company != nullptr && company->Rooms + static_cast<int>(UnmarkedFreeSlots(session).size()) > MaxRoomsPerCompany)
    return RefusedQuery(Tr(RoomLimitMessage));
  return PricedQuery(session.State, PlannedChange{});
}

std::optional<std::string> SelectAllRoomsAction::Execute(GameSession& session) const {
  if (auto refusal = Query(session).Refusal) return refusal;
  if (session.CurrentPlayerCompany() == nullptr) return std::nullopt;
  // Each room is marked as a click marks it; the query above has made sure each is allowed.
  for (const std::int16_t slot : UnmarkedFreeSlots(session)) MarkRoomAction(slot).Execute(session);
  return std::nullopt;
}

}  // namespace velmora
