// Soak test: a hundred years of play on many seeds with random player actions, checking after every tick that the
// record keeps its rules.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/actions/CancelPlacementAction.h"
#include "core/actions/CompletePlacementAction.h"
#include "core/actions/ConfirmOpeningAction.h"
#include "core/actions/ConfirmStandbyAction.h"
#include "core/actions/ConstructionAction.h"
#include "core/actions/ConsultAction.h"
#include "core/actions/LevelUpAction.h"
#include "core/actions/MarkRoomAction.h"
#include "core/actions/NewGameAction.h"
#include "core/actions/OpenCloseAction.h"
#include "core/building/ConstructionGate.h"
#include "core/building/ConstructionPlan.h"
#include "core/building/FloorLayout.h"
#include "core/building/Placement.h"
#include "core/companies/Business.h"
#include "core/companies/CompanyConfirmation.h"
#include "core/companies/CompanyTypeChoice.h"
#include "core/save/RecordCheck.h"
#include "core/simulation/ClockTick.h"
#include "core/state/GameSession.h"

using namespace velmora;

namespace {

constexpr const char* BuildingName = "ソークビル";

// The player: a few random actions between ticks, each through the operation its window calls. The
// player's dice are separate from the game's generator so that the game's own draws stay as they are.
class SoakPlayer {
 public:
  SoakPlayer(GameSession& session, std::uint64_t seed) : session_(session), dice_(seed) {}

  void Act() {
    if (Roll(100) < 6) Found();
    if (Roll(100) < 4) OpenOrClose();
    if (Roll(100) < 10 && Spare() > 0) ConsultSomeRoom();
    if (Roll(100) < 4) Build();
    if (Roll(100) < 3) LevelUpAction().Execute(session_);
  }

  // Company 1 of a new game is placed before the clock starts.
  void PlaceFirstCompany() { PlaceAndConfirm(); }

 private:
  int Roll(int sides) { return RandomBetween(dice_, 0, sides - 1); }
  BuildingState& Building() { return session_.State.Building; }
  // A careful player keeps a reserve for the annual upkeep and bad luck, and spends only what lies above it.
  std::int64_t Spare() { return static_cast<std::int64_t>(Building().Funds) - 30000; }

  void Found() {
    CompanyTypeChoice choice;
    choice.ChooseKind(FoundableKinds[static_cast<std::size_t>(Roll(3))]);
    for (int i = Roll(4); i > 0; --i) choice.GenreNext();
    for (int i = Roll(3); i > 0; --i) choice.LevelUp(Building().BuildingLevel);
    if (StoreFoundedCompany(session_, choice.Prepared())) return;  // all 25 entries taken
    PlaceAndConfirm();
  }

  // Marks rooms on random tenant floors until the count is allowed, then confirms; or gives up and closes.
  void PlaceAndConfirm() {
    StartPlacement(session_);
    const Company& company = Building().Companies[static_cast<std::size_t>(session_.CurrentCompany)];
    const int wanted = company.MinRooms + Roll(company.MinRooms + 1);
    const int floors = Building().FloorCount - 1;
    const int slots = RoomsOnFloor(Building().BuildingLevel);
    for (int attempt = 0; attempt < 200 && company.Rooms < wanted && floors > 0; ++attempt) {
      session_.CurrentFloor = static_cast<std::int16_t>(FirstTenantFloor + Roll(floors));
      MarkRoomAction(static_cast<std::int16_t>(Roll(slots))).Execute(session_);
    }
    PlacementSummary summary;
    if (CompletePlacementAction(&summary).Execute(session_)) {
      CancelPlacementAction().Execute(session_);
      return;
    }
    const std::string name = ProposedCompanyName(session_);
    const ConfirmOpeningAction opening{name};
    const ActionQuery query = opening.Query(session_);
    if (query.Allowed() && Roll(3) > 0 && query.Cost < Spare())
      opening.Execute(session_);
    else
      ConfirmStandbyAction{name}.Execute(session_);
  }

  void OpenOrClose() {
    const auto company = static_cast<std::int16_t>(FirstPlayerCompany + Roll(LastPlayerCompany));
    OpenCloseAction{company}.Execute(session_);
  }

  void ConsultSomeRoom() {
    const auto floor = static_cast<std::int16_t>(GroundFloor + Roll(Building().FloorCount));
    const int slot = Roll(RoomsOnFloor(Building().BuildingLevel));
    ConsultAction{floor, static_cast<std::int16_t>(slot + 1)}.Execute(session_);
  }

  void Build() {
    if (ConstructionRefusal(session_.State)) return;
    ConstructionPlan plan(session_.State);
    for (int i = Roll(4); i > 0; --i) plan.Raise();
    const ConstructionAction construction(plan);
    if (const ActionQuery query = construction.Query(session_); query.Allowed() && query.Cost < Spare())
      construction.Execute(session_);
  }

  GameSession& session_;
  RandomSource dice_;
};

// Entry 0 stays blank and entry 26 stays the lobby on the ground floor.
std::optional<std::string> FixedEntryBreach(const GameState& state) {
  const auto& companies = state.Building.Companies;
  if (!(companies[NoCompany] == Company{})) return "entry 0 is not blank";
  const Company& lobby = companies[LobbyCompany];
  if (lobby.Kind != CompanyKind::Lobby || lobby.Status != CompanyStatus::LobbyOpen || lobby.Rooms != 1 ||
      lobby.Name != BuildingName)
    return "entry 26 is not the lobby";
  if (!(state.RoomGrid[GroundFloor][0] == RoomCell{CompanyKind::Lobby, LobbyCompany})) return "the lobby's cell moved";
  return std::nullopt;
}

constexpr int TicksInHundredYears = 100 * MonthsPerYear * WeeksPerMonth;

struct SoakOutcome {
  int Ticks = 0;
  int Games = 0;
  int Finished = 0;  // games played to the end of the calendar
  int Founded = 0;   // companies the player named, over all games
  bool Broken = false;
};

// Plays one game until it ends; false when a rule of the record was broken.
bool PlayOneGame(GameSession& session, SoakPlayer& player, std::uint64_t seed, SoakOutcome& outcome) {
  GameState& state = session.State;
  NewGameAction(BuildingName, "最初の会社").Execute(session);
  // Every second game starts rich, like a crafted save, so that levels, tall buildings and full company
  // tables are reached; from here on the record changes only through the game's operations.
  if (outcome.Games % 2 == 1) state.Building.Funds = 20'000'000;
  // Every fourth game is resumed in its last years, so that the end of the calendar is played too.
  if (outcome.Games % 4 == 3) state.Building.Today.Year = 97;
  player.PlaceFirstCompany();
  ++outcome.Games;
  while (!GameHasEnded(state)) {
    player.Act();
    const GameDate before = state.Building.Today;
    const auto settled = ClockTickSettling(session);
    ++outcome.Ticks;
    if (settled && settled->Lost) {
      EXPECT_EQ(before.Month, 3) << "seed " << seed << ": lost outside a fiscal-year end";
      EXPECT_LT(state.Building.Funds, 0) << "seed " << seed;
      break;
    }
    std::optional<std::string> breach = FindInvariantBreach(state);
    if (!breach) breach = FixedEntryBreach(state);
    if (breach) {
      ADD_FAILURE() << "seed " << seed << " after " << before.Year << "/" << before.Month << "/" << before.Week << ": "
                    << *breach;
      return false;
    }
  }
  if (state.Building.Today.Year > MaxYear) ++outcome.Finished;
  for (int i = FirstPlayerCompany; i <= LastPlayerCompany; ++i)
    if (!state.Building.Companies[static_cast<std::size_t>(i)].Name.empty()) ++outcome.Founded;
  return true;
}

// A hundred years of ticks; a lost game is followed by a new one, as a player would start again.
SoakOutcome PlayHundredYears(std::uint64_t seed) {
  GameState state;
  RandomSource random(seed);
  GameObserver quiet;
  GameSession session(state, random, quiet);
  SoakPlayer player(session, seed + 1000);
  SoakOutcome outcome;
  while (outcome.Ticks < TicksInHundredYears) {
    if (!PlayOneGame(session, player, seed, outcome)) {
      outcome.Broken = true;
      break;
    }
  }
  return outcome;
}

TEST(SimulationSoak, HundredYearsOfRandomPlayKeepTheRecordSound) {
  int games = 0;
  int founded = 0;
  int finished = 0;
  for (std::uint64_t seed = 1; seed <= 16; ++seed) {
    const SoakOutcome outcome = PlayHundredYears(seed);
    EXPECT_FALSE(outcome.Broken) << "seed " << seed;
    games += outcome.Games;
    founded += outcome.Founded;
    finished += outcome.Finished;
  }
  EXPECT_GT(finished, 0) << "no game reached the end of the calendar";
  // The player must really have played: companies founded beyond each game's first one.
  EXPECT_GT(founded, 2 * games);
}

}  // namespace
