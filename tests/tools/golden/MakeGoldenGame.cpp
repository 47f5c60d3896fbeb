// make_golden_game: writes the saved game the golden run starts from, made through the game's own operations.
//
// A new game with a fixed seed; company 1 placed on floors 2 and 3 and opened; two floors built through the
// construction plan and the weekly tick; then a restaurant founded through the founding action and opened on
// floors 4 to 6, so the months that follow settle real business. Every step that the game could refuse is
// checked, so a rule change that breaks the set-up fails here instead of quietly producing a duller game.
#include <charconv>
#include <cstdint>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include <QFile>

#include "core/actions/CompletePlacementAction.h"
#include "core/actions/ConfirmOpeningAction.h"
#include "core/actions/ConstructionAction.h"
#include "core/actions/FoundCompanyAction.h"
#include "core/actions/MarkRoomAction.h"
#include "core/actions/NewGameAction.h"
#include "core/building/ConstructionPlan.h"
#include "core/building/FloorLayout.h"
#include "core/building/Placement.h"
#include "core/companies/CompanyConfirmation.h"
#include "core/companies/CompanyTypeChoice.h"
#include "core/simulation/ClockTick.h"
#include "core/state/GameSession.h"
#include "storage/SaveSlot.h"

namespace {

using namespace velmora;

constexpr std::int16_t TopFloorWanted = 7;
constexpr int MostWeeksOfWork = 52;

// Thrown for a step the game refused; main prints it and fails.
struct SetUpFailed {
  std::string Why;
};

void Require(bool ok, const std::string& what) {
  if (!ok) throw SetUpFailed{what};
}

void RequireNothing(const std::optional<std::string>& refusal, const std::string& what) {
  if (refusal) throw SetUpFailed{what + ": " + *refusal};
}

// Steps CurrentFloor with the placement window's arrows until it stands on floor.
void GoToFloor(GameSession& session, std::int16_t floor) {
  const int floorCount = session.State.Building.FloorCount;
  for (int step = 0; step <= RooftopFloor && session.CurrentFloor != floor; ++step) {
    session.CurrentFloor = session.CurrentFloor < floor ? PlacementFloorAbove(session.CurrentFloor, floorCount)
                                                        : PlacementFloorBelow(session.CurrentFloor);
  }
  Require(session.CurrentFloor == floor, "placement cannot reach floor " + std::to_string(floor));
}

// Marks room 0 of each floor first..last for the current company and opens it under its proposed name.
void PlaceAndOpen(GameSession& session, std::int16_t first, std::int16_t last) {
  StartPlacement(session);
  for (std::int16_t floor = first; floor <= last; ++floor) {
    GoToFloor(session, floor);
    RequireNothing(MarkRoomAction(0).Execute(session), "marking floor " + std::to_string(floor));
  }
  PlacementSummary summary;
  RequireNothing(CompletePlacementAction(&summary).Execute(session), "completing the placement");
  Require(!summary.CountMismatch, "company " + std::to_string(session.CurrentCompany) + " has other rooms than marked");
  const std::string opening = "opening company " + std::to_string(session.CurrentCompany) + " on floors " +
                              std::to_string(first) + ".." + std::to_string(last);
  RequireNothing(ConfirmOpeningAction{ProposedCompanyName(session)}.Execute(session), opening);
}

// Plans the floors up to TopFloorWanted, starts the work and ticks the weeks until it is finished.
void BuildFloors(GameSession& session) {
  ConstructionPlan plan(session.State);
  while (plan.TargetFloors < TopFloorWanted && plan.CanRaise()) plan.Raise();
  Require(plan.TargetFloors == TopFloorWanted, "the plan cannot reach floor " + std::to_string(TopFloorWanted));
  RequireNothing(ConstructionAction(plan).Execute(session), "starting construction");
  for (int week = 0; week < MostWeeksOfWork && session.State.Building.UnderConstruction == true; ++week)
    ClockTick(session);
  Require(session.State.Building.FloorCount == TopFloorWanted && !GameHasEnded(session.State),
          "the construction did not finish");
}

void MakeGame(GameSession& session) {
  NewGameAction("ゴールデンビル", "第一商事").Execute(session);
  PlaceAndOpen(session, 2, 3);
  BuildFloors(session);

  CompanyTypeChoice restaurant;
  restaurant.ChooseKind(CompanyKind::Restaurant);
  RequireNothing(FoundCompanyAction(restaurant, FoundCompanyAction::Placing::Later).Execute(session),
                 "founding the restaurant");
  PlaceAndOpen(session, 4, 6);
}

std::optional<std::uint64_t> ParseSeed(std::string_view text) {
  std::uint64_t seed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return seed;
}

}  // namespace

int main(int argc, char** argv) {
  const auto seed = argc == 3 ? ParseSeed(argv[1]) : std::nullopt;
  if (!seed) {
    std::cerr << "usage: make_golden_game SEED FILE\n";
    return 2;
  }
  velmora::GameState state;
  velmora::RandomSource random(*seed);
  velmora::GameObserver observer;
  velmora::GameSession session(state, random, observer);
  try {
    MakeGame(session);
  } catch (const SetUpFailed& failure) {
    std::cerr << "make_golden_game: " << failure.Why << '\n';
    return 1;
  }
  if (auto why = velmora::WriteSaveFile(QFile::decodeName(argv[2]), state)) {
    std::cerr << "make_golden_game: " << *why << '\n';
    return 1;
  }
  return 0;
}
