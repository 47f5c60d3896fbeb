// What the scripted players read and do, shared by them: the company types on offer with what each is expected to
// bring, the money a move would leave, and founding, placing and opening a company through the windows' calls.
#pragma once

#include <optional>
#include <vector>

#include "core/companies/ExpectedResult.h"
#include "core/state/FiscalYearOutlook.h"
#include "core/state/GameState.h"

namespace velmora {
class GameSession;
}

namespace velmora::sim {

// A company type with the rooms a player would give it, and its expected month once open.
struct CompanyOffer {
  Company Type;  // as the creation window prices it (kind, genre, level, room cost, minimum rooms)
  int Rooms = 0;
  int Expectation = 0;  // what it would be placed with
  ResultRange Result;
};

// The middle of the expected range: what a month brings on average draws.
double MiddleOf(const ResultRange& range);

// The offer's expected month per room.
double ResultPerRoom(const CompanyOffer& offer);

// What the offer's rooms earn each month at the profit cap: the most any expectation can bring.
double ResultAtCap(const Company& type, int rooms);

// Whether consultations can raise the offer's expectation: it has one and a half times its minimum rooms.
bool CanBeConsulted(const CompanyOffer& offer);

// Every type the creation window offers at the building's level, each with the most rooms it may hold (twice its
// minimum) that these free rooms allow, priced for the first free entry. Empty when no entry is free.
std::vector<CompanyOffer> OffersFor(const GameState& state, int freeRooms);

// The offer with the best expected month per room, or nothing.
std::optional<CompanyOffer> BestOfferPerRoom(const GameState& state, int freeRooms);

// A new game's company 1 stands named in its entry, waiting for the placement window: the current company has a
// name but no rooms yet.
bool IsWaitingForPlacement(GameSession& session);

// The waiting company with the most rooms the free rooms allow (nothing when fewer than its minimum are free).
std::optional<CompanyOffer> WaitingOffer(GameSession& session, int freeRooms);

// Opening the offer: its opening cost now, and its expected worst month added to every month, as the confirmation
// window's question counts it.
PlannedChange OpeningPlan(const CompanyOffer& offer);

// The funds a careful player keeps after any spending: the coming annual upkeep of the floors the building will
// have, plus the one loss of a fixed size (a trading loss). A bank failure leaves the same funds however much is
// kept, so no reserve guards against it: only the monthly income does.
Money SafeFunds(const GameState& state, int floors);

// Whether a change leaves the funds at or above SafeFunds and the fiscal-year outlook at zero or above.
bool LeavesReserve(const GameState& state, const PlannedChange& change);

// Whether a change leaves the fiscal-year outlook at zero or above (no outlook: the funds after it).
bool OutlookAllows(const GameState& state, const PlannedChange& change);

// Founds the offer's type through the creation window's choice, marks free rooms from the lowest floor up in the
// placement window, completes it and opens the company with its proposed name. False when the core refused.
bool FoundAndOpen(GameSession& session, const CompanyOffer& offer);

// Places the waiting company with these rooms and opens it.
bool PlaceWaitingAndOpen(GameSession& session, int rooms);

// While a new game's company 1 waits for its rooms: places and opens it with the most rooms the free rooms allow
// when that leaves the reserve, and returns true (the week's move is made, or waits for the money). False when no
// company waits.
bool PlaceWaitingWithinReserve(GameSession& session, int freeRooms);

// Takes the bank loan when the 銀行融資 query allows it (only under a set whose bank lends, with the outlook for
// March negative). True when one was taken.
bool BorrowWhenShort(GameSession& session);

// Raises the building's level when the level-up button's query allows it. False when it did not.
bool LevelUpWhenAllowed(GameSession& session);

// A construction of one floor more (the cheapest per floor) as a change to the outlook, or nothing when its query
// refuses it (work under way, the building at its level's limit, or too late in the calendar).
std::optional<PlannedChange> OneFloorChange(const GameSession& session);

// Starts that construction. False when the core refused.
bool StartOneFloor(GameSession& session);

// One consultation a week, of the first open company whose worst month is still below the cap and which a
// consultation can help, when its cost leaves the reserve. True when one was carried out.
bool ConsultOne(GameSession& session);

// The offer whose rooms at the cap earn the most per room, among those consultations can bring there.
std::optional<CompanyOffer> BestOfferAtCap(const GameState& state, int freeRooms);

}  // namespace velmora::sim
