// The cautious player.
#include "CautiousPlayer.h"

#include "PlayerMoves.h"
#include "core/building/FloorLayout.h"
#include "core/state/GameSession.h"

namespace velmora::sim {

namespace {

// An offer counts only if there is one, the middle of its expected result is zero or above, and
// its opening plan leaves the reserve.
bool WorthOpening(const GameState& state, const std::optional<CompanyOffer>& offer) {
  return offer && MiddleOf(offer->Result) >= 0 && LeavesReserve(state, OpeningPlan(*offer));
}

}  // namespace

// Unlike the builder, this player makes at most one of these moves a week. A waiting placement
// comes first, then a founding for free rooms, then a floor, and each branch returns even when it
// declines.
void CautiousPlayer::Act(GameSession& session) {
  const GameState& state = session.State;
  const int free = FreeRoomCount(state);
  if (IsWaitingForPlacement(session)) {
    const auto offer = WaitingOffer(session, free);
    if (WorthOpening(state, offer)) PlaceWaitingAndOpen(session, offer->Rooms);
    return;
  }
  if (free > 0) {
    const auto best = BestOfferPerRoom(state, free);
    if (WorthOpening(state, best)) FoundAndOpen(session, *best);
    return;
  }
  const auto floor = OneFloorChange(session);
  if (!floor || !LeavesReserve(state, *floor)) return;
  // The floor is started only if some type, filling every room a floor holds at the current level,
  // would have a middle result of zero or above.
  const auto filling = BestOfferPerRoom(state, RoomsOnFloor(state.Building.BuildingLevel));
  if (filling && MiddleOf(filling->Result) >= 0) StartOneFloor(session);
}

}  // namespace velmora::sim
