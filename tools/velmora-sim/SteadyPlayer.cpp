// The steady player.
#include "SteadyPlayer.h"

#include "PlayerMoves.h"
#include "core/building/FloorLayout.h"
#include "core/companies/Consultation.h"
#include "core/state/Balance.h"
#include "core/state/GameSession.h"

namespace velmora::sim {

namespace {

// An open company whose worst month is still below the cap is worth a consultation, if one can help.
bool WorthConsulting(const Company& company) {
  if (company.Status != CompanyStatus::Open || ConsultationCannotHelp(company)) return false;
  const ResultRange range = ExpectedMonthlyResult(company, company.Rooms, company.Expectation);
  return range.Least < ResultAtCap(company, company.Rooms);
}

// One consultation a week, of the first company worth it, when the cost leaves the reserve.
bool ConsultOne(GameSession& session) {
  const GameState& state = session.State;
  for (int i = FirstPlayerCompany; i <= LastPlayerCompany; ++i) {
    const Company& company = state.Building.Companies[static_cast<std::size_t>(i)];
    if (!WorthConsulting(company)) continue;
    if (!LeavesReserve(state, PlannedChange{ConsultationCost(company), 0, 0, 0})) return false;
    return !Consult(session, company.RoomFloors[0], static_cast<std::int16_t>(i)).has_value();
  }
  return false;
}

// The offer whose rooms at the cap earn the most per room, among those consultations can bring there.
std::optional<CompanyOffer> BestOfferAtCap(const GameState& state, int freeRooms) {
  std::optional<CompanyOffer> best;
  for (const CompanyOffer& offer : OffersFor(state, freeRooms)) {
    if (!CanBeConsulted(offer)) continue;
    if (!best ||
        ResultAtCap(offer.Type, offer.Rooms) / offer.Rooms > ResultAtCap(best->Type, best->Rooms) / best->Rooms)
      best = offer;
  }
  return best;
}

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
  const int free = FreeRoomCount(state);
  if (IsWaitingForPlacement(session)) {
    if (const auto offer = WaitingOffer(session, free); offer && LeavesReserve(state, OpeningPlan(*offer)))
      PlaceWaitingAndOpen(session, offer->Rooms);
    return;
  }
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
