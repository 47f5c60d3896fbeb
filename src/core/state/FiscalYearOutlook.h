// The outlook for the coming fiscal-year end: what the funds will be after the annual upkeep if every month
// until then brings what the month now brings. Shown beside the report, before spending, and in the warning.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/state/BankLoan.h"
#include "core/state/GameState.h"
#include "core/state/MoneyText.h"

namespace velmora {

// Something the player is about to do, for the outlook after it.
struct PlannedChange {
  Money Spending = 0;                    // paid at once
  std::int64_t MonthlyResultChange = 0;  // added to every coming month's business result
  int TargetFloors = 0;                  // a construction: the floor count it brings, or 0
  int ConstructionWeeks = 0;             // ...this many weeks from today
  BankLoan Loan;                         // a loan taken now (its sum counts as a negative Spending)
};

// The funds now, less the spending, plus every month end still to come up to and including March's (each the
// business result the companies stand at now, less the upkeep of the floors the building has by then, a
// construction under way counted from the week it completes, and less the instalment of a loan being repaid, the
// record's and the change's), less March's annual upkeep. Nothing when the
// date is outside the calendar (before any game, or after the last December) or the calendar ends before the
// coming March (in year 100 from April on). At week 5 (a month end being settled) that month is already counted
// in the funds. Whether the game is lost is not asked: a game lost at the end of March stands at its week 5 and
// gets the outlook for the next March where the calendar has one, so a caller that shows nothing for a lost game
// checks that itself.
std::optional<Money> FiscalYearOutlook(const GameState& state, const PlannedChange& change = {});

// "3月末の見込み" and the outlook with its money text (exact unless another writer is given), for the report beside
// the building.
std::string OutlookCaption();
std::string OutlookText(Money outlook, MoneyWriter amount = MoneyText);

// The question asked before the player spends: the outlook (or, when there is none, the funds) the change
// leaves when either would be negative, or nothing when the change leaves both at zero or above.
std::optional<std::string> SpendingQuestion(const GameState& state, const PlannedChange& change);

}  // namespace velmora
