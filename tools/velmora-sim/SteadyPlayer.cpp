// The steady player.
#include "SteadyPlayer.h"

#include <cstdint>

#include "PlayerMoves.h"
#include "core/building/FloorLayout.h"
#include "core/state/Balance.h"
#include "core/state/GameSession.h"

namespace velmora::sim {

namespace {

// Whether one more floor pays for itself: its rooms, filled with the best type at the cap, earn more each month
// than the floor's monthly upkeep and a twelfth of its annual upkeep.
bool FloorPaysForItself(const GameState& state) {
  const int level = state.Building.BuildingLevel;
  const int rooms = RoomsOnFloor(level);
  double bestPerRoom = 0;
  for (const CompanyOffer& offer : OffersFor(state, TenantRoomCount(state) + rooms))
    bestPerRoom = std::max(bestPerRoom, ResultAtCap(offer.Type, offer.Rooms) / offer.Rooms);
  const double upkeep = MonthlyUpkeepOf(1, level) + static_cast<double>(AnnualUpkeepOf(1, level)) / MonthsPerYear;
  return bestPerRoom * rooms > upkeep;
}

}  // namespace

void SteadyPlayer::Act(GameSession& session) {
  const GameState& state = session.State;
  LevelUpWhenAllowed(session);
  if (BorrowWhenShort(session)) return;
  const int free = FreeRoomCount(state);
  if (PlaceWaitingWithinReserve(session, free)) return;
  if (ConsultOne(session)) return;
  if (free > 0) {
    if (const auto best = BestOfferAtCap(state, free); best && LeavesReserve(state, OpeningPlan(*best)))
      FoundAndOpen(session, *best);
    return;
  }
  if (const auto floor = OneFloorChange(session); floor && FloorPaysForItself(state) && LeavesReserve(state, *floor))
    StartOneFloor(session);
}

}  // namespace velmora::sim
