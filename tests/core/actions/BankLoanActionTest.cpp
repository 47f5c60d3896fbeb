// The gentle set's bank loan: offered only where the bank lends and the outlook for March is negative, the least
// step of money that brings the outlook back to zero, repaid with its interest from the end of the next month.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "SessionFixture.h"
#include "core/actions/BankLoanAction.h"
#include "core/simulation/ClockTick.h"
#include "core/state/Balance.h"
#include "core/state/MoneyText.h"
#include "core/state/RecordRules.h"

using namespace velmora;
using velmora::testing::SessionFixture;

namespace {

// A gentle new game in the first week of February with 1000万円 left: only the lobby earns (1000万円 a month
// against 250万円 of upkeep), so the outlook for March is 1000 + 2 × 750 − 5000 = −2500万円.
struct ShortGentleGame : SessionFixture<GameObserver> {
  ShortGentleGame() : SessionFixture(1, RuleSet::Gentle) {
    state.EventCalendar = EventCalendarTable{};
    state.Building.Today = GameDate{2, 2, 1};
    state.Building.Funds = 1000;
  }
};

Money InstalmentOf(Money loan) {
  const BalanceRules& rules = RulesOf(RuleSet::Gentle);
  const std::int64_t owed = static_cast<std::int64_t>(loan) * (100 + rules.LoanInterestPercentPerYear);
  const std::int64_t months = 100LL * rules.LoanRepaymentMonths;
  return static_cast<Money>((owed + months - 1) / months);
}

// Plays on until the month in play has been settled.
void PlayToMonthEnd(GameSession& session) {
  const int month = session.State.Building.Today.Month;
  while (session.State.Building.Today.Month == month) ClockTick(session);
}

TEST(BankLoan, TheGamesOwnRulesHaveNoBank) {
  SessionFixture<GameObserver> game(1);
  game.state.Building.Funds = -100000;
  EXPECT_FALSE(BankLends());
  EXPECT_EQ(BankLoanAction().Query(game.session).Refusal, "このルールでは銀行は融資をしません");
  EXPECT_EQ(BankLoanAction().Execute(game.session), "このルールでは銀行は融資をしません");
}

TEST(BankLoan, LendsTheLeastStepThatBringsTheOutlookBackToZero) {
  ShortGentleGame game;
  ASSERT_TRUE(BankLends());
  ASSERT_EQ(FiscalYearOutlook(game.state), -2500);
  const ActionQuery query = BankLoanAction().Query(game.session);
  ASSERT_TRUE(query.Allowed()) << *query.Refusal;
  // 3000万円: February's end pays nothing, March's one instalment of 275万円; 2000万円 would leave −684万円.
  EXPECT_EQ(query.Change.Spending, -3000);
  EXPECT_EQ(query.Change.Loan, (BankLoan{InstalmentOf(3000), RulesOf(RuleSet::Gentle).LoanRepaymentMonths, true}));
  EXPECT_EQ(query.Cost, 0);
  EXPECT_EQ(query.FundsAfter, 4000);
  EXPECT_EQ(query.OutlookAfter, -2500 + 3000 - InstalmentOf(3000));
  ASSERT_EQ(query.Questions.size(), 1U);
  EXPECT_TRUE(query.Questions[0].DefaultNo);
  EXPECT_NE(query.Questions[0].Text.find("3000万円を借ります"), std::string::npos) << query.Questions[0].Text;

  ASSERT_EQ(BankLoanAction().Execute(game.session), std::nullopt);
  EXPECT_EQ(game.state.Building.Funds, 4000);
  EXPECT_EQ(LoanOf(game.state), query.Change.Loan);
  EXPECT_EQ(FiscalYearOutlook(game.state), query.OutlookAfter);
  EXPECT_EQ(BankLoanAction().Query(game.session).Refusal, "返済中の融資があります（あと12か月）");
}

TEST(BankLoan, IsRepaidFromTheEndOfTheNextMonthThenEnds) {
  ShortGentleGame game;
  ASSERT_EQ(BankLoanAction().Execute(game.session), std::nullopt);
  const BankLoan taken = LoanOf(game.state);

  PlayToMonthEnd(game.session);  // February: the month the loan was taken pays nothing
  EXPECT_EQ(LoanOf(game.state), (BankLoan{taken.Instalment, taken.MonthsLeft, false}));
  EXPECT_EQ(game.state.Building.Ledger.MonthReport.find("返済"), std::string::npos);

  Money repaid = 0;
  for (int month = 1; month <= taken.MonthsLeft; ++month) {
    const BankLoan owed = LoanOf(game.state);
    PlayToMonthEnd(game.session);
    ASSERT_EQ(LoanOf(game.state).MonthsLeft, owed.MonthsLeft - 1) << "month " << month;
    EXPECT_NE(game.state.Building.Ledger.MonthReport.find("  返済  \r" + std::to_string(taken.Instalment) + "万円"),
              std::string::npos)
        << game.state.Building.Ledger.MonthReport;
    repaid += taken.Instalment;
  }
  EXPECT_EQ(LoanOf(game.state), BankLoan{});
  EXPECT_GE(repaid, 3000 + 3000 * RulesOf(RuleSet::Gentle).LoanInterestPercentPerYear / 100);
  EXPECT_TRUE(BankLoanAction().Query(game.session).Refusal.has_value()) << "the outlook is not negative now";
}

TEST(BankLoan, IsRefusedWhereItCannotHelp) {
  struct Case {
    const char* What;
    Money Funds;
    Money LobbyProfit;
    const char* Refusal;
  };
  const Case cases[] = {
      {"the outlook is not negative", 4000, 1000, "3月末の見込みが赤字のときだけ融資を受けられます"},
      {"the profit does not exceed the upkeep", -2000, 250, "利益が維持費を上回らないと融資を受けられません"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    ShortGentleGame game;
    game.state.Building.Funds = c.Funds;
    game.Entry(LobbyCompany).Profit = c.LobbyProfit;
    EXPECT_EQ(BankLoanAction().Query(game.session).Refusal, c.Refusal);
  }
  // Beyond the limit (months of the 750万円 surplus), the refusal names the limit.
  ShortGentleGame game;
  game.state.Building.Funds = -50000;
  const Money limit = RulesOf(RuleSet::Gentle).LoanMostMonthsOfResult * 750 / 1000 * 1000;
  const auto refusal = BankLoanAction().Query(game.session).Refusal;
  ASSERT_TRUE(refusal.has_value());
  EXPECT_EQ(*refusal, "融資の上限" + MoneyText(limit) + "では3月末の見込みが赤字のままです");
}

}  // namespace
