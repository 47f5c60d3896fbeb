// Guards the history behind the log and the chart: what the weeks write into it, with which dates and amounts.
#include <gtest/gtest.h>

#include "HistoryEntryMaker.h"
#include "SimulationFixture.h"
#include "core/save/LoadGame.h"
#include "core/simulation/ClockTick.h"
#include "core/simulation/FiscalYearWarning.h"
#include "core/state/GameHistory.h"

using namespace velmora;

using velmora::testing::MakeHistoryEntry;
using velmora::testing::SimulationFixture;

namespace {

// Each test starts from the fixture's new game, with 100000 in funds on 1/4/1, and reaches its
// session, state and Building() directly.
class GameHistoryTest : public ::testing::Test, public SimulationFixture {
 protected:
  void TickUntil(GameDate date) {
    // One ClockTick per week until Today equals the date; the bound of 48 × MaxYear weeks covers
    // the whole calendar, so a date never reached ends the loop and the assert fails instead of
    // the test hanging.
    for (int week = 0; week < 48 * MaxYear && !(Building().Today == date); ++week) ClockTick(session);
    ASSERT_EQ(Building().Today, date);
  }
  const std::vector<HistoryEntry>& Entries() const { return session.History.Entries; }
};

}  // namespace

TEST_F(GameHistoryTest, ANewGameStartsEmpty) {
  EXPECT_TRUE(Entries().empty());
  // An earthquake in April week 2 gives the first tick an entry to write, so the emptying by the
  // new game can be seen.
  CalendarAt(1, 4, 2) = EventCode::Earthquake;
  ClockTick(session);
  ASSERT_FALSE(Entries().empty());
  const std::uint32_t era = session.History.Era;
  NewGameAction("別のビル", "会社").Execute(session);
  EXPECT_TRUE(Entries().empty());
  EXPECT_NE(session.History.Era, era);
}

TEST_F(GameHistoryTest, ALoadStartsEmptyUntilItsOwnHistoryIsRead) {
  CalendarAt(1, 4, 2) = EventCode::BankFailure;
  ClockTick(session);
  const std::uint32_t era = session.History.Era;
  // Reloading the fixture's own state still empties the entries and gives a new Era, since a
  // load's history is read in a separate step.
  ResumeLoadedGame(session, state);
  EXPECT_TRUE(Entries().empty());
  EXPECT_NE(session.History.Era, era);
}

TEST_F(GameHistoryTest, EventsAndMonthEndsCarryTheirDatesAndAmounts) {
  CalendarAt(1, 4, 2) = EventCode::Earthquake;
  TickUntil({1, 5, 1});
  // The event row shows 100000 halved to 50000, a move of −50000; the month end falls in week 5.
  const std::vector<HistoryEntry> expected = {
      MakeHistoryEntry(HistoryKind::Event, {1, 4, 2}, "地震です！資金が半分になってしまいました…", 0, 0, 50000, -50000,
                       DisasterKind::Earthquake),
      // A new game's lobby earns 1000 and five floors cost 250: the halved 50000 grows by 750.
      MakeHistoryEntry(HistoryKind::MonthEnd, {1, 4, 5}, "", 750, 0, 50750)};
  EXPECT_EQ(Entries(), expected);
}

TEST_F(GameHistoryTest, TheFiscalYearEndFollowsTheSettlementOfMarch) {
  TickUntil({2, 4, 1});
  // Ticking to 2/4/1 passes twelve month ends and one fiscal-year end.
  ASSERT_EQ(Entries().size(), 13U);  // April to March, then the fiscal-year end
  Money funds = 100000;
  for (std::size_t i = 0; i < 12; ++i) {
    // (i + 3) % 12 + 1 turns i = 0 into April (4), i = 8 into December (12) and i = 9 into January
    // (1).
    const std::int16_t month = static_cast<std::int16_t>((i + 3) % 12 + 1);  // April first
    EXPECT_EQ(Entries()[i].Kind, HistoryKind::MonthEnd);
    // April to December fall in year 1 and January to March in year 2, each month end in week 5.
    EXPECT_EQ(Entries()[i].Date, (GameDate{static_cast<std::int16_t>(month >= 4 ? 1 : 2), month, 5}));
    // Each month end's Funds must equal the running sum of the Results, starting from 100000.
    funds += Entries()[i].Result;
    EXPECT_EQ(Entries()[i].Funds, funds);
  }
  EXPECT_EQ(Entries()[0].Result, 750);
  // After March the fiscal-year end takes the annual upkeep of 5000 from the running funds and
  // moves no result.
  EXPECT_EQ(Entries()[12], MakeHistoryEntry(HistoryKind::FiscalYearEnd, {2, 3, 5}, "", 0, 5000, funds - 5000));
  EXPECT_EQ(Building().Funds, funds - 5000);
}

TEST_F(GameHistoryTest, EachEntryReadsAsOneLineOfTheLog) {
  const struct {
    HistoryEntry entry;
    const char* line;
  } cases[] = {
      {MakeHistoryEntry(HistoryKind::Event, {3, 7, 2}, "社員がやる気満々で仕事がはかどり利益アップ！", 0, 0, 0),
       "3年目 7月 2週  社員がやる気満々で仕事がはかどり利益アップ！"},
      {MakeHistoryEntry(HistoryKind::MonthEnd, {3, 2, 5}, "", -120, 0, 14500),
       "3年目 2月 月末  決算 -120万円  資金 1億4500万円"},
      {MakeHistoryEntry(HistoryKind::MonthEnd, {1, 4, 5}, "", 750, 0, 100750),
       "1年目 4月 月末  決算 +750万円  資金 10億0750万円"},
      {MakeHistoryEntry(HistoryKind::FiscalYearEnd, {2, 3, 5}, "", 0, 5000, -1),
       "2年目 3月 月末  年度末 年間維持費 5000万円  資金 -1万円"},
      {MakeHistoryEntry(HistoryKind::Warning, {4, 2, 5}, FiscalYearWarningText(-250), 0, 0, 0),
       "4年目 2月 月末  警告 このままでは3月末に資金がマイナスになってしまいます！（見込み -250万円）"},
      // Events and actions with money show what they moved and the funds after; an event read from an older
      // history has no money and shows its text alone (the first case).
      {MakeHistoryEntry(HistoryKind::Event, {3, 7, 3}, "銀行の倒産です。資金が1000万円になってしまいました…", 0, 0,
                        1000, -49000),
       "3年目 7月 3週  銀行の倒産です。資金が1000万円になってしまいました…  -4億9000万円  資金 1000万円"},
      {MakeHistoryEntry(HistoryKind::Action, {3, 8, 1}, "ビルがレベル2になりました", 0, 0, 1000000, 0),
       "3年目 8月 1週  ビルがレベル2になりました  0万円  資金 100億0000万円"},
      {MakeHistoryEntry(HistoryKind::Event, {3, 9, 1}, "社員がやる気満々で仕事がはかどり利益アップ！", 0, 0, 20, 5),
       "3年目 9月 1週  社員がやる気満々で仕事がはかどり利益アップ！  +5万円  資金 20万円"},
  };
  for (const auto& c : cases) EXPECT_EQ(HistoryLine(c.entry), c.line);
}
