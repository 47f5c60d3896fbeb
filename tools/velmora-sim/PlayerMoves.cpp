// What the scripted players read and do, shared by them.
#include "PlayerMoves.h"

#include <algorithm>
#include <cstdint>

#include "core/actions/BankLoanAction.h"
#include "core/actions/CancelPlacementAction.h"
#include "core/actions/CompletePlacementAction.h"
#include "core/actions/ConfirmOpeningAction.h"
#include "core/actions/ConstructionAction.h"
#include "core/actions/ConsultAction.h"
#include "core/actions/FoundCompanyAction.h"
#include "core/actions/LevelUpAction.h"
#include "core/actions/MarkRoomAction.h"
#include "core/building/ConstructionGate.h"
#include "core/building/ConstructionPlan.h"
#include "core/building/FloorLayout.h"
#include "core/building/Placement.h"
#include "core/companies/Business.h"
#include "core/companies/CompanyConfirmation.h"
#include "core/companies/CompanyTypeChoice.h"
#include "core/companies/Consultation.h"
#include "core/state/Balance.h"
#include "core/state/BalanceRules.h"
#include "core/state/GameSession.h"

namespace velmora::sim {

namespace {

// Every offer is priced at creation: its expected range comes from ExpectedMonthlyResult for the
// same type, room count and expectation, so Result always matches the other three fields.
CompanyOffer OfferOf(const Company& type, int rooms, int expectation) {
  return CompanyOffer{type, rooms, expectation, ExpectedMonthlyResult(type, rooms, expectation)};
}

// Marks free rooms of the current company from the lowest tenant floor up until it has this many.
void MarkRooms(GameSession& session, int rooms) {
  // Placement is started before any room is marked, and the loops stop as soon as company->Rooms
  // reaches the wanted count.
  StartPlacement(session);
  const Company* company = session.CurrentPlayerCompany();
  // One room count per floor, taken from the building's level, serves every floor. With fewer free
  // rooms than wanted, the loops run out at FloorCount and the company keeps fewer.
  const int slots = RoomsOnFloor(session.State.Building.BuildingLevel);
  // MarkRoomAction is built from a slot alone, so the floor is handed over through
  // session.CurrentFloor before its slots are tried.
  for (int floor = FirstTenantFloor; floor <= session.State.Building.FloorCount && company->Rooms < rooms; ++floor) {
    session.CurrentFloor = static_cast<std::int16_t>(floor);
    for (int slot = 0; slot < slots && company->Rooms < rooms; ++slot) {
      const MarkRoomAction mark(static_cast<std::int16_t>(slot));
      // Rooms already marked are skipped, and the query must allow a room before Execute is called
      // on it.
      if (!IsRoomMarked(session, floor, slot) && mark.Query(session).Allowed()) mark.Execute(session);
    }
  }
}

// "配置完了" then "営業"; the placement is given up ("閉じる") when the rooms cannot operate.
bool CompleteAndOpen(GameSession& session) {
  PlacementSummary summary;
  // A value from Execute means the core refused. The placement is then cancelled so the session
  // does not stay in the placement window.
  if (CompletePlacementAction(&summary).Execute(session)) {
    CancelPlacementAction().Execute(session);
    return false;
  }
  // Opening counts as done only when ConfirmOpeningAction gives back no refusal.
  return !ConfirmOpeningAction{ProposedCompanyName(session)}.Execute(session).has_value();
}

// The consultation of a placed company, asked in its first room as the room tenant window numbers rooms (from 1).
ConsultAction ConsultationOf(const Company& company) {
  // RoomSlots counts from 0, while the window counts from 1: slot 0 becomes room 1. Only reached
  // for open companies, after the status check in WorthConsulting.
  return ConsultAction{company.RoomFloors[0], static_cast<std::int16_t>(company.RoomSlots[0] + 1)};
}

// An open company whose worst month is still below the cap is worth a consultation, if one can help.
bool WorthConsulting(const GameSession& session, const Company& company) {
  if (company.Status != CompanyStatus::Open || ConsultationOf(company).CannotHelp(session)) return false;
  // The worst month (Least) is what a consultation can still raise. For example, with Least 300
  // and a cap result of 500, the company is worth consulting.
  const ResultRange range = ExpectedMonthlyResult(company, company.Rooms, company.Expectation);
  return range.Least < ResultAtCap(company, company.Rooms);
}

}  // namespace

// Summed as doubles, so an odd sum keeps its half: Least 3 and Most 4 give 3.5.
double MiddleOf(const ResultRange& range) { return (static_cast<double>(range.Least) + range.Most) / 2.0; }

// Offers from OffersFor have at least their minimum rooms, which is at least 1, so the division
// never meets zero there.
double ResultPerRoom(const CompanyOffer& offer) { return MiddleOf(offer.Result) / offer.Rooms; }

double ResultAtCap(const Company& type, int rooms) {
  // Example: a monthly room charge of 1000 with ProfitCapFactor 1.5 gives 1000 × 0.5 = 500.
  return static_cast<double>(MonthlyRoomCharge(rooms, type.RoomCost)) * (CurrentRules().ProfitCapFactor - 1.0);
}

bool CanBeConsulted(const CompanyOffer& offer) { return HasRoomsForConsultation(offer.Type.MinRooms, offer.Rooms); }

std::vector<CompanyOffer> OffersFor(const GameState& state, int freeRooms) {
  std::vector<CompanyOffer> offers;
  // All offers are priced for the same entry, the first free one, through PlacedExpectation.
  const auto free = FirstFreeEntry(state);
  if (!free) return offers;
  const int entry = *free;
  for (const CompanyKind kind : FoundableKinds) {
    for (int level = 1; level <= state.Building.BuildingLevel; ++level) {
      for (int genre = 1; genre <= GenreCountOf(kind); ++genre) {
        const Company type = PreparedCompany(static_cast<std::uint8_t>(level), static_cast<std::uint8_t>(genre), kind);
        // Example: with MostRoomsPerMinRoom 2 and MinRooms 3, 5 free rooms give 5 rooms, and 8
        // free rooms give 6.
        const int rooms = std::min(CurrentRules().MostRoomsPerMinRoom * type.MinRooms, freeRooms);
        // Types needing no rooms are left out. So are types whose minimum the free rooms cannot
        // reach: MinRooms 3 with 2 free is skipped.
        if (type.MinRooms < 1 || rooms < type.MinRooms) continue;
        offers.push_back(OfferOf(type, rooms, PlacedExpectation(level, entry)));
      }
    }
  }
  return offers;
}

std::optional<CompanyOffer> BestOfferPerRoom(const GameState& state, int freeRooms) {
  std::optional<CompanyOffer> best;
  for (const CompanyOffer& offer : OffersFor(state, freeRooms))
    if (!best || ResultPerRoom(offer) > ResultPerRoom(*best)) best = offer;
  return best;
}

bool IsWaitingForPlacement(GameSession& session) {
  const Company* company = session.CurrentPlayerCompany();
  // The null check comes first. A company with rooms, or one whose type needs none, is not
  // waiting.
  return company != nullptr && !company->Name.empty() && company->Rooms == 0 && company->MinRooms > 0;
}

std::optional<CompanyOffer> WaitingOffer(GameSession& session, int freeRooms) {
  const Company* company = session.CurrentPlayerCompany();
  // Dereferences the current company without a check; PlaceWaitingWithinReserve calls
  // IsWaitingForPlacement first. The expectation is priced for the current company's own entry.
  const int rooms = std::min(CurrentRules().MostRoomsPerMinRoom * company->MinRooms, freeRooms);
  if (rooms < company->MinRooms) return std::nullopt;
  return OfferOf(*company, rooms, PlacedExpectation(company->Level, session.CurrentCompany));
}

PlannedChange OpeningPlan(const CompanyOffer& offer) {
  // The plan counts the worst month, not the middle one, so the outlook judges the opening on its
  // least favourable result.
  return PlannedChange{OpeningCost(offer.Rooms, offer.Type.RoomCost), offer.Result.Least, 0, 0, {}};
}

Money SafeFunds(const GameState& state, int floors) {
  // The upkeep is for the given floor count at the present building level, which lets a
  // construction be checked against the larger building.
  return AnnualUpkeepOf(floors, state.Building.BuildingLevel) + CurrentRules().TradingLossCost;
}

bool OutlookAllows(const GameState& state, const PlannedChange& change) {
  // When an outlook exists it alone decides. Only without one do the funds after spending count.
  if (const auto outlook = FiscalYearOutlook(state, change)) return *outlook >= 0;
  // The difference is taken in std::int64_t, so spending above the funds gives a negative number.
  return static_cast<std::int64_t>(state.Building.Funds) - change.Spending >= 0;
}

bool LeavesReserve(const GameState& state, const PlannedChange& change) {
  // A change that names no target floors leaves the building as it is, so the current floor count
  // sets the reserve.
  const int floors = change.TargetFloors != 0 ? change.TargetFloors : state.Building.FloorCount;
  return OutlookAllows(state, change) &&
         static_cast<std::int64_t>(state.Building.Funds) - change.Spending >= SafeFunds(state, floors);
}

bool FoundAndOpen(GameSession& session, const CompanyOffer& offer) {
  CompanyTypeChoice choice;
  choice.ChooseKind(offer.Type.Kind);
  // The choice is stepped one genre at a time, as the window's buttons would step it. The loop
  // ends when the target is reached or a step returns false.
  while (choice.Genre < offer.Type.Genre && choice.GenreNext()) {
  }
  // Levels are stepped the same way, bounded by the building's level.
  while (choice.Level < offer.Type.Level && choice.LevelUp(session.State.Building.BuildingLevel)) {
  }
  // On refusal nothing is marked and false is returned.
  if (FoundCompanyAction(choice, FoundCompanyAction::Placing::AtOnce).Execute(session)) return false;
  MarkRooms(session, offer.Rooms);
  return CompleteAndOpen(session);
}

bool PlaceWaitingWithinReserve(GameSession& session, int freeRooms) {
  if (!IsWaitingForPlacement(session)) return false;
  // Without an offer (too few free rooms) or without the reserve, nothing is done, yet true is
  // returned so the player's week ends waiting. The result of PlaceWaitingAndOpen is not looked
  // at.
  if (const auto offer = WaitingOffer(session, freeRooms); offer && LeavesReserve(session.State, OpeningPlan(*offer)))
    PlaceWaitingAndOpen(session, offer->Rooms);
  return true;
}

bool PlaceWaitingAndOpen(GameSession& session, int rooms) {
  MarkRooms(session, rooms);
  return CompleteAndOpen(session);
}

bool BorrowWhenShort(GameSession& session) {
  const BankLoanAction loan;
  // Short-circuits: the query is asked only when the bank lends, and the loan is taken only when
  // the query allows it.
  return BankLends() && loan.Query(session).Allowed() && !loan.Execute(session).has_value();
}

bool LevelUpWhenAllowed(GameSession& session) {
  const LevelUpAction levelUp;
  return levelUp.Query(session).Allowed() && !levelUp.Execute(session).has_value();
}

std::optional<PlannedChange> OneFloorChange(const GameSession& session) {
  // The plan is built from the present state. StartOneFloor builds it again the same way, so both
  // see the same construction while the state stays unchanged.
  const ActionQuery query = ConstructionAction(ConstructionPlan(session.State)).Query(session);
  if (!query.Allowed()) return std::nullopt;
  return query.Change;
}

bool StartOneFloor(GameSession& session) {
  return !ConstructionAction(ConstructionPlan(session.State)).Execute(session).has_value();
}

// One consultation a week, of the first company worth it, when the cost leaves the reserve.
bool ConsultOne(GameSession& session) {
  const GameState& state = session.State;
  // Companies are tried in index order. Only the first one worth consulting is considered.
  for (int i = FirstPlayerCompany; i <= LastPlayerCompany; ++i) {
    const Company& company = state.Building.Companies[static_cast<std::size_t>(i)];
    if (!WorthConsulting(session, company)) continue;
    const ConsultAction consult = ConsultationOf(company);
    const ActionQuery query = consult.Query(session);
    // If that first company's consultation is refused or too costly, the week's search ends here;
    // later companies wait for another week.
    if (!query.Allowed() || !LeavesReserve(state, query.Change)) return false;
    return !consult.Execute(session).has_value();
  }
  return false;
}

// The offer whose rooms at the cap earn the most per room, among those consultations can bring there.
std::optional<CompanyOffer> BestOfferAtCap(const GameState& state, int freeRooms) {
  std::optional<CompanyOffer> best;
  for (const CompanyOffer& offer : OffersFor(state, freeRooms)) {
    if (!CanBeConsulted(offer)) continue;
    // Offers that consultations cannot raise are skipped. Ties keep the earlier offer, and each
    // division is by at least one room.
    if (!best ||
        ResultAtCap(offer.Type, offer.Rooms) / offer.Rooms > ResultAtCap(best->Type, best->Rooms) / best->Rooms)
      best = offer;
  }
  return best;
}

}  // namespace velmora::sim
