// Choosing the rooms of the company being placed: the advice and the marks, read by the placement actions.
#include "core/building/Placement.h"

#include "core/building/FloorLayout.h"
#include "core/language/Translation.h"
#include "core/state/Balance.h"
#include "core/state/GameSession.h"

namespace velmora {

RoomAdvice StartPlacement(GameSession& session) {
  // The view is first moved onto an existing tenant floor, so the window never opens on the ground
  // floor or the rooftop.
  session.CurrentFloor = PlacementStartFloor(session.CurrentFloor, session.State.Building.FloorCount);
  return RoomAdviceFor(session);
}

RoomAdvice RoomAdviceFor(const GameSession& session) {
  const Company* company = session.CurrentPlayerCompany();
  if (company == nullptr) return {};
  const int rooms = company->Rooms;
  const int least = company->MinRooms;
  // The advice falls into four bands. With MinRooms 2 and a MostRoomsPerMinRoom of 3, most is 6: 1
  // room needs 1 more, 4 rooms allow 2 more, 6 rooms are full, and 7 rooms are 1 too many.
  const int most = CurrentRules().MostRoomsPerMinRoom * least;
  RoomAdvice advice;
  // CanComplete is true only in the middle two bands, when the room count is from MinRooms up to
  // most.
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
  return advice;
}

CompanyStatus StatusForRooms(const GameSession& session) {
  // Marking and unmarking both read this, so the status follows the room count after each change.
  return RoomAdviceFor(session).CanComplete ? CompanyStatus::Closed : CompanyStatus::CannotOperate;
}

bool IsRoomMarked(const GameSession& session, int floor, int slot) {
  // A floor or slot out of range reads as unmarked rather than indexing outside RoomSelection.
  if (floor < 0 || floor > RooftopFloor || slot < 0 || slot >= SlotCount) return false;
  return session.RoomSelection[static_cast<std::size_t>(floor)][static_cast<std::size_t>(slot)] == SelectedRoom;
}

bool IsPlacementFloor(const GameSession& session, int floor) {
  // The FloorCount bound is capped at MaxFloor in case a record holds more floors than the grid.
  return floor >= FirstTenantFloor && floor <= session.State.Building.FloorCount && floor <= MaxFloor;
}

std::optional<std::string> PlacedCompanyRefusal(const GameSession& session) {
  // With no company being placed there is nothing to refuse.
  if (session.CurrentPlayerCompany() == nullptr) return std::nullopt;
  // The whole grid is scanned, so one room held anywhere refuses the action.
  for (const auto& floor : session.State.RoomGrid)
    for (const RoomCell& cell : floor)
      if (cell.Kind != CompanyKind::None && cell.Company == session.CurrentCompany)
        return Tr("この会社はすでに部屋に配置されています");
  return std::nullopt;
}

}  // namespace velmora
