// A rule set: one value of every balance number of the table (BalanceTable.def), and the set in force that the
// core reads.
//
// A BalanceRules made without arguments holds the game's own numbers; a study, or later a choice of the player,
// makes another set by changing rows of a copy. Every rule of the core reads its numbers from the set in force,
// CurrentRules(): no number of the table exists as a constant beside it, so a rule cannot read the game's value
// where a study's is in force. The game (src/app, src/ui) never changes the set in force: only velmora-sim
// replaces it, once, before its first game and before it starts any thread (StudyRules.h). From then on it is
// only read, so the playing threads share it without a lock.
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

// The numbers in force: the game's own, unless velmora-sim replaced them for a study.
const BalanceRules& CurrentRules();

}  // namespace velmora
