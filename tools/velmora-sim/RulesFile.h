// velmora-sim --rules FILE: a study's balance numbers, read from a JSON object whose keys are the rows' names in
// the balance table (core/state/BalanceTable.def), for example {"FundsAfterBankFailure": 5000}. A number not
// named keeps the game's value.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "core/state/BalanceRules.h"

namespace velmora::sim {

// A file of a few dozen numbers is far smaller; this keeps a wrong path (a log, a device) from being read whole.
inline constexpr std::size_t MostRulesFileBytes = 64 * 1024;

// Sets the numbers the text names in rules, or says why it cannot: not a JSON object, a name that is not a
// number a study may change, a value that is not a whole number in the number's range, or numbers that do not
// fit together (RulesRefusal).
std::optional<std::string> ParseRules(const std::string& text, BalanceRules& rules);

// The same for the file at path (its bytes as given, a link followed), refused when it is not a regular file (a
// pipe or a device is refused by its kind, without waiting on it), cannot be read or is larger than
// MostRulesFileBytes.
std::optional<std::string> ReadRulesFile(const std::string& path, BalanceRules& rules);

// What --help lists below its text: every row of the table with the game's value, the range a study may give it,
// its unit and its help.
std::string RulesHelp();

}  // namespace velmora::sim
