// Guards the history behind the log and the chart: what the weeks write into it, with which dates and amounts,
// the February warning before a lost fiscal year, and the figures the chart takes from it.
#include <gtest/gtest.h>

#include "SimulationFixture.h"
#include "core/save/LoadGame.h"
#include "core/simulation/ClockTick.h"
#include "core/simulation/FinanceSeries.h"
#include "core/simulation/FiscalYearWarning.h"
#include "core/simulation/MonthlySettlement.h"
#include "core/state/GameHistory.h"

using namespace velmora;
using velmora::testing::SimulationFixture;

namespace {

// Mixing SimulationFixture into the gtest fixture gives every test direct access to session,
// state, observer, Building() and CalendarAt.
class GameHistoryTest : public ::testing::Test, public SimulationFixture {
 protected:
  void TickUntil(GameDate date) {
    // Steps one ClockTick at a time and stops as soon as Today equals the date. The bound of 48 *
    // MaxYear ticks makes a date the clock never reaches end the loop, so the assertion below
    // fails instead of the test hanging.
    for (int week = 0; week < 48 * MaxYear && !(Building().Today == date); ++week) ClockTick(session);
    ASSERT_EQ(Building().Today, date);
  }
  const std::vector<HistoryEntry>& Entries() const { return session.History.Entries; }
};

// Fields not set here, such as Moved, keep their defaults. Entries built with it therefore
// describe the whole entry only as far as those defaults go.
HistoryEntry MakeEntry(HistoryKind kind, GameDate date, std::string text, Money result, Money upkeep, Money funds) {
  HistoryEntry e;
  e.Kind = kind;
  e.Date = date;
  e.Text = std::move(text);
  e.Result = result;
  e.Upkeep = upkeep;
  e.Funds = funds;
  return e;
}

TEST_F(GameHistoryTest, ANewGameStartsEmpty) {
  EXPECT_TRUE(Entries().empty());
  // The earthquake in April week 2 makes the history non-empty first. The emptiness after
  // SetUpNewGame then shows a reset rather than a quiet start.
  CalendarAt(1, 4, 2) = EventCode::Earthquake;
  ClockTick(session);
  ASSERT_FALSE(Entries().empty());
  // The era is kept so the new game can be shown to have a different one.
  const std::uint32_t era = session.History.Era;
  SetUpNewGame(session, "別のビル", "会社");
  EXPECT_TRUE(Entries().empty());
  EXPECT_NE(session.History.Era, era);
}

TEST_F(GameHistoryTest, ALoadStartsEmptyUntilItsOwnHistoryIsRead) {
  CalendarAt(1, 4, 2) = EventCode::BankFailure;
  ClockTick(session);
  const std::uint32_t era = session.History.Era;
  // The loaded state here is the running one, yet the history is still emptied and given a new
  // era. Resuming reads no entries from the state.
  ResumeLoadedGame(session, state);
  EXPECT_TRUE(Entries().empty());
  EXPECT_NE(session.History.Era, era);
}

TEST_F(GameHistoryTest, EventsAndMonthEndsCarryTheirDatesAndAmounts) {
  CalendarAt(1, 4, 2) = EventCode::Earthquake;
  // Ticking to May week 1 passes exactly two dated moments: the April week 2 event and the April
  // month end.
  TickUntil({1, 5, 1});
  const std::vector<HistoryEntry> expected = {
      MakeEntry(HistoryKind::Event, {1, 4, 2}, "地震です！資金が半分になってしまいました…", 0, 0, 0),
      // A new game's lobby earns 1000 and five floors cost 250: the halved 50000 grows by 750.
      MakeEntry(HistoryKind::MonthEnd, {1, 4, 5}, "", 750, 0, 50750)};
  EXPECT_EQ(Entries(), expected);
}

TEST_F(GameHistoryTest, TheFiscalYearEndFollowsTheSettlementOfMarch) {
  // One full fiscal year gives twelve month ends followed by one fiscal-year end.
  TickUntil({2, 4, 1});
  ASSERT_EQ(Entries().size(), 13U);  // April to March, then the fiscal-year end
  Money funds = 100000;
  for (std::size_t i = 0; i < 12; ++i) {
    // The index maps to a month starting from April. For example, i = 0 gives 4, i = 8 gives 12, i
    // = 9 gives 1 (January) and i = 11 gives 3.
    const std::int16_t month = static_cast<std::int16_t>((i + 3) % 12 + 1);  // April first
    EXPECT_EQ(Entries()[i].Kind, HistoryKind::MonthEnd);
    // April to December belong to year 1. January to March belong to year 2.
    EXPECT_EQ(Entries()[i].Date, (GameDate{static_cast<std::int16_t>(month >= 4 ? 1 : 2), month, 5}));
    // The new game starts from 100000, so each entry's Funds must be the running sum of the
    // Results so far.
    funds += Entries()[i].Result;
    EXPECT_EQ(Entries()[i].Funds, funds);
  }
  EXPECT_EQ(Entries()[0].Result, 750);
  // The fiscal-year end carries the upkeep rather than a Result. Its Funds are March's funds less
  // 5000, and the building ends with the same figure.
  EXPECT_EQ(Entries()[12], MakeEntry(HistoryKind::FiscalYearEnd, {2, 3, 5}, "", 0, 5000, funds - 5000));
  EXPECT_EQ(Building().Funds, funds - 5000);
}

TEST_F(GameHistoryTest, EachEntryReadsAsOneLineOfTheLog) {
  const struct {
    HistoryEntry entry;
    const char* line;
  } cases[] = {
      {MakeEntry(HistoryKind::Event, {3, 7, 2}, "社員がやる気満々で仕事がはかどり利益アップ！", 0, 0, 0),
       "3年目 7月 2週  社員がやる気満々で仕事がはかどり利益アップ！"},
      {MakeEntry(HistoryKind::MonthEnd, {3, 2, 5}, "", -120, 0, 14500),
       "3年目 2月 月末  決算 -120万円  資金 1億4500万円"},
      {MakeEntry(HistoryKind::MonthEnd, {1, 4, 5}, "", 750, 0, 100750),
       "1年目 4月 月末  決算 +750万円  資金 10億0750万円"},
      {MakeEntry(HistoryKind::FiscalYearEnd, {2, 3, 5}, "", 0, 5000, -1),
       "2年目 3月 月末  年度末 年間維持費 5000万円  資金 -1万円"},
      {MakeEntry(HistoryKind::Warning, {4, 2, 5}, FiscalYearWarningText(), 0, 0, 0),
       "4年目 2月 月末  警告 このままでは3月末に資金がマイナスになってしまいます！"},
  };
  // Event lines name the week. Month-end-dated lines say 月末. Positive results get a plus sign.
  // Amounts of 10000 or more split into 億 and a four-digit, zero-padded 万 part, so 100750 reads
  // 10億0750万円.
  for (const auto& c : cases) EXPECT_EQ(HistoryLine(c.entry), c.line);
}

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
  // Only February with funds strictly below the upkeep warns: 4999 against 5000 warns, 5000 does
  // not. January, March and December stay silent even when short. The last case compares the
  // type's extremes, which a subtraction would overflow.
  for (const auto& c : cases)
    EXPECT_EQ(FiscalYearLossAhead(c.month, c.funds, c.upkeep), c.warns) << c.month << " " << c.funds << " " << c.upkeep;
}

TEST_F(GameHistoryTest, TheFebruarySettlementWarnsThroughItsOwnNotification) {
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
      // The warning takes the settled month's date, February week 5 of year 2.
      EXPECT_EQ(game.session.History.Entries.back().Date, (GameDate{2, 2, 5}));
    }
  }
}

TEST(FinanceSeriesTest, OnePointPerMonthEndWithTheFundsAfterTheAnnualUpkeep) {
  GameHistory history;
  history.Entries = {MakeEntry(HistoryKind::MonthEnd, {1, 2, 5}, "", -300, 0, 4700),
                     MakeEntry(HistoryKind::Warning, {1, 2, 5}, "w", 0, 0, 0),
                     MakeEntry(HistoryKind::Event, {1, 3, 1}, "e", 0, 0, 0),
                     MakeEntry(HistoryKind::MonthEnd, {1, 3, 5}, "", 200, 0, 4900),
                     MakeEntry(HistoryKind::FiscalYearEnd, {1, 3, 5}, "", 0, 5000, -100)};
  // Only MonthEnd entries make points; the Warning and the Event are skipped. The fiscal-year end
  // in March folds into March's point: Funds become -100, the flag is set and the upkeep 5000 is
  // kept, while the Result stays 200.
  const std::vector<FinancePoint> points = FinanceSeries(history);
  ASSERT_EQ(points.size(), 2U);
  EXPECT_EQ(points[0], (FinancePoint{1, 2, -300, 4700, false, 0}));
  EXPECT_EQ(points[1], (FinancePoint{1, 3, 200, -100, true, 5000}));
  EXPECT_EQ(FinanceMonthLabel(points[1]), "1年目3月");
}

TEST(FinanceSeriesTest, MoneyTicksAreRoundAndCoverEveryValueAndZero) {
  const struct {
    std::vector<Money> values;
    std::vector<Money> ticks;
  } cases[] = {
      {{-300, 4700}, {-1000, 0, 1000, 2000, 3000, 4000, 5000}},
      {{100750, 100}, {0, 50000, 100000, 150000}},
      {{0}, {0, 1}},
      {{}, {0, 1}},
      {{-7, -3}, {-8, -6, -4, -2, 0}},
  };
  // Ticks use one round step from at or below the lowest value, or zero, to at or above the
  // highest. For example, -300 and 4700 give steps of 1000 from -1000 to 5000, and -7 and -3 give
  // steps of 2 from -8 to 0. Empty or all-zero input falls back to 0 and 1.
  for (const auto& c : cases) EXPECT_EQ(FinanceMoneyTicks(c.values), c.ticks) << c.values.size();
}

}  // namespace
