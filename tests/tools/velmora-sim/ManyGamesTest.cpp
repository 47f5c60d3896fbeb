// Guards velmora-sim --games: its summary is the summary of the same games played one by one, whatever the threads,
// and a lost game is put down to what made it short of the March upkeep.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "GameOutcome.h"
#include "GamesSummary.h"
#include "IdlePlayer.h"
#include "JapaneseCharacters.h"
#include "ManyGames.h"
#include "SessionFixture.h"
#include "core/state/Balance.h"

using namespace velmora;

namespace {

// velmora-sim's standard output; environment is put before the command ("LANGUAGE=en").
std::string OutputOf(const std::string& arguments, const std::string& environment = "") {
  std::string output;
  const std::unique_ptr<FILE, int (*)(FILE*)> pipe(
      ::popen((environment + " " + VELMORA_SIM_PATH + " " + arguments).c_str(), "r"), ::pclose);
  char buffer[4096];
  for (std::size_t read = 0; (read = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0;)
    output.append(buffer, read);
  return output;
}

std::vector<sim::GameOutcome> OneByOne(const std::string& player, std::uint64_t firstSeed, int games) {
  std::vector<sim::GameOutcome> outcomes;
  for (int k = 0; k < games; ++k) outcomes.push_back(sim::PlaySeed(firstSeed + static_cast<std::uint64_t>(k), player));
  return outcomes;
}

TEST(ManyGames, SummaryIsThatOfTheGamesPlayedOneByOne) {
  for (const std::string player : {"cautious", "steady"}) {
    SCOPED_TRACE(player);
    const auto outcomes = OneByOne(player, 40, 6);
    const sim::GamesSummary summary = sim::Summarize(player, 40, outcomes);
    EXPECT_EQ(summary.Games, 6);
    EXPECT_EQ(OutputOf("--games 6 --player " + player + " --seed 40 --jobs 3 --json"), sim::SummaryJson(summary));
    EXPECT_EQ(OutputOf("--games 6 --player " + player + " --seed 40 --jobs 1"), sim::SummaryText(summary));
    EXPECT_EQ(sim::PlayManyGames(player, 40, 6, 4), outcomes) << "threads change nothing";
  }
}

// The causes of loss are read from what the history recorded, not from its words: a study finds the same causes
// in English as in Japanese, and its English summary is all English.
TEST(ManyGames, TheStudyIsTheSameInEveryLanguage) {
  for (const std::string player : {"idle", "builder", "steady"}) {
    SCOPED_TRACE(player);
    const std::string games = "--games 12 --player " + player + " --seed 7 --jobs 2";
    const std::string japanese = OutputOf(games + " --json", "LANGUAGE=ja");
    EXPECT_NE(japanese.find("\"causes\": {\""), std::string::npos) << "some games were lost: " << japanese;
    EXPECT_EQ(OutputOf(games + " --json", "LANGUAGE=en"), japanese);
    const std::string english = OutputOf(games, "LANGUAGE=en");
    EXPECT_NE(english.find("causes of loss"), std::string::npos) << english;
    EXPECT_EQ(velmora::testing::FirstJapaneseCharacter(english), "") << english;
  }
}

TEST(ManyGames, TheSpreadCountsDownToAWholePlace) {
  const sim::Spread spread = sim::SpreadOf({9, 1, 4, 2, 3});
  EXPECT_EQ(spread.Least, 1);
  EXPECT_EQ(spread.FirstQuartile, 2);
  EXPECT_EQ(spread.Median, 3);
  EXPECT_EQ(spread.ThirdQuartile, 4);
  EXPECT_EQ(spread.Most, 9);
  EXPECT_EQ(sim::SpreadOf({1, 2, 3, 4}).Median, 2);
}

// A crafted year with no event but the one named: the funds, the event's week and the cause the game is lost to.
struct LossCase {
  const char* Name;
  Money Funds;  // in April of year 1
  EventCode Event;
  int Month;  // of the event
  const char* Cause;
  int CauseMonth;
};

TEST(ManyGames, ALossIsPutDownToWhatLastMadeTheFundsShort) {
  // The idle player's building earns 750 a month (the lobby's 1000 less the floors' 250) and pays 5000 each March.
  const LossCase cases[] = {
      {"a bank failure in February", 50'000, EventCode::BankFailure, 2, "bank failure", 2},
      {"a trading loss in January", 5'000, EventCode::TradingLoss, 1, "trading loss", 1},
      {"a trading loss in a year that never stood at the upkeep", 500, EventCode::TradingLoss, 6, "trading loss", 6},
      {"an earthquake in March", 0, EventCode::Earthquake, 3, "earthquake", 3},
      {"too little from the start", -5'000, EventCode::None, 6, "short all year", 4},
  };
  for (const LossCase& c : cases) {
    SCOPED_TRACE(c.Name);
    velmora::testing::SessionFixture<GameObserver> game;
    game.state.EventCalendar = EventCalendarTable{};
    game.state.Building.Funds = c.Funds;
    const int year = c.Month > FiscalYearEndMonth ? 1 : 2;
    game.state.EventCalendar.At(year, c.Month, 2) = c.Event;
    sim::IdlePlayer idle;
    const sim::GameOutcome outcome = sim::PlayToEnd(game.session, idle);
    EXPECT_FALSE(outcome.Won);
    EXPECT_EQ(outcome.LossYear, 2);
    EXPECT_EQ(outcome.Cause, c.Cause);
    EXPECT_EQ(outcome.CauseMonth, c.CauseMonth);
  }
}

}  // namespace
