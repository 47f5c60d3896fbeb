// Guards the warning before a fiscal-year end that the funds will not survive.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "SimulationFixture.h"
#include "core/simulation/FiscalYearWarning.h"
#include "core/simulation/MonthlySettlement.h"
#include "core/state/GameHistory.h"

using namespace velmora;
using velmora::testing::SimulationFixture;

TEST(FiscalYearWarningTest, WarnsOnlyAfterFebruaryWhenTheFundsFallShortOfTheUpkeep) {
  const struct {
    std::int16_t month;
    Money funds;
    Money upkeep;
    bool warns;
  } cases[] = {
      {2, 4999, 5000, true},
      {2, 5000, 5000, false},
      {2, -1, 0, true},
      {2, 0, 0, false},
      {1, 0, 5000, false},
      {3, 0, 5000, false},
      {12, -9, 5000, false},
      {2, std::numeric_limits<Money>::min(), std::numeric_limits<Money>::max(), true},  // no wrap-around
  };
  for (const auto& c : cases)
    EXPECT_EQ(FiscalYearLossAhead(c.month, c.funds, c.upkeep), c.warns) << c.month << " " << c.funds << " " << c.upkeep;
}

TEST(FiscalYearWarningTest, TheFebruarySettlementWarnsThroughItsOwnNotification) {
  const struct {
    std::int16_t month;
    Money fundsBefore;  // the month adds 750; the annual upkeep is 5000
    bool warns;
  } cases[] = {{2, 4249, true}, {2, 4250, false}, {2, -100000, true}, {1, 0, false}, {3, 4000, false}};
  for (const auto& c : cases) {
    SimulationFixture game;
    game.Building().Funds = c.fundsBefore;
    game.Building().Today = GameDate{2, c.month, 5};
    SettleMonth(game.session);
    const bool warned =
        !game.session.History.Entries.empty() && game.session.History.Entries.back().Kind == HistoryKind::Warning;
    EXPECT_EQ(warned, c.warns) << c.month << " " << c.fundsBefore;
    EXPECT_EQ(game.observer.Count("warning"), c.warns ? 1 : 0);
    // The warning is not one of the calendar's event messages.
    EXPECT_TRUE(game.observer.Messages.empty());
    if (c.warns) {
      EXPECT_EQ(game.observer.Warnings, std::vector<std::string>{FiscalYearWarningText()});
      EXPECT_EQ(game.session.History.Entries.back().Date, (GameDate{2, 2, 5}));
    }
  }
}
