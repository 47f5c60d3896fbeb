// A bank loan being repaid: the instalment each coming month end pays, how many are left, and whether the loan was
// taken this month (its first instalment is then due at the end of the next month, not of this one).
#pragma once

#include "core/state/GameState.h"

namespace velmora {

struct BankLoan {
  Money Instalment = 0;
  int MonthsLeft = 0;
  bool TakenThisMonth = false;

  bool Outstanding() const { return MonthsLeft > 0; }
  friend bool operator==(const BankLoan&, const BankLoan&) = default;
};

}  // namespace velmora
