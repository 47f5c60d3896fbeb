// The placement window's 選択解除: unmarking the rooms of the floor on view.
#include "core/actions/ClearFloorSelectionAction.h"

#include <cstdint>
#include <utility>

#include "core/actions/MarkRoomAction.h"
#include "core/building/FloorLayout.h"
#include "core/building/Placement.h"
#include "core/state/GameSession.h"

namespace velmora {

ActionQuery ClearFloorSelectionAction::Query(const GameSession& session) const {
  if (auto refusal = PlacedCompanyRefusal(session)) return RefusedQuery(std::move(*refusal));
  return PricedQuery(session.State, PlannedChange{});
}

std::optional<std::string> ClearFloorSelectionAction::Execute(GameSession& session) const {
  if (auto refusal = Query(session).Refusal) return refusal;
  const int floor = session.CurrentFloor;
  // A floor that takes no placement has no marks to clear, so this is a success and not a refusal.
  if (!IsPlacementFloor(session, floor)) return std::nullopt;
  for (int slot = 0; slot < SlotCount; ++slot)
    if (IsRoomMarked(session, floor, slot)) MarkRoomAction(static_cast<std::int16_t>(slot)).Execute(session);
  return std::nullopt;
}

}  // namespace velmora
