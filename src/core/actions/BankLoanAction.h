// The game menu's 銀行融資…, offered only by a rule set whose bank lends (the gentle set; never the game's
// own): a loan that brings the fiscal-year outlook back to zero, repaid with its interest in equal month-end
// instalments.
#pragma once

#include <optional>
#include <string>

#include "core/actions/ActionQuery.h"

namespace velmora {

class GameSession;

// Whether the set in force has a bank that lends: the command is shown only then.
bool BankLends();

// Refused while a loan is being repaid, when the outlook for March is not negative (or there is none), when the
// business result does not exceed the monthly upkeep, and when no loan within the limit (months of that surplus)
// brings the outlook to zero. Otherwise the loan is the least multiple of the loan step that does, counting the
// instalments that fall before March (the first is due at the end of the month after the loan's); it costs nothing now
// (Cost 0, a negative Spending in Change) and asks once, No by default.
class BankLoanAction {
 public:
  ActionQuery Query(const GameSession& session) const;
  std::optional<std::string> Execute(GameSession& session) const;
};

// "融資返済中：毎月…、あと…か月" while a loan is being repaid, for the funds' tooltip and the status bar; nothing
// otherwise.
std::optional<std::string> LoanRepaymentText(const GameSession& session);

}  // namespace velmora
