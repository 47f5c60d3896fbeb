// What the scripted players read and do, shared by them.
#include "PlayerMoves.h"

#include <algorithm>
#include <cstdint>

#include "core/building/ConstructionGate.h"
#include "core/building/ConstructionPlan.h"
#include "core/building/FloorLayout.h"
#include "core/building/Placement.h"
#include "core/companies/Business.h"
#include "core/companies/CompanyConfirmation.h"
#include "core/companies/CompanyTypeChoice.h"
#include "core/state/Balance.h"
#include "core/state/BalanceRules.h"
#include "core/state/GameSession.h"

namespace velmora::sim {

namespace {

CompanyOffer OfferOf(const Company& type, int rooms, int expectation) {
  return CompanyOffer{type, rooms, expectation, ExpectedMonthlyResult(type, rooms, expectation)};
}

// Marks free rooms of the current company from the lowest tenant floor up until it has this many.
void MarkRooms(GameSession& session, int rooms) {
  StartPlacement(session);
  const Company* company = session.CurrentPlayerCompany();
  const int slots = RoomsOnFloor(session.State.Building.BuildingLevel);
  for (int floor = FirstTenantFloor; floor <= session.State.Building.FloorCount && company->Rooms < rooms; ++floor) {
    session.CurrentFloor = static_cast<std::int16_t>(floor);
    for (int slot = 0; slot < slots && company->Rooms < rooms; ++slot)
      if (CellAt(session.State, floor, slot).Kind == CompanyKind::None && !IsRoomMarked(session, floor, slot))
        ToggleRoom(session, static_cast<std::int16_t>(slot));
  }
}

// "配置完了" then "営業"; the placement is given up ("閉じる") when the rooms cannot operate.
bool CompleteAndOpen(GameSession& session) {
  if (!ShowRoomAdvice(session).CanComplete) {
    CancelPlacement(session);
    return false;
  }
  if (!CommitPlacement(session).CanOpen) return false;
  return !OpenCompany(session, ProposedCompanyName(session)).has_value();
}

}  // namespace

double MiddleOf(const ResultRange& range) { return (static_cast<double>(range.Least) + range.Most) / 2.0; }

double ResultPerRoom(const CompanyOffer& offer) { return MiddleOf(offer.Result) / offer.Rooms; }

double ResultAtCap(const Company& type, int rooms) {
  return static_cast<double>(MonthlyRoomCharge(rooms, type.RoomCost)) * (CurrentRules().ProfitCapFactor - 1.0);
}

bool CanBeConsulted(const CompanyOffer& offer) {
  return offer.Rooms >= offer.Type.MinRooms * CurrentRules().ConsultationRoomsFactor;
}

std::vector<CompanyOffer> OffersFor(const GameState& state, int freeRooms) {
  std::vector<CompanyOffer> offers;
  const auto free = FirstFreeEntry(state);
  if (!free) return offers;
  const int entry = *free;
  for (const CompanyKind kind : FoundableKinds) {
    for (int level = 1; level <= state.Building.BuildingLevel; ++level) {
      for (int genre = 1; genre <= GenreCountOf(kind); ++genre) {
        const Company type = PreparedCompany(static_cast<std::uint8_t>(level), static_cast<std::uint8_t>(genre), kind);
        const int rooms = std::min(CurrentRules().MostRoomsPerMinRoom * type.MinRooms, freeRooms);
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
  return company != nullptr && !company->Name.empty() && company->Rooms == 0 && company->MinRooms > 0;
}

std::optional<CompanyOffer> WaitingOffer(GameSession& session, int freeRooms) {
  const Company* company = session.CurrentPlayerCompany();
  const int rooms = std::min(CurrentRules().MostRoomsPerMinRoom * company->MinRooms, freeRooms);
  if (rooms < company->MinRooms) return std::nullopt;
  return OfferOf(*company, rooms, PlacedExpectation(company->Level, session.CurrentCompany));
}

PlannedChange OpeningPlan(const CompanyOffer& offer) {
  return PlannedChange{OpeningCost(offer.Rooms, offer.Type.RoomCost), offer.Result.Least, 0, 0};
}

Money SafeFunds(const GameState& state, int floors) {
  return AnnualUpkeepOf(floors, state.Building.BuildingLevel) + CurrentRules().TradingLossCost;
}

bool OutlookAllows(const GameState& state, const PlannedChange& change) {
  if (const auto outlook = FiscalYearOutlook(state, change)) return *outlook >= 0;
  return static_cast<std::int64_t>(state.Building.Funds) - change.Spending >= 0;
}

bool LeavesReserve(const GameState& state, const PlannedChange& change) {
  const int floors = change.TargetFloors != 0 ? change.TargetFloors : state.Building.FloorCount;
  return OutlookAllows(state, change) &&
         static_cast<std::int64_t>(state.Building.Funds) - change.Spending >= SafeFunds(state, floors);
}

bool FoundAndOpen(GameSession& session, const CompanyOffer& offer) {
  CompanyTypeChoice choice;
  choice.ChooseKind(offer.Type.Kind);
  while (choice.Genre < offer.Type.Genre && choice.GenreNext()) {
  }
  while (choice.Level < offer.Type.Level && choice.LevelUp(session.State.Building.BuildingLevel)) {
  }
  if (FoundCompanyToPlace(session, choice)) return false;
  MarkRooms(session, offer.Rooms);
  return CompleteAndOpen(session);
}

bool PlaceWaitingAndOpen(GameSession& session, int rooms) {
  MarkRooms(session, rooms);
  return CompleteAndOpen(session);
}

bool CanLevelUp(const GameState& state) {
  switch (state.Building.BuildingLevel) {
    case 1: return state.Building.Funds >= CurrentRules().FundsForLevelTwo;
    case 2: return state.Building.Funds >= CurrentRules().FundsForLevelThree;
    default: return false;
  }
}

std::optional<PlannedChange> OneFloorChange(const GameState& state) {
  if (ConstructionRefusal(state)) return std::nullopt;
  const ConstructionPlan plan(state);
  if (!plan.CanStart()) return std::nullopt;
  return plan.Change();
}

bool StartOneFloor(GameSession& session) {
  return !StartConstruction(session, ConstructionPlan(session.State)).has_value();
}

}  // namespace velmora::sim
