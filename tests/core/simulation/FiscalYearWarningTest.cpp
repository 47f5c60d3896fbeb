// Guards the warnings of a month end: funds gone negative, and a negative outlook for the coming end of March.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SimulationFixture.h"
#include "core/simulation/FiscalYearWarning.h"
#include "core/simulation/MonthlySettlement.h"
#include "core/state/GameHistory.h"

using namespace velmora;
using velmora::testing::SimulationFixture;

namespace {

std::vector<std::string> WarningsIn(const GameHistory& history) {
  std::vector<std::string> texts;
  for (const HistoryEntry& entry : history.Entries)
    if (entry.Kind == HistoryKind::Warning) texts.push_back(entry.Text);
  return texts;
}

}  // namespace

// A new game's month brings 750 (the lobby's 1000 less 250 for five floors); the annual upkeep is 5000.
TEST(FiscalYearWarningTest, EveryMonthEndWithANegativeOutlookWarnsWhateverTheMonth) {
  const struct {
    GameDate date;      // the month end settled
    Money fundsBefore;  // before the settlement
    std::vector<std::string> warnings;
  } cases[] = {
      // February: March's 750 is still to come, so 4249 after February is 1 short.
      {{2, 2, 5}, 3499, {FiscalYearWarningText(-1)}},
      {{2, 2, 5}, 3500, {}},
      // October, long before the old February warning: five months of 750 to come.
      {{1, 10, 5}, -5000, {FiscalYearWarningText(-5000 + 750 + 5 * 750 - 5000)}},
      {{1, 10, 5}, 5000 - 6 * 750, {}},
      // A March that does not end the game looks at the next fiscal year: twelve months of 750 against 5000.
      {{2, 3, 5}, 5000, {}},
  };
  for (const auto& c : cases) {
    SimulationFixture game;
    game.Building().Funds = c.fundsBefore;
    game.Building().Today = c.date;
    SettleMonth(game.session);
    EXPECT_EQ(WarningsIn(game.session.History), c.warnings) << c.date.Month << " " << c.fundsBefore;
    EXPECT_EQ(game.observer.Warnings, c.warnings);
    // Each warning asks for the player's attention; it is not one of the calendar's event messages.
    EXPECT_EQ(game.observer.Count("attention"), static_cast<int>(c.warnings.size()));
    EXPECT_TRUE(game.observer.Messages.empty());
  }
}

TEST(FiscalYearWarningTest, AMonthThatTakesTheFundsBelowZeroSaysSoOnce) {
  SimulationFixture game;
  game.Building().Companies[LobbyCompany].Profit = 0;  // the month now costs the upkeep of 250
  game.Building().Funds = 100;
  game.Building().Today = {1, 6, 5};
  SettleMonth(game.session);
  ASSERT_EQ(game.Building().Funds, -150);
  const std::vector<std::string> expected{FundsBelowZeroText(-150), FiscalYearWarningText(-150 - 9 * 250 - 5000)};
  EXPECT_EQ(WarningsIn(game.session.History), expected);
  EXPECT_EQ(FundsBelowZeroText(-150), "月末の決算で資金がマイナスになりました（-150万円）");

  // Funds that were already negative do not fall again; the outlook still warns, every month.
  game.observer.Clear();
  game.Building().Today = {1, 7, 5};
  SettleMonth(game.session);
  EXPECT_EQ(game.observer.Warnings, std::vector<std::string>{FiscalYearWarningText(-400 - 8 * 250 - 5000)});
  EXPECT_EQ(game.session.History.Entries.back().Date, (GameDate{1, 7, 5}));
}

TEST(FiscalYearWarningTest, AFiscalYearEndThatLosesTheGameWarnsOfNothing) {
  SimulationFixture game;
  game.Building().Funds = 0;
  game.Building().Today = {2, 3, 5};
  SettleMonth(game.session);
  EXPECT_TRUE(game.observer.Warnings.empty());
  EXPECT_EQ(game.observer.Count("gameover"), 1);
}

TEST(FiscalYearWarningTest, TheWarningNamesTheOutlook) {
  EXPECT_EQ(FiscalYearWarningText(-27000),
            "このままでは3月末に資金がマイナスになってしまいます！（見込み -2億7000万円）");
}
