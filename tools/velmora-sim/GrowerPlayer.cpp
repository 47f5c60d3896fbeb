// The grower.
#include "GrowerPlayer.h"

#include <algorithm>
#include <cstdint>

#include "PlayerMoves.h"
#include "core/building/ConstructionPlan.h"
#include "core/building/FloorLayout.h"
#include "core/state/Balance.h"
#include "core/state/BalanceRules.h"
#include "core/state/GameSession.h"

namespace velmora::sim {

namespace {

// The grower plans the company for the rooms of this many floors more than it has free: far enough ahead to
// reach the types that need more rooms than a floor holds, near enough to fill them within a few years.
constexpr int FloorsAhead = 4;
// A bank failure leaves a fixed sum; the month-ends after it must make up the March upkeep. The grower stays
// a size that survives one struck in March, with one month-end still to come.
constexpr int MonthEndsAfterBankFailure = 1;

double PerRoomAtCap(const CompanyOffer& offer) { return ResultAtCap(offer.Type, offer.Rooms) / offer.Rooms; }

// The months from today to the calendar's last month end.
int MonthsLeft(const GameState& state) {
  const GameDate& today = state.Building.Today;
  return (MaxYear - today.Year) * MonthsPerYear + (MonthsPerYear - today.Month);
}

// The month's business result to count on: the lobby's fixed profit and each open company's worst expected
// month, as its window shows it. The last roll is not counted on: a motivation boost lifts it for one month.
double WorstExpectedBusiness(const BuildingState& building) {
  double sum = static_cast<double>(WideNetResult(building.Companies[LobbyCompany]));
  for (int i = FirstPlayerCompany; i <= LastPlayerCompany; ++i) {
    const Company& company = building.Companies[static_cast<std::size_t>(i)];
    if (company.Status == CompanyStatus::Open)
      sum += ExpectedMonthlyResult(company, company.Rooms, company.Expectation).Least;
    else
      sum -= static_cast<double>(MonthlyRoomCharge(company.Rooms, company.RoomCost));
  }
  return sum;
}

// What the bank would lend after a bank failure struck in March (its first instalment is due in April): the set's
// months of the month's surplus. Nothing where the bank does not lend.
double LoanInMarch(double monthAfter) {
  return monthAfter > 0 ? (CurrentRules().LoanMostMonthsOfResult - 1) * monthAfter : 0;
}

// Whether one more floor, filled at the planned company's result per room at the cap, pays: it earns more each
// month than its monthly upkeep and a twelfth of its annual upkeep, that surplus repays its construction before
// the calendar ends, and the building with it still survives a bank failure (the fixed sum it leaves and the
// month-ends after it, each bringing the worst expected business result, the new rooms and less the upkeep,
// make up the March upkeep).
bool FloorPays(const GameState& state, const CompanyOffer& plan, const PlannedChange& floor) {
  const BuildingState& building = state.Building;
  const int level = building.BuildingLevel;
  const double earned = PerRoomAtCap(plan) * RoomsOnFloor(level);
  const double surplus =
      earned - MonthlyUpkeepOf(1, level) - static_cast<double>(AnnualUpkeepOf(1, level)) / MonthsPerYear;
  if (surplus <= 0 || surplus * MonthsLeft(state) < floor.Spending) return false;
  const double monthAfter = WorstExpectedBusiness(building) + earned - MonthlyUpkeepOf(floor.TargetFloors, level);
  return CurrentRules().FundsAfterBankFailure + MonthEndsAfterBankFailure * monthAfter + LoanInMarch(monthAfter) >=
         AnnualUpkeepOf(floor.TargetFloors, level);
}

// The price of the floors from the next one up to floors, built one at a time: each construction's price grows
// with the floor count it brings.
double PriceOfFloorsUpTo(const PlannedChange& next, int floors) {
  const double pricePerTargetFloor = static_cast<double>(next.Spending) / next.TargetFloors;
  double price = 0;
  for (int target = next.TargetFloors; target <= floors; ++target) price += pricePerTargetFloor * target;
  return price;
}

// What a week's growing came to: a move made, a move waiting for the funds or the construction under way, or
// no floor worth adding.
enum class Growth { Moved, Waiting, Stopped };

// Builds towards the planned company, or founds it once its rooms are free.
Growth Grow(GameSession& session, int free) {
  const GameState& state = session.State;
  const auto plan = BestOfferAtCap(state, free + FloorsAhead * RoomsOnFloor(state.Building.BuildingLevel));
  if (!plan) return Growth::Stopped;
  if (free >= plan->Rooms) {
    const auto offer = BestOfferAtCap(state, free);
    if (!offer || !LeavesReserve(state, OpeningPlan(*offer))) return Growth::Waiting;
    return FoundAndOpen(session, *offer) ? Growth::Moved : Growth::Stopped;
  }
  if (state.Building.UnderConstruction) return Growth::Waiting;
  const auto floor = OneFloorChange(session);
  if (!floor || !FloorPays(state, *plan, *floor)) return Growth::Stopped;
  if (!LeavesReserve(state, *floor)) return Growth::Waiting;
  return StartOneFloor(session) ? Growth::Moved : Growth::Stopped;
}

// Builds towards the floors a level up needs, while the funds left after them would reach the level's threshold.
Growth ClimbToLevelGate(GameSession& session) {
  const BuildingState& building = session.State.Building;
  const int needed = CurrentRules().LevelUpLeastFloors;
  if (building.BuildingLevel >= MaxBuildingLevel || building.FloorCount >= needed) return Growth::Stopped;
  if (building.UnderConstruction) return Growth::Waiting;
  const auto floor = OneFloorChange(session);
  if (!floor || building.Funds - PriceOfFloorsUpTo(*floor, needed) < FundsToRiseFrom(building.BuildingLevel))
    return Growth::Stopped;
  if (!LeavesReserve(session.State, *floor)) return Growth::Waiting;
  return StartOneFloor(session) ? Growth::Moved : Growth::Stopped;
}

}  // namespace

void GrowerPlayer::Act(GameSession& session) {
  const GameState& state = session.State;
  LevelUpWhenAllowed(session);
  if (BorrowWhenShort(session)) return;
  const int free = FreeRoomCount(state);
  if (PlaceWaitingWithinReserve(session, free)) return;
  // The climb comes before the consultations: every 万円 they cost is one the threshold may miss.
  if (ClimbToLevelGate(session) != Growth::Stopped) return;
  if (ConsultOne(session) || Grow(session, free) != Growth::Stopped) return;
  // No floor worth adding: the rooms left free take the best company that fits them.
  if (free > 0)
    if (const auto best = BestOfferAtCap(state, free); best && LeavesReserve(state, OpeningPlan(*best)))
      FoundAndOpen(session, *best);
}

}  // namespace velmora::sim
