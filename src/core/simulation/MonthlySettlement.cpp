// The month-end settlement: the month's business, the upkeep, the reports and the fiscal-year end.
#include "core/simulation/MonthlySettlement.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/language/Translation.h"
#include "core/simulation/FiscalYearWarning.h"
#include "core/state/Balance.h"
#include "core/state/Funds.h"
#include "core/state/GameHistory.h"
#include "core/state/GameSession.h"
#include "core/state/MoneyText.h"
#include "core/state/RecordRules.h"
#include "core/state/Rounding.h"

namespace velmora {

namespace {

constexpr const char* CR = "\r";

std::string SignedDifference(bool plus, Money difference) { return (plus ? "+" : "") + MoneyText(difference); }

// Rewrites a report from its pieces in place, so that it keeps its buffer from one month to the next.
void Compose(std::string& report, std::initializer_list<std::string_view> pieces) {
  report.clear();
  for (const std::string_view piece : pieces) report += piece;
}

}  // namespace

MonthSettlement SettleMonth(GameSession& session) {
  BuildingState& building = session.State.Building;
  LedgerState& ledger = building.Ledger;
  const int m = building.Today.Month;

  MonthSettlement result;
  result.Year = building.Today.Year;
  result.Month = building.Today.Month;
  result.Business = ClampToInt32(WideBusinessResult(building));
  result.Upkeep = MonthlyUpkeep(building);
  BankLoan loan = LoanOf(session.State);
  if (loan.TakenThisMonth) {
    loan.TakenThisMonth = false;
    SetLoan(session.State, loan);
  } else if (loan.Outstanding()) {
    result.Repayment = loan.Instalment;
    --loan.MonthsLeft;
    SetLoan(session.State, loan.Outstanding() ? loan : BankLoan{});
  }
  result.Net = ClampToInt32(static_cast<std::int64_t>(result.Business) - result.Upkeep - result.Repayment);

  const Money previous = ledger.MonthResults[static_cast<std::size_t>(m == 1 ? MonthsPerYear : m - 1)];
  const Money monthChange = ClampToInt32(static_cast<std::int64_t>(result.Net) - previous);
  // Only a game by a set with loans ever repays one: the game's own report has no such line.
  const std::string repayment =
      result.Repayment != 0 ? Tr("  返済  ") + CR + MoneyText(result.Repayment) + CR : std::string{};
  // The report's pieces stay packed in reading order (clang-format would put each on its own line).
  // clang-format off
  Compose(ledger.MonthReport,
          {Tr("先月の業績"), CR, CR, Tr("  利益  "), CR, MoneyText(result.Business), CR, Tr(" 維持費 "), CR,
           MoneyText(result.Upkeep), CR, repayment, Tr("  支出  "), CR, MoneyText(result.Net), CR, CR, Tr("先月比"),
           CR, SignedDifference(result.Net > previous, monthChange), CR});
  // clang-format on

  const Money fundsBefore = building.Funds;
  ReceiveMoney(session, result.Business);
  PayMoney(session, result.Upkeep);
  if (result.Repayment != 0) PayMoney(session, result.Repayment);
  ledger.MonthResults[static_cast<std::size_t>(m)] = result.Net;

  const Money funds = building.Funds;
  const Money yearChange = ClampToInt32(static_cast<std::int64_t>(funds) - ledger.LastYearFunds);
  const Money annualUpkeep = AnnualUpkeep(building);
  // clang-format off
  Compose(ledger.YearReport,
          {ledger.MonthReport, CR, CR, Tr("今年の業績"), CR, CR, Tr(" 年間支出 "), CR,
           SignedDifference(funds > ledger.LastYearFunds, yearChange), CR, Tr(" 昨年資産 "), CR,
           MoneyText(ledger.LastYearFunds), CR, Tr(" 現在資産 "), CR, MoneyText(funds), CR, Tr(" 推定年間維持費 "),
           MoneyText(annualUpkeep)});
  // clang-format on
  session.Observer.ReportChanged(ledger.YearReport);
  RecordMonthEnd(session, result.Net, funds);

  // The fiscal year ends with March: the report above still shows the funds before the annual upkeep.
  if (m == CurrentRules().FiscalYearEndMonth) {
    PayMoney(session, annualUpkeep);
    ledger.LastYearFunds = building.Funds;
    result.Lost = building.Funds < 0;
    RecordFiscalYearEnd(session, annualUpkeep, building.Funds);
  }
  result.FundsAfter = building.Funds;
  if (result.Lost) {
    session.Observer.GameOver(GameEnd::FundsNegative);
  } else {
    WarnAtMonthEnd(session, fundsBefore);
  }
  return result;
}

}  // namespace velmora
