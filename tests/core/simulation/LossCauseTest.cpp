// Guards what a lost game is put down to: the last thing that made the funds short of the March upkeep, read from
// the history, and the funds the history began from, which a game whose history began after its start counts from.
#include <gtest/gtest.h>

#include <optional>

#include "SessionFixture.h"
#include "core/simulation/ClockTick.h"
#include "core/simulation/LossCause.h"
#include "core/state/Balance.h"

using namespace velmora;

namespace {

// A crafted year with no event but the one named: the funds, the event's week and the cause the game is lost to.
struct LossCase {
  const char* Name;
  Money Funds;  // in April of year 1
  EventCode Event;
  int Month;  // of the event
  LossCauseKind Cause;
  int CauseMonth;
};

TEST(LossCauseTest, ALossIsPutDownToWhatLastMadeTheFundsShort) {
  // A building left alone earns 750 a month (the lobby's 1000 less the floors' 250) and pays 5000 each March.
  const LossCase cases[] = {
      {"a bank failure in February", 50'000, EventCode::BankFailure, 2, LossCauseKind::BankFailure, 2},
      {"a trading loss in January", 5'000, EventCode::TradingLoss, 1, LossCauseKind::TradingLoss, 1},
      {"a trading loss in a year that never stood at the upkeep", 500, EventCode::TradingLoss, 6,
       LossCauseKind::TradingLoss, 6},
      {"an earthquake in March", 0, EventCode::Earthquake, 3, LossCauseKind::Earthquake, 3},
      {"too little from the start", -5'000, EventCode::None, 6, LossCauseKind::ShortAllYear, 4},
  };
  for (const LossCase& c : cases) {
    SCOPED_TRACE(c.Name);
    velmora::testing::SessionFixture<GameObserver> game;
    game.state.EventCalendar = EventCalendarTable{};
    game.state.Building.Funds = c.Funds;
    const int year = c.Month > GameRules().FiscalYearEndMonth ? 1 : 2;
    game.state.EventCalendar.At(year, c.Month, 2) = c.Event;
    while (!GameHasEnded(game.state)) ClockTick(game.session);
    EXPECT_EQ(game.state.Building.Today.Year, 2);
    EXPECT_EQ(FindLossCause(game.session, c.Funds), (LossCause{c.Cause, c.CauseMonth}));
    // The game finds the same from the history alone.
    EXPECT_EQ(FundsHistoryStartedWith(game.session.History), c.Funds);
  }
}

TEST(LossCauseTest, TheHistoryStartsFromTheFundsBeforeItsFirstEntryWithMoney) {
  const auto entry = [](HistoryKind kind, Money funds, Money result = 0, Money upkeep = 0,
                        std::optional<Money> moved = std::nullopt) {
    HistoryEntry made;
    made.Kind = kind;
    made.Funds = funds;
    made.Result = result;
    made.Upkeep = upkeep;
    made.Moved = moved;
    return made;
  };
  const HistoryEntry warning = entry(HistoryKind::Warning, 0);
  const HistoryEntry oldEvent = entry(HistoryKind::Event, 0);  // kept before the history held money
  const HistoryEntry monthEnd = entry(HistoryKind::MonthEnd, 700, -300);
  const HistoryEntry action = entry(HistoryKind::Action, 400, 0, 0, -600);
  const HistoryEntry yearEnd = entry(HistoryKind::FiscalYearEnd, -100, 0, 5000);
  EXPECT_EQ(FundsHistoryStartedWith(GameHistory{}), std::nullopt);
  EXPECT_EQ(FundsHistoryStartedWith(GameHistory{{warning, oldEvent}}), std::nullopt);
  EXPECT_EQ(FundsHistoryStartedWith(GameHistory{{warning, oldEvent, monthEnd, action}}), 1000);
  EXPECT_EQ(FundsHistoryStartedWith(GameHistory{{action, monthEnd}}), 1000);
  EXPECT_EQ(FundsHistoryStartedWith(GameHistory{{yearEnd}}), 4900);
}

TEST(LossCauseTest, EveryCauseIsFoundAgainByItsKey) {
  for (int k = 0; k <= static_cast<int>(LossCauseKind::ShortAllYear); ++k) {
    const auto what = static_cast<LossCauseKind>(k);
    EXPECT_EQ(LossCauseOfKey(LossCauseKey(what)), what) << LossCauseKey(what);
    EXPECT_FALSE(LossCauseName(what).empty());
  }
  EXPECT_EQ(LossCauseKey(LossCauseKind::BankFailure), std::string("bank failure"));
  EXPECT_EQ(LossCauseOfKey("銀行の破綻"), std::nullopt);
  EXPECT_EQ(LossCauseOfKey(""), std::nullopt);
}

}  // namespace
