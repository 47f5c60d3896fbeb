// Guards the table of games played as the core orders it: won before lost, then the longest, then the richest, ties
// in the order played; each rule set apart; the place of the game just added; and a lost game read from a session.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SessionFixture.h"
#include "core/simulation/ClockTick.h"
#include "core/simulation/PlayedGame.h"
#include "core/state/Balance.h"
#include "core/state/BalanceRules.h"
#include "core/state/RecordRules.h"

using namespace velmora;

namespace {

PlayedGame Game(const std::string& name, bool won, int endYear, Money funds, const std::string& rules = "standard") {
  PlayedGame game;
  game.BuildingName = name;
  game.Rules = rules;
  game.Won = won;
  game.EndYear = endYear;
  game.EndMonth = won ? MonthsPerYear : GameRules().FiscalYearEndMonth;
  game.FinalFunds = funds;
  return game;
}

std::vector<std::string> Names(const std::vector<PlayedGame>& games) {
  std::vector<std::string> names;
  for (const PlayedGame& game : games) names.push_back(game.BuildingName);
  return names;
}

TEST(PlayedGameTest, TheTableRanksWonGamesFirstThenTheLongest) {
  const std::vector<PlayedGame> table{Game("short", false, 3, -10),        Game("long", false, 40, -500),
                                      Game("won poor", true, 100, 10),     Game("gentle", true, 100, 9000, "gentle"),
                                      Game("won rich", true, 100, 99'000), Game("long richer", false, 40, -2),
                                      Game("short again", false, 3, -10)};
  EXPECT_EQ(Names(RankedGames(table, "standard")),
            (std::vector<std::string>{"won rich", "won poor", "long richer", "long", "short", "short again"}));
  EXPECT_EQ(Names(RankedGames(table, "gentle")), std::vector<std::string>{"gentle"});
  EXPECT_EQ(RuleSetsIn(table), (std::vector<std::string>{"standard", "gentle"}));
  EXPECT_EQ(RuleSetsIn({Game("g", true, 100, 0, "gentle"), Game("s", true, 100, 0)}),
            (std::vector<std::string>{"standard", "gentle"}));
}

TEST(PlayedGameTest, TheGameJustAddedIsPlacedAmongThoseOfItsRuleSet) {
  std::vector<PlayedGame> table{Game("a", false, 10, -1), Game("b", false, 20, -1), Game("c", true, 100, 5, "gentle")};
  EXPECT_EQ(PlaceOfLastGame({}), std::nullopt);
  table.push_back(Game("new", false, 15, -1));
  EXPECT_EQ(PlaceOfLastGame(table), (TablePlace{2, 3}));
  // A game no better than one played before it comes after it, as the table shows them.
  table.push_back(Game("tie", false, 20, -1));
  EXPECT_EQ(PlaceOfLastGame(table), (TablePlace{2, 4}));
  EXPECT_EQ(Names(RankedGames(table, "standard"))[1], "tie");
  table.push_back(Game("best", true, 100, 1));
  EXPECT_EQ(PlaceOfLastGame(table), (TablePlace{1, 5}));
  table.push_back(Game("worst", false, 2, -9));
  EXPECT_EQ(PlaceOfLastGame(table), (TablePlace{6, 6}));
}

TEST(PlayedGameTest, ALostGameIsReadFromTheSession) {
  velmora::testing::SessionFixture<GameObserver> game(1, "本町ビル");
  game.state.EventCalendar = EventCalendarTable{};
  game.state.EventCalendar.At(2, 1, 2) = EventCode::BankFailure;
  while (!GameHasEnded(game.state)) ClockTick(game.session);
  const PlayedGame played = PlayedGameOf(game.session, GameEnd::FundsNegative, "2026-12-13");
  EXPECT_EQ(played.BuildingName, "本町ビル");
  EXPECT_FALSE(played.Won);
  EXPECT_EQ(played.EndYear, 2);
  EXPECT_EQ(played.EndMonth, GameRules().FiscalYearEndMonth);
  EXPECT_EQ(played.Cause, (LossCause{LossCauseKind::BankFailure, 1}));
  EXPECT_EQ(played.FinalFunds, game.state.Building.Funds);
  EXPECT_LT(played.FinalFunds, 0);
  EXPECT_EQ(played.Floors, game.state.Building.FloorCount);
  EXPECT_EQ(played.Level, game.state.Building.BuildingLevel);
  EXPECT_EQ(played.PlayedOn, "2026-12-13");
  EXPECT_EQ(MonthsPlayed(played), MonthsPerYear);
  EXPECT_EQ(played.Rules, "standard");
  // The rule set is the one the record carries.
  MarkRuleSet(game.state, RuleSet::Gentle);
  EXPECT_EQ(PlayedGameOf(game.session, GameEnd::FundsNegative, "").Rules, "gentle");
}

}  // namespace
