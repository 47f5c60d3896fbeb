// The builder.
#include "BuilderPlayer.h"

#include "PlayerMoves.h"
#include "core/building/FloorLayout.h"
#include "core/state/GameSession.h"

namespace velmora::sim {

// The level-up comes first, so the free room count and every outlook check below see the funds it
// leaves. Because state is a reference to session.State, each later check also sees what the
// earlier moves this week changed.
void BuilderPlayer::Act(GameSession& session) {
  const GameState& state = session.State;
  LevelUpWhenAllowed(session);
  const int free = FreeRoomCount(state);
  // A company waiting for placement takes precedence: while one waits, no new company is founded
  // this week, even when rooms are free.
  if (IsWaitingForPlacement(session)) {
    if (const auto offer = WaitingOffer(session, free); offer && OutlookAllows(state, OpeningPlan(*offer)))
      PlaceWaitingAndOpen(session, offer->Rooms);
  } else if (free > 0) {
    if (const auto best = BestOfferPerRoom(state, free); best && OutlookAllows(state, OpeningPlan(*best)))
      FoundAndOpen(session, *best);
  }
  // The floor step runs whichever branch ran above, so one week can both open a company and start
  // a floor.
  if (const auto floor = OneFloorChange(session); floor && OutlookAllows(state, *floor)) StartOneFloor(session);
}

}  // namespace velmora::sim
