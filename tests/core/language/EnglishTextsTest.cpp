// The core's texts with the English catalogue in use: a few of each kind, built from the same pieces as the
// Japanese ones. Switching back gives the Japanese texts again, exactly.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "HistoryEntryMaker.h"
#include "SessionFixture.h"
#include "core/building/ConstructionPlan.h"
#include "core/companies/CompanyDescription.h"
#include "core/language/Translation.h"
#include "core/save/SaveFile.h"
#include "core/save/SaveRefusal.h"
#include "core/simulation/DisasterMessages.h"
#include "core/simulation/FinanceSeries.h"
#include "core/simulation/FiscalYearWarning.h"
#include "core/simulation/GameEndNotice.h"
#include "core/simulation/MonthlySettlement.h"
#include "core/simulation/RandomEvents.h"
#include "core/state/CatalogNames.h"
#include "core/state/FiscalYearOutlook.h"
#include "core/state/GameHistory.h"
#include "core/state/MoneyText.h"
#include "core/state/MonthName.h"
#include "core/state/NameRefusal.h"
#include "core/state/NewGame.h"
#include "core/state/TextCodec.h"

using namespace velmora;

namespace {

// SetUp fails the test if the English catalogue cannot be used. TearDown always switches back to
// Japanese, so later tests in the run see the default texts.
class EnglishTexts : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(UseLanguage(Language::English)); }
  void TearDown() override { UseLanguage(Language::Japanese); }
};

}  // namespace

// Amounts count units of 10,000 yen, so 5 reads 50,000 yen and 100 reads 1 million. Trailing zeros
// are dropped: 30070 gives 300.7. Billions keep every digit, as 12345678 gives 123.45678 billion.
// Trillions keep four decimals, and both INT_MAX and INT_MIN show the 9.9999 trillion cap with
// their sign.
TEST_F(EnglishTexts, Money) {
  const struct {
    std::int32_t amount;
    const char* text;
  } cases[] = {
      {0, "0 yen"},
      {5, "50,000 yen"},
      {99, "990,000 yen"},
      {100, "1 million yen"},
      {30075, "300.75 million yen"},
      {30070, "300.7 million yen"},
      {99999, "999.99 million yen"},
      {100000, "1 billion yen"},
      {100005, "1.00005 billion yen"},
      {12345678, "123.45678 billion yen"},
      {100000000, "1 trillion yen"},
      {123456789, "1.2345 trillion yen"},  // the last four digits dropped, as in Japanese
      {INT_MAX, "9.9999 trillion yen"},
      {-30075, "-300.75 million yen"},
      {INT_MIN, "-9.9999 trillion yen"},
  };
  for (const auto& c : cases) EXPECT_EQ(MoneyText(c.amount), c.text) << c.amount;
  // RoundMoneyText writes 10000, which is 100 million yen, as a whole unit with no decimals.
  EXPECT_EQ(RoundMoneyText(10000), "100 million yen");
}

// A small label reads three significant figures, the unit moving up when rounding reaches it.
TEST_F(EnglishTexts, AmountsRoundedForReading) {
  // The reading text keeps three significant figures: 1234 is 12.34 million and reads 12.3, and
  // 98112 is 981.12 million and reads 981. The listed cases also fix how exact ties round, such as
  // 108050 staying at 1.08 billion.
  const struct {
    std::int32_t amount;
    const char* text;
  } cases[] = {
      {0, "0 yen"},
      {99, "990,000 yen"},  // 999,999 yen is no amount of the game: amounts count 10,000 yen
      {100, "1 million yen"},
      {999, "9.99 million yen"},
      {1234, "12.3 million yen"},
      {5000, "50 million yen"},
      {98112, "981 million yen"},
      {99949, "999 million yen"},
      {99950, "1 billion yen"},  // 999.5 million rounds up into the next unit
      {99960, "1 billion yen"},
      {100000, "1 billion yen"},
      {108049, "1.08 billion yen"},
      {108050, "1.08 billion yen"},
      {108500, "1.09 billion yen"},
      {99950000, "1 trillion yen"},
      {123456789, "1.23 trillion yen"},
      {INT_MAX, "9.9999 trillion yen"},  // past the largest amount shown, the cap as the exact text writes it
      {-98112, "-981 million yen"},
      {-5, "-50,000 yen"},
      {INT_MIN, "-9.9999 trillion yen"},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadingMoneyText(c.amount), c.text) << c.amount;
}

// Dates and captions name their month in English; the month stays in its place in each text.
TEST_F(EnglishTexts, MonthsAreNamed) {
  // The names are indexed from FirstMonth, and each short name is the first three letters of the
  // full name.
  const char* const names[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};
  for (int month = FirstMonth; month <= MonthsPerYear; ++month) {
    const std::string name = names[month - FirstMonth];
    EXPECT_EQ(MonthName(month), name);
    EXPECT_EQ(ShortMonthName(month), name.substr(0, 3));
  }
  EXPECT_EQ(MonthName(13), "13");  // a damaged record's month is not read out of the table
  // OutlookText takes its formatter as an argument. Passing ReadingMoneyText makes 108049 read as
  // 1.08 billion. A finance label joins Y and the year with the short month name.
  EXPECT_EQ(OutlookCaption(), "March-end outlook");
  EXPECT_EQ(OutlookText(108049, ReadingMoneyText), "March-end outlook: 1.08 billion yen");
  EXPECT_EQ(FiscalYearWarningText(-5),
            "At this rate funds will be negative at the end of March! (outlook -50,000 yen)");
  EXPECT_EQ(FinanceMonthLabel(FinancePoint{.Year = 3, .Month = 4}), "Y3 Apr");
}

// No English event text may end in an ellipsis, which the check applies to all four disaster
// messages.
TEST_F(EnglishTexts, EventTextsAreSentences) {
  EXPECT_EQ(FireMessage(34), "A fire! 34% of the funds went up in flames.");
  for (const std::string& text : {EarthquakeMessage(), FireMessage(34), BankFailureMessage(), TradingLossMessage()})
    EXPECT_FALSE(text.ends_with("…")) << text;
}

// The axis text takes a 64-bit amount, beyond the int range of MoneyText. It uses M, B and T
// suffixes, and amounts under a million are written in full with commas. 1234567890 is
// 12,345,678,900,000 yen and reads 12.3456T, cut to four decimals.
TEST_F(EnglishTexts, ChartAxisAmounts) {
  const struct {
    std::int64_t amount;
    const char* text;
  } cases[] = {
      {0, "0"},       {50, "500,000"},  {5000, "50M"},     {10000, "100M"},   {15000, "150M"},
      {100000, "1B"}, {150000, "1.5B"}, {-20000, "-200M"}, {300000000, "3T"}, {1234567890, "12.3456T"},
  };
  for (const auto& c : cases) EXPECT_EQ(AxisMoneyText(c.amount), c.text) << c.amount;
}

// The chart marks a disaster's month by what the event recorded: a disaster told in one language keeps its mark
// when the game is shown in the other, both ways.
TEST_F(EnglishTexts, AChartMarkSurvivesASwitchOfLanguage) {
  // Each event is applied and recorded in one language, then charted in the other. A fresh fixture
  // for each event makes one month end give exactly one point. MotivationBoost is recorded too,
  // but it must not be marked as a disaster.
  const struct {
    Language told;
    Language shown;
  } cases[] = {{Language::English, Language::Japanese}, {Language::Japanese, Language::English}};
  for (const auto& c : cases) {
    for (const EventCode code : {EventCode::Earthquake, EventCode::Fire, EventCode::BankFailure, EventCode::TradingLoss,
                                 EventCode::MotivationBoost}) {
      ASSERT_TRUE(UseLanguage(c.told));
      velmora::testing::SessionFixture<> game;
      ApplyEvent(game.session, code);
      RecordMonthEnd(game.session, 0, game.state.Building.Funds);
      ASSERT_TRUE(UseLanguage(c.shown));
      const std::vector<FinancePoint> points = FinanceSeries(game.session.History);
      ASSERT_EQ(points.size(), 1U);
      EXPECT_EQ(points[0].Disaster, code != EventCode::MotivationBoost)
          << game.session.History.Entries.front().Text << " shown in language " << static_cast<int>(c.shown);
    }
  }
}

// A refused load keeps one level of brackets in English too.
TEST_F(EnglishTexts, LoadRefusalSentence) {
  // When the reason carries the save file's own wording, the sentence keeps only the detail after
  // the colon or inside the brackets. A reason with no such wording is appended unchanged.
  const struct {
    std::string reason;
    const char* sentence;
  } cases[] = {
      {"The save file's contents are not valid: the date is wrong",
       "The save file cannot be loaded: the date is wrong"},
      {"The save file is too short (it ends inside a record)",
       "The save file cannot be loaded: it ends inside a record"},
      {"Access is not allowed", "The save file cannot be loaded: Access is not allowed"},
  };
  for (const auto& c : cases) EXPECT_EQ(LoadRefusalSentence(c.reason), c.sentence) << c.reason;
}

// In a date, the fifth week is written as the end of the month.
TEST_F(EnglishTexts, PeriodsDatesAndNames) {
  EXPECT_EQ(PeriodText(1), "1 week");
  EXPECT_EQ(PeriodText(3), "3 weeks");
  EXPECT_EQ(PeriodText(6), "1 month");
  EXPECT_EQ(PeriodText(12), "3 months");
  EXPECT_EQ(GameDateText({10, 12, 4}), "Week 4 of December, Year 10");
  EXPECT_EQ(GameDateText({10, 3, 5}), "End of March, Year 10");
  EXPECT_EQ(TypeName(4, CompanyKind::Restaurant), "Luxury Restaurant");
  EXPECT_EQ(TypeName(2, CompanyKind::Hotel), "Western-Style Hotel");
  EXPECT_EQ(TypeName(0, CompanyKind::Office), "Office");
  EXPECT_EQ(KindName(CompanyKind::Lobby), "Front Lobby");
  EXPECT_EQ(StatusName(CompanyStatus::Closed), "Closed");
  EXPECT_EQ(StatusName(CompanyStatus::CannotOperate), "Cannot open");
}

// The company's button has words of its own: 休業 on it closes the company for business, which the window's own
// "Close" (閉じる) would not say, while the status keeps its word.
TEST_F(EnglishTexts, TheBusinessButtonSaysWhatItDoes) {
  // The caption names the business action: a closed company shows Open and an open one shows
  // Suspend. This differs from the window's Close, while StatusName still calls the closed status
  // Closed.
  const struct {
    CompanyStatus status;
    const char* caption;
  } cases[] = {{CompanyStatus::Closed, "Open"}, {CompanyStatus::Open, "Suspend"}};
  for (const auto& c : cases) {
    velmora::testing::SessionFixture<> game;
    game.AddCompany(3, CompanyKind::Restaurant, 1, 3, c.status);
    const auto described = DescribeCompany(game.state, 3);
    ASSERT_TRUE(described.has_value());
    EXPECT_EQ(described->OpenCloseCaption, c.caption);
  }
  EXPECT_EQ(Tr("閉じる"), "Close");
  EXPECT_EQ(StatusName(CompanyStatus::Closed), "Closed");
}

// A name of only a space counts as missing. The refusal quotes a character the save file cannot
// hold exactly as it was typed. ParseGameState returns a refusal text, and value_or("") makes a
// missing refusal fail the comparison.
TEST_F(EnglishTexts, RefusalsKeepWhatThePlayerTyped) {
  EXPECT_EQ(MissingNameRefusal(" ", NamedThing::Building), "Enter a building name");
  EXPECT_EQ(NewGameRefusal("ビル\xF0\x9F\x98\x80", "会社"),
            "Building name: It holds the character \u201c\xF0\x9F\x98\x80\u201d, which cannot be saved");
  GameState state;
  const std::vector<std::uint8_t> tooShort(10);
  EXPECT_EQ(ParseGameState(tooShort, state).value_or(""), "The save file is too short (10 bytes; at least " +
                                                              std::to_string(EmptyRecordBytes) + " bytes are needed)");
}

TEST_F(EnglishTexts, HistoryLinesAndTheGameEnd) {
  // The month-end entry's 250 reads as a +2.5 million yen settlement and 30075 as the funds. The
  // action's text is kept as given, Japanese name included, and its -5 reads as -50,000 yen.
  const HistoryEntry monthEnd{HistoryKind::MonthEnd, {3, 4, 5}, {}, 250, 0, 30075, std::nullopt};
  EXPECT_EQ(HistoryLine(monthEnd), "End of April, Year 3  Settlement +2.5 million yen  Funds 300.75 million yen");
  const HistoryEntry action{HistoryKind::Action, {3, 4, 2}, "Closed \u201cビル食堂\u201d", 0, 0, 100, -5};
  EXPECT_EQ(HistoryLine(action),
            "Week 2 of April, Year 3  Closed \u201cビル食堂\u201d  -50,000 yen  Funds 1 million yen");
  PlayedGame lost;
  lost.EndYear = 13;
  lost.EndMonth = 3;
  lost.FinalFunds = -1200;
  lost.Cause = {LossCauseKind::BankFailure, 2};
  // The loss notice turns -1200 into -12 million yen, cause month 2 into February and year 13 into
  // 12 years played. It renders TablePlace{3, 12} as place 3 of 12 games, and lines are separated
  // by \r.
  const GameEndNotice lostNotice = NoticeOfGameEnd(lost, TablePlace{3, 12});
  EXPECT_EQ(lostNotice.Title, "Game over");
  EXPECT_EQ(lostNotice.Text,
            "Funds are negative.\r\rAt the fiscal year end, the end of March in Year 13, the funds stood at -12 "
            "million yen.\rCause: a bank failure in February\rThe game lasted 12 years\rResults: place 3 of 12 games");
  PlayedGame won;
  won.Won = true;
  won.EndYear = MaxYear;
  won.EndMonth = MonthsPerYear;
  won.FinalFunds = 30075;
  // Only parts of the winning notice are checked, using find, and a single game reads as 1 game.
  const std::string wonText = NoticeOfGameEnd(won, TablePlace{1, 1}).Text;
  EXPECT_NE(wonText.find("Final funds: 300.75 million yen."), std::string::npos) << wonText;
  EXPECT_NE(wonText.find("The game lasted 99 years and 9 months\rResults: place 1 of 1 game"), std::string::npos)
      << wonText;
}

TEST_F(EnglishTexts, ConstructionPlanCountsFloors) {
  velmora::testing::SessionFixture<> game;
  // The fixture's building has 5 floors, and the plan raises it by one.
  const ConstructionPlan plan(game.state);
  EXPECT_EQ(plan.PlanText(), "Raises the building\rfrom 5 to 6 floors");
}

// The month's report goes into the save file, whose code page must hold every character of it.
TEST_F(EnglishTexts, TheMonthReportIsEnglishAndSaves) {
  velmora::testing::SessionFixture<> game;
  SettleMonth(game.session);
  const std::string& report = game.state.Building.Ledger.YearReport;
  // rfind with position 0 checks that the report starts with its heading.
  EXPECT_EQ(report.rfind("Last month's results\r\r  Profit  \r", 0), 0U) << report;
  EXPECT_NE(report.find(" yen"), std::string::npos);
  std::string encoded;
  // Every character of the English report must convert to CP932. Serializing the whole state must
  // then give no refusal.
  EXPECT_TRUE(Utf8ToCp932(report, encoded).Converted()) << report;
  std::vector<std::uint8_t> bytes;
  EXPECT_EQ(SerializeGameState(game.state, bytes), std::nullopt);
}

// The switch is checked both ways within this test. MoneyText and the other texts must return to
// their exact Japanese forms and then back to English.
TEST_F(EnglishTexts, SwitchingBackGivesTheJapaneseTexts) {
  EXPECT_EQ(MoneyText(30075), "300.75 million yen");
  ASSERT_TRUE(UseLanguage(Language::Japanese));
  EXPECT_EQ(CurrentLanguage(), Language::Japanese);
  EXPECT_EQ(MoneyText(30075), "3億0075万円");
  EXPECT_EQ(RoundMoneyText(10000), "1億円");
  EXPECT_EQ(PeriodText(1), "1週間");
  EXPECT_EQ(GameDateText({10, 12, 4}), "10年目 12月 4週");
  EXPECT_EQ(TypeName(4, CompanyKind::Restaurant), "高級レストラン");
  ASSERT_TRUE(UseLanguage(Language::English));
  EXPECT_EQ(MoneyText(30075), "300.75 million yen");
}
