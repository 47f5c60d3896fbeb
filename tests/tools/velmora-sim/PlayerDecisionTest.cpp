// Guards the scripted players' weekly decisions: in each small situation, what each player does (as the history
// keeps the player's actions), or that it does nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Player.h"
#include "PlayerMoves.h"
#include "SessionFixture.h"
#include "core/building/ConstructionPlan.h"
#include "core/state/GameHistory.h"

using namespace velmora;

namespace {

using Game = velmora::testing::SessionFixture<GameObserver>;

// A new game whose company 1 is open on all four tenant rooms, as every player but the idle one leaves it.
void FirstCompanyOpen(Game& game) {
  // ASSERT_TRUE inside a helper returns only from the helper: a failed opening is recorded against
  // the test, and the situation still goes on to the player's turn with whatever the session
  // holds.
  ASSERT_TRUE(sim::PlaceWaitingAndOpen(game.session, 4));
  // Funds are set after the opening, so the player sees exactly 100,000; situations that need
  // other funds must set them after calling this, or this line would overwrite them.
  game.state.Building.Funds = 100'000;
}

// One row of the table: SetUp runs on a new Game, then the named player acts once and its new
// actions are matched against Actions.
struct Situation {
  const char* Name;
  const char* Player;
  std::function<void(Game&)> SetUp;
  // Words each new action of the history must hold, in order; empty: the player does nothing.
  std::vector<std::string> Actions;
};

// The function-local static builds the table once, on the first call, and hands out the same
// vector every time after.
const std::vector<Situation>& Situations() {
  static const std::vector<Situation> situations{
      {"idle leaves company 1 waiting", "idle", [](Game&) {}, {}},
      {"cautious opens company 1 on all its rooms", "cautious", [](Game&) {}, {"オフィス 4部屋"}},
      {"steady opens company 1 on all its rooms", "steady", [](Game&) {}, {"オフィス 4部屋"}},
      {"builder opens company 1 and starts a floor", "builder", [](Game&) {}, {"オフィス 4部屋", "6階建てへ"}},
      {"cautious keeps the reserve rather than open",
       "cautious",
       [](Game& game) { game.state.Building.Funds = 19'000; },
       {}},
      {"steady keeps the reserve rather than open",
       "steady",
       [](Game& game) { game.state.Building.Funds = 19'000; },
       {}},
      {"builder opens and builds where the others keep a reserve",
       "builder",
       [](Game& game) { game.state.Building.Funds = 19'000; },
       {"オフィス 4部屋", "6階建てへ"}},
      {"steady consults a company below its cap", "steady", FirstCompanyOpen, {"相談"}},
      {"steady keeps the reserve rather than consult",
       "steady",
       [](Game& game) {
         FirstCompanyOpen(game);
         game.state.Building.Funds = 15'300;  // the annual upkeep, a trading loss and less than a consultation
       },
       {}},
      {"steady does not build floors that cost more than they earn",
       "steady",
       [](Game& game) {
         FirstCompanyOpen(game);
         // With Expectation at 100 and funds still at 100,000 the steady player adds nothing; the
         // same setup plus a million in funds makes it rise a level in a situation below.
         game.Entry(1).Expectation = 100;
       },
       {}},
      {"cautious does not build for rooms that would lose", "cautious", FirstCompanyOpen, {}},
      {"builder adds a floor when no room is free", "builder", FirstCompanyOpen, {"6階建てへ"}},
      {"builder waits for the construction under way",
       "builder",
       [](Game& game) {
         FirstCompanyOpen(game);
         // At 100,000 in funds the builder waits for a construction under way; with the funds
         // raised to 1,000,000 in a later situation, it rises a level despite the construction.
         game.state.Building.UnderConstruction = true;
       },
       {}},
      {"builder does not build into a negative outlook",
       "builder",
       [](Game& game) {
         FirstCompanyOpen(game);
         game.state.Building.Funds = -1'000;
       },
       {}},
      {"builder rises a level as soon as the funds allow and fills the rooms it brings",
       "builder",
       [](Game& game) {
         FirstCompanyOpen(game);
         game.state.Building.Funds = 1'000'000;
         game.state.Building.UnderConstruction = true;
       },
       {"レベル2", "洋風レストラン 10部屋"}},
      {"steady rises a level and founds the type that earns most per room at the cap",
       "steady",
       [](Game& game) {
         FirstCompanyOpen(game);
         game.Entry(1).Expectation = 100;
         game.state.Building.Funds = 1'000'000;
       },
       {"レベル2", "オフィス 12部屋"}},
      {"grower opens company 1 on all its rooms", "grower", [](Game&) {}, {"オフィス 4部屋"}},
      {"grower does not build at level 1, where a floor's room earns less than the floor costs",
       "grower",
       [](Game& game) {
         FirstCompanyOpen(game);
         game.Entry(1).Expectation = 100;
       },
       {}},
      {"grower rises a level but adds no floor that a bank failure in March would make fatal",
       "grower",
       [](Game& game) {
         // This is the steady player's level-rise setup, under the game's own
         // FundsAfterBankFailure; GrowerPlayerTest plays the same week with 20,000 and expects a
         // new floor instead of filled rooms.
         FirstCompanyOpen(game);
         game.Entry(1).Expectation = 100;
         game.state.Building.Funds = 1'000'000;
       },
       {"レベル2", "オフィス 12部屋"}},
  };
  return situations;
}

TEST(PlayerDecision, EachPlayerActsAsItsRulesSay) {
  for (const Situation& situation : Situations()) {
    SCOPED_TRACE(situation.Name);
    Game game;
    situation.SetUp(game);
    // Entries that SetUp left in the history come before this mark, so only what the player adds
    // during its turn is compared.
    const std::size_t before = game.session.History.Entries.size();
    // One call is one turn, just as VelmoraSimTest calls Act once before each week's tick.
    sim::MakePlayer(situation.Player)->Act(game.session);
    std::vector<std::string> actions;
    for (std::size_t i = before; i < game.session.History.Entries.size(); ++i)
      if (game.session.History.Entries[i].Kind == HistoryKind::Action)
        actions.push_back(game.session.History.Entries[i].Text);
    // The counts are checked first, with a fatal assert, so the loop below never reads past the
    // expected words; the message shows the last action taken, which names an unexpected one.
    ASSERT_EQ(actions.size(), situation.Actions.size()) << (actions.empty() ? "" : actions.back());
    // An expected word need only appear inside the action at the same position, since an action's
    // text holds more than the words listed.
    for (std::size_t i = 0; i < actions.size(); ++i)
      EXPECT_NE(actions[i].find(situation.Actions[i]), std::string::npos) << actions[i];
  }
}

// A new game's company 1 is seen waiting for its rooms, and offered with the four it may hold.
TEST(PlayerDecision, ReadsWhatTheWindowsShow) {
  Game game;
  EXPECT_TRUE(sim::IsWaitingForPlacement(game.session));
  // Asked with room for four, the waiting company 1 is offered all four; asked with one, it gets
  // no offer, because company 1 needs at least two rooms.
  const auto offer = sim::WaitingOffer(game.session, 4);
  ASSERT_TRUE(offer.has_value());
  EXPECT_EQ(offer->Rooms, 4);
  EXPECT_EQ(sim::OpeningPlan(*offer).Spending, 4800);
  EXPECT_FALSE(sim::WaitingOffer(game.session, 1).has_value()) << "company 1 needs two rooms";
  ASSERT_TRUE(sim::PlaceWaitingAndOpen(game.session, 4));
  EXPECT_FALSE(sim::IsWaitingForPlacement(game.session));
  // Once company 1 is placed and open it no longer counts as waiting, and OffersFor finds no
  // offer.
  EXPECT_TRUE(sim::OffersFor(game.state, 0).empty());
}

}  // namespace
