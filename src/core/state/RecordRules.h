// The rule set a game plays by and its bank loan, kept in the record's reserved flags, which the game's own rules
// leave unused: a game by the game's own rules leaves them as they are (its save file is the same, byte for
// byte), and a game by another set carries a mark there that the loader reads back.
//
// The mark: flag 0 holds a signature, flag 1 the set's number (the game's own set is marked only when a study gave
// it a bank and a loan was taken), flags 2 and 3 the loan's instalment (high and low
// 16 bits), flag 4 its months left, flag 5 whether it was taken this month and flag 6 a check of the six before
// it. A record without the signature plays
// by the game's own rules, whatever its other flags hold; a record with it whose mark fails its check, names no
// known set or holds a loan the game cannot have is refused, never played by another set.
#pragma once

#include <optional>
#include <string>

#include "core/state/BankLoan.h"
#include "core/state/GameState.h"
#include "core/state/RuleSet.h"

namespace velmora {

// Why the record cannot say which set it plays by, or nothing when it can.
std::optional<std::string> RuleMarkRefusal(const GameState& state);

// The set the record plays by. Only for a record that RuleMarkRefusal accepts (the game's own set otherwise).
RuleSet RuleSetOfRecord(const GameState& state);

// Marks a fresh record (all flags zero) with its set: the game's own set leaves it unmarked.
void MarkRuleSet(GameState& state, RuleSet set);

// The loan the record is repaying (none for a record without the mark).
BankLoan LoanOf(const GameState& state);

// Writes the loan into the record, marking it when it is not.
void SetLoan(GameState& state, const BankLoan& loan);

}  // namespace velmora
