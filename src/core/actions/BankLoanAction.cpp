// The bank loan of the gentle rule set.
#include "core/actions/BankLoanAction.h"

#include <cstdint>
#include <limits>

#include "core/language/Translation.h"
#include "core/state/Balance.h"
#include "core/state/BalanceRules.h"
#include "core/state/Funds.h"
#include "core/state/GameHistory.h"
#include "core/state/GameSession.h"
#include "core/state/MoneyText.h"
#include "core/state/RecordRules.h"
#include "core/state/Rounding.h"

namespace velmora {

namespace {

// The instalment that repays a loan and its year's interest in the set's months, rounded up to a whole 万円 so
// that the bank is never paid less than it lent.
Money InstalmentFor(std::int64_t loan, const BalanceRules& rules) {
  // owed is the loan times the year's total share (WholePercent plus the interest percent), and
  // months carries the same WholePercent factor, so the division gives the loan with its interest
  // spread over the months. If WholePercent were 100, a loan of 1000 at 5% over 12 months gives
  // 105000 / 1200 = 87.5, rounded up to 88.
  const std::int64_t owed = loan * (WholePercent + rules.LoanInterestPercentPerYear);
  const std::int64_t months = static_cast<std::int64_t>(WholePercent) * rules.LoanRepaymentMonths;
  return ClampToInt32(CeilDivide(owed, months));
}

// Builds the change a loan of this size plans: a negative Spending that brings the loan in, and
// the BankLoan with its instalment and months for the outlook to count.
PlannedChange LoanChange(std::int64_t loan, const BalanceRules& rules) {
  PlannedChange change;
  // Spending is negative here, and Execute reads the amount back as -Spending.
  change.Spending = ClampToInt32(-loan);
  change.Loan = BankLoan{InstalmentFor(loan, rules), rules.LoanRepaymentMonths, true};
  return change;
}

}  // namespace

// With zero months of the result allowed, every limit would be zero, so such a set has no bank.
bool BankLends() { return CurrentRules().LoanMostMonthsOfResult > 0; }

ActionQuery BankLoanAction::Query(const GameSession& session) const {
  const BalanceRules& rules = CurrentRules();
  if (!BankLends()) return RefusedQuery(Tr("このルールでは銀行は融資をしません"));
  const GameState& state = session.State;
  const BuildingState& building = state.Building;
  // Only one loan at a time; the refusal tells how many months are left.
  if (const BankLoan loan = LoanOf(state); loan.Outstanding())
    return RefusedQuery(
        Tr("返済中の融資があります（あと{months}か月）", {{"months", std::to_string(loan.MonthsLeft)}}));
  // A missing outlook refuses like a non-negative one, because the loan exists only to lift a
  // negative outlook.
  const auto outlook = FiscalYearOutlook(state);
  if (!outlook || *outlook >= 0)
    return RefusedQuery(Tr("{outlook}が赤字のときだけ融資を受けられます", {{"outlook", OutlookCaption()}}));
  // Both figures are taken in 64 bits, and the surplus caps the loan through the allowed months.
  const std::int64_t surplus = WideBusinessResult(building) - MonthlyUpkeep(building);
  if (surplus <= 0) return RefusedQuery(Tr("利益が維持費を上回らないと融資を受けられません"));

  // The funds must still fit their 32 bits once the loan is paid in.
  const std::int64_t room = std::numeric_limits<Money>::max() - std::max<std::int64_t>(building.Funds, 0);
  // The limit is the smaller of the allowed months of surplus and the room left in the funds,
  // rounded down to a whole LoanStep. For example, a surplus of 30 over 6 months with a step of 50
  // gives 180, then 150.
  const std::int64_t limit = std::min(surplus * rules.LoanMostMonthsOfResult, room) / rules.LoanStep * rules.LoanStep;
  // Loans are tried from one step upward, so the first that lifts the outlook is the least. Each
  // try recomputes the outlook with that loan's instalments counted.
  for (std::int64_t loan = rules.LoanStep; loan <= limit; loan += rules.LoanStep) {
    const PlannedChange change = LoanChange(loan, rules);
    const auto after = FiscalYearOutlook(state, change);
    if (!after || *after < 0) continue;
    ActionQuery query = PricedQuery(state, change);
    // Cost is forced to 0 because the loan brings money in rather than spending it.
    query.Cost = 0;
    query.Questions.push_back(ActionQuestion{Tr("{loan}を借ります。来月末から{months}か月、毎月{instalment}"
                                                "を返済します（利息は年{interest}%）。借りますか？",
                                                {{"loan", MoneyText(ClampToInt32(loan))},
                                                 {"months", std::to_string(change.Loan.MonthsLeft)},
                                                 {"instalment", MoneyText(change.Loan.Instalment)},
                                                 {"interest", std::to_string(rules.LoanInterestPercentPerYear)}}),
                                             true});
    return query;
  }
  // Reached as well when the limit is below one step and the loop never runs.
  return RefusedQuery(Tr("融資の上限{limit}では{outlook}が赤字のままです",
                         {{"limit", MoneyText(ClampToInt32(limit))}, {"outlook", OutlookCaption()}}));
}

std::optional<std::string> BankLoanAction::Execute(GameSession& session) const {
  // Query runs again, so the amount lent is the one the current state gives.
  const ActionQuery query = Query(session);
  if (query.Refusal) return query.Refusal;
  const Money loan = -query.Change.Spending;
  // The loan is stored before the money arrives, and the history entry carries the positive amount
  // received.
  SetLoan(session.State, query.Change.Loan);
  ReceiveMoney(session, loan);
  RecordAction(session, ActionKind::BankLoan, Tr("銀行から{loan}を借りました", {{"loan", MoneyText(loan)}}), loan);
  return std::nullopt;
}

std::optional<std::string> LoanRepaymentText(const GameSession& session) {
  const BankLoan loan = LoanOf(session.State);
  // With no loan being repaid, there is no text.
  if (!loan.Outstanding()) return std::nullopt;
  return Tr("融資返済中：毎月{instalment}、あと{months}か月",
            {{"instalment", MoneyText(loan.Instalment)}, {"months", std::to_string(loan.MonthsLeft)}});
}

}  // namespace velmora
