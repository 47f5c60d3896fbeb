// What a study of the balance (velmora-sim --rules) may change: each number by its name, the values the game can
// be played with, and the one replacement of the numbers in effect. The game itself never includes this.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "core/state/BalanceRules.h"

namespace velmora {

// One number a study may change: its name (the same in Balance.h and BalanceRules), where it sits, and the least
// and the most it may be set to.
struct TunableNumber {
  const char* Name;
  int BalanceRules::*Member;
  int Least;
  int Most;
};

// Every number of BalanceRules, in its order.
std::span<const TunableNumber> TunableNumbers();

// Why a game cannot be played by these numbers (one out of its range, or a least above its most), or nothing.
std::optional<std::string> RulesRefusal(const BalanceRules& rules);

// Makes these the numbers of every game from now on. Only velmora-sim calls it, once, before its first game and
// before it starts any thread, so that the threads only ever read them. A second call changes nothing and
// returns false.
[[nodiscard]] bool ReplaceRulesForStudy(const BalanceRules& rules);

}  // namespace velmora
