// The warnings of a month end.
#include "core/simulation/FiscalYearWarning.h"

#include "core/language/Translation.h"
#include "core/state/Balance.h"
#include "core/state/FiscalYearOutlook.h"
#include "core/state/GameHistory.h"
#include "core/state/GameSession.h"
#include "core/state/MoneyText.h"
#include "core/state/MonthName.h"

namespace velmora {

// The month named is the rules' fiscal-year end month, so the text follows the rules in use rather
// than naming March itself.
std::string FiscalYearWarningText(Money outlook) {
  return Tr("このままでは{month}末に資金がマイナスになってしまいます！（見込み {outlook}）",
            {{"month", MonthName(CurrentRules().FiscalYearEndMonth)}, {"outlook", MoneyText(outlook)}});
}

std::string FundsBelowZeroText(Money funds) {
  return Tr("月末の決算で資金がマイナスになりました（{funds}）", {{"funds", MoneyText(funds)}});
}

// The first warning fires only on the month that takes the funds from zero or more to below zero,
// so a month that starts negative and stays negative repeats nothing. The outlook warning repeats
// every month that FiscalYearOutlook gives a negative amount; when it gives nothing, there is no
// warning.
void WarnAtMonthEnd(GameSession& session, Money fundsBeforeSettlement) {
  const Money funds = session.State.Building.Funds;
  if (fundsBeforeSettlement >= 0 && funds < 0) RecordWarning(session, FundsBelowZeroText(funds));
  if (const auto outlook = FiscalYearOutlook(session.State); outlook && *outlook < 0)
    RecordWarning(session, FiscalYearWarningText(*outlook));
}

}  // namespace velmora
