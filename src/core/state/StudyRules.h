// What a study of the balance (velmora-sim --rules) may change: every row of the balance table by its name, with
// the values the game can be played with, its unit and its help, and the one replacement of the numbers in force.
// The game itself never includes this.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <variant>

#include "core/state/BalanceRules.h"

namespace velmora {

// What a row's number counts.
enum class TunableUnit {
  TenThousandYen,
  Percent,
  Weeks,
  Months,
  Year,
  Month,
  Week,
  Floors,
  Rooms,
  Level,
  Expectation,
  Factor,
  ChanceLimit,  // a draw of 0..ChanceScale at most this happens
  Draw,
};

// The unit as the tool's help writes it, in English as the help lines: "x 10,000 yen", "%", "weeks"...
std::string UnitText(TunableUnit unit);

// One row of the balance table: its name (the same in BalanceRules and in a study's rules file), where it sits in
// a rule set (a whole number or a fraction, as the game reads it), the least and the most a study may set it to
// (the same for a number no study may change), its unit and one line of help.
struct TunableNumber {
  const char* Name;
  std::variant<int BalanceRules::*, double BalanceRules::*> Member;
  double Least;
  double Most;
  TunableUnit Unit;
  const char* Help;

  bool Whole() const { return std::holds_alternative<int BalanceRules::*>(Member); }
  bool Fixed() const { return Least == Most; }
  double ValueIn(const BalanceRules& rules) const;
  void SetIn(BalanceRules& rules, double value) const;
};

// Every row of the table, in its order.
std::span<const TunableNumber> TunableNumbers();

// Why a game cannot be played by these numbers (one out of its range, or a least above its most), or nothing.
std::optional<std::string> RulesRefusal(const BalanceRules& rules);

// Makes these the numbers of every game from now on. Only velmora-sim calls it, once, before its first game and
// before it starts any thread, so that the threads only ever read them. A second call changes nothing and
// returns false.
[[nodiscard]] bool ReplaceRulesForStudy(const BalanceRules& rules);

}  // namespace velmora
