// A rule set: one value of every balance number of the table (BalanceTable.def), and the set in force that the
// core reads.
//
// A BalanceRules made without arguments holds the game's own numbers; the gentle set and a study make another by
// changing rows of a copy. Every rule of the core reads its numbers from the set in force, CurrentRules(): no
// number of the table exists as a constant beside it, so a rule cannot read the game's value where another set is
// in force. The set in force is the running game's (RuleSet.h: a new game or a load chooses it, per thread);
// velmora-sim may replace it for a study, once, before its first game and before it starts any thread
// (StudyRules.h). From then on the study's numbers are only read, so the playing threads share them without a lock.
#pragma once

#include "core/state/GameState.h"

namespace velmora {

// The game's value of every row, as the table writes it; only a rule set reads them, to start from.
class GameBalanceValues {
  friend struct BalanceRules;
#define BALANCE_ROW(type, name, value, least, most, unit, help) static constexpr type name = value;
#include "core/state/BalanceTable.def"
};

struct BalanceRules {
#define BALANCE_ROW(type, name, value, least, most, unit, help) type name = GameBalanceValues::name;
#include "core/state/BalanceTable.def"

  bool operator==(const BalanceRules&) const = default;
};

// The game's own numbers.
const BalanceRules& GameRules();

// The numbers in force: the running game's set (RuleSet.h), unless velmora-sim replaced them for a study.
const BalanceRules& CurrentRules();

}  // namespace velmora
