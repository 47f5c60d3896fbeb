// Guards the agreement of the building's and the founding actions' queries with their executions, in game states
// of every shape: a refused query is refused again by Execute and leaves the record byte for byte as it was; an
// allowed one is carried out and moves the funds by exactly the cost it announced.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "GeneratedGameStates.h"
#include "SessionFixture.h"
#include "core/actions/BankLoanAction.h"
#include "core/actions/CancelPlacementAction.h"
#include "core/actions/ClearFloorSelectionAction.h"
#include "core/actions/CompletePlacementAction.h"
#include "core/actions/ConstructionAction.h"
#include "core/actions/FoundCompanyAction.h"
#include "core/actions/LevelUpAction.h"
#include "core/actions/MarkRoomAction.h"
#include "core/actions/NewGameAction.h"
#include "core/actions/SelectAllRoomsAction.h"
#include "core/building/FloorLayout.h"
#include "core/save/SaveFile.h"
#include "core/state/BalanceRules.h"
#include "core/state/RecordRules.h"

using namespace velmora;
using velmora::testing::SessionFixture;

namespace {

// One action as the test runs it: its name for a failure's message, its query and its execution.
struct AnyAction {
  std::string Name;
  std::function<ActionQuery(const GameSession&)> Query;
  std::function<std::optional<std::string>(GameSession&)> Execute;
};

template <PlayerAction Action>
AnyAction Wrap(std::string name, Action action) {
  return AnyAction{std::move(name), [action](const GameSession& session) { return action.Query(session); },
                   [action](GameSession& session) { return action.Execute(session); }};
}

std::vector<std::uint8_t> SavedBytes(const GameState& state) {
  std::vector<std::uint8_t> bytes;
  if (SerializeGameState(state, bytes)) bytes.clear();
  return bytes;
}

// A choice of every kind at the building's level and last genre, and at level 1 and genre 1; and none.
std::vector<CompanyTypeChoice> Choices(const GameState& state) {
  std::vector<CompanyTypeChoice> choices{CompanyTypeChoice{}};
  for (const CompanyKind kind : FoundableKinds) {
    CompanyTypeChoice plain;
    plain.ChooseKind(kind);
    choices.push_back(plain);
    CompanyTypeChoice grand = plain;
    while (grand.GenreNext()) {
    }
    while (grand.LevelUp(state.Building.BuildingLevel)) {
    }
    choices.push_back(grand);
  }
  return choices;
}

// Plans of one floor more, of the most floors the level allows, and one made before the building last grew.
std::vector<ConstructionPlan> Plans(const GameState& state) {
  ConstructionPlan highest(state);
  while (highest.CanRaise()) highest.Raise();
  GameState lower = state;
  if (lower.Building.FloorCount > GameRules().StartingFloors) --lower.Building.FloorCount;
  return {ConstructionPlan(state), highest, ConstructionPlan(lower)};
}

// Every action of the building and of founding, with the arguments that matter in this state.
std::vector<AnyAction> ActionsFor(const GameSession& session) {
  const GameState& state = session.State;
  std::vector<AnyAction> actions;
  actions.push_back(Wrap("level up", LevelUpAction()));
  actions.push_back(Wrap("bank loan", BankLoanAction()));
  for (const ConstructionPlan& plan : Plans(state))
    actions.push_back(Wrap("construction to " + std::to_string(plan.TargetFloors), ConstructionAction(plan)));
  for (const CompanyTypeChoice& choice : Choices(state))
    for (const auto placing : {FoundCompanyAction::Placing::Later, FoundCompanyAction::Placing::AtOnce})
      actions.push_back(
          Wrap("found " + choice.Title() + (placing == FoundCompanyAction::Placing::AtOnce ? " to place" : ""),
               FoundCompanyAction(choice, placing)));
  for (std::int16_t slot = -1; slot <= SlotCount; ++slot)
    actions.push_back(Wrap("mark slot " + std::to_string(slot), MarkRoomAction(slot)));
  actions.push_back(Wrap("select all", SelectAllRoomsAction()));
  actions.push_back(Wrap("clear the floor", ClearFloorSelectionAction()));
  actions.push_back(Wrap("complete the placement", CompletePlacementAction()));
  actions.push_back(Wrap("cancel the placement", CancelPlacementAction()));
  actions.push_back(Wrap("new game", NewGameAction("ビル", "会社")));
  actions.push_back(Wrap("new game without a name", NewGameAction("", "会社")));
  actions.push_back(Wrap("new game with a name it cannot save", NewGameAction("ビル", "😀")));
  return actions;
}

// The generated state, with some rooms of the floor on view marked for the current company in every other state,
// as the placement window leaves them between clicks.
void ShapeState(SessionFixture<GameObserver>& game, std::uint64_t seed) {
  velmora::testing::ShapeGeneratedState(game, seed);
  if (seed % 2 == 0) return;
  for (std::int16_t slot = 0; slot < SlotCount; slot += 2) MarkRoomAction(slot).Execute(game.session);
}

// Puts the state of one session into another, the placement marks and the values beside the record included.
void CopySession(const GameSession& from, SessionFixture<GameObserver>& to) {
  to.state = from.State;
  // A new game run on the copy before may have put another set in force.
  PlayBy(RuleSetOfRecord(from.State));
  to.session.CurrentFloor = from.CurrentFloor;
  to.session.CurrentCompany = from.CurrentCompany;
  to.session.RoomSelection = from.RoomSelection;
  to.session.GameRunning = from.GameRunning;
  to.session.History = from.History;
}

}  // namespace

TEST(BuildingActions, EveryQueryAgreesWithItsExecution) {
  SessionFixture<GameObserver> scratch(1);
  for (std::uint64_t seed = 0; seed < velmora::testing::GeneratedStateCount; ++seed) {
    SessionFixture<GameObserver> shaped(seed);
    ShapeState(shaped, seed);
    const GameState before = shaped.state;
    const std::vector<std::uint8_t> bytesBefore = SavedBytes(before);
    for (const AnyAction& action : ActionsFor(shaped.session)) {
      SCOPED_TRACE("seed " + std::to_string(seed) + ", " + action.Name);
      CopySession(shaped.session, scratch);
      const ActionQuery query = action.Query(scratch.session);
      ASSERT_EQ(scratch.state, before) << "a query changed the record";
      const std::optional<std::string> refusal = action.Execute(scratch.session);
      if (query.Refusal) {
        EXPECT_EQ(refusal, query.Refusal);
        EXPECT_EQ(scratch.state, before);
        EXPECT_EQ(SavedBytes(scratch.state), bytesBefore);
        EXPECT_EQ(scratch.session.RoomSelection, shaped.session.RoomSelection);
        continue;
      }
      ASSERT_EQ(refusal, std::nullopt);
      EXPECT_EQ(scratch.state.Building.Funds, query.FundsAfter);
      // A new game replaces the funds with the starting funds, a loan pays its sum in; every other action pays its
      // cost out of them.
      if (action.Name == "bank loan") {
        EXPECT_EQ(query.Cost, 0);
        EXPECT_EQ(static_cast<std::int64_t>(scratch.state.Building.Funds),
                  static_cast<std::int64_t>(before.Building.Funds) - query.Change.Spending);
        EXPECT_EQ(LoanOf(scratch.state), query.Change.Loan);
        EXPECT_EQ(FiscalYearOutlook(scratch.state), query.OutlookAfter);
      } else if (action.Name != "new game") {
        EXPECT_EQ(static_cast<std::int64_t>(scratch.state.Building.Funds),
                  static_cast<std::int64_t>(before.Building.Funds) - query.Cost);
      }
    }
  }
}

TEST(BuildingActions, TheFreeActionsCostNothingAndConstructionCostsItsPlan) {
  for (std::uint64_t seed = 0; seed < velmora::testing::GeneratedStateCount; seed += 7) {
    SessionFixture<GameObserver> game(seed);
    ShapeState(game, seed);
    for (const AnyAction& action : ActionsFor(game.session)) {
      const ActionQuery query = action.Query(game.session);
      if (!query.Allowed()) continue;
      if (action.Name.starts_with("construction")) {
        EXPECT_GT(query.Cost, 0) << action.Name;
        EXPECT_EQ(query.Cost, query.Change.Spending);
      } else if (action.Name == "bank loan") {
        // It costs nothing now and asks once before the money is borrowed.
        EXPECT_EQ(query.Cost, 0);
        EXPECT_LT(query.Change.Spending, 0);
        ASSERT_EQ(query.Questions.size(), 1U);
        EXPECT_TRUE(query.Questions[0].DefaultNo);
      } else {
        EXPECT_EQ(query.Cost, 0) << action.Name;
        EXPECT_TRUE(query.Questions.empty()) << action.Name;
      }
    }
  }
}

TEST(BuildingActions, ConstructionAsksBeforeLeavingTheOutlookNegativeAndLevelUpIsRefusedBelowItsThreshold) {
  SessionFixture<GameObserver> game(1);
  game.state.Building.Funds = 1;
  const ActionQuery construction = ConstructionAction(ConstructionPlan(game.state)).Query(game.session);
  ASSERT_TRUE(construction.Allowed());
  ASSERT_EQ(construction.Questions.size(), 1U);
  EXPECT_TRUE(construction.Questions[0].DefaultNo);
  EXPECT_EQ(construction.Questions[0].Text, *SpendingQuestion(game.state, construction.Change));
  EXPECT_EQ(construction.OutlookAfter, FiscalYearOutlook(game.state, construction.Change));

  game.state.Building.Funds = CurrentRules().FundsForLevelTwo - 1;
  EXPECT_EQ(LevelUpAction().Query(game.session).Refusal, "資金が100億円にならないとレベルアップできません");
  game.state.Building.Funds = CurrentRules().FundsForLevelTwo;
  EXPECT_TRUE(LevelUpAction().Query(game.session).Allowed());
}

TEST(BuildingActions, AGentleBuildingRisesOnlyOnceItHasTheFloors) {
  SessionFixture<GameObserver> game(1, RuleSet::Gentle);
  const BalanceRules& gentle = RulesOf(RuleSet::Gentle);
  game.state.Building.Funds = gentle.FundsForLevelTwo;
  game.state.Building.FloorCount = static_cast<std::uint8_t>(gentle.LevelUpLeastFloors - 1);
  EXPECT_EQ(LevelUpAction().Query(game.session).Refusal,
            std::to_string(gentle.LevelUpLeastFloors) + "階建て以上でないとレベルアップできません");
  game.state.Building.FloorCount = static_cast<std::uint8_t>(gentle.LevelUpLeastFloors);
  EXPECT_TRUE(LevelUpAction().Query(game.session).Allowed());
  // The game's own rules ask for no height.
  SessionFixture<GameObserver> standard(1);
  standard.state.Building.Funds = GameRules().FundsForLevelTwo;
  EXPECT_TRUE(LevelUpAction().Query(standard.session).Allowed());
}
