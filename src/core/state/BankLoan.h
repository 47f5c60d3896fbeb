// A bank loan being repaid: the instalment each coming month end pays, and how many are left.
#pragma once

#include "core/state/GameState.h"

namespace velmora {

struct BankLoan {
  Money Instalment = 0;
  int MonthsLeft = 0;

  bool Outstanding() const { return MonthsLeft > 0; }
  friend bool operator==(const BankLoan&, const BankLoan&) = default;
};

}  // namespace velmora
