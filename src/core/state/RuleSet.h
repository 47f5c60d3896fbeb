// The rule sets a player may choose at a new game: the game's own numbers, and a gentler set in which a building
// that grows can last. A game plays by the set it was started with; the set in force is the running game's.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/state/BalanceRules.h"

namespace velmora {

// The record keeps these numbers (RecordRules.h): never renumber one.
enum class RuleSet : std::uint8_t { Standard = 0, Gentle = 1 };
inline constexpr std::array AllRuleSets{RuleSet::Standard, RuleSet::Gentle};

// The set's numbers.
const BalanceRules& RulesOf(RuleSet set);

// The numbers a game by this set plays with: the set's, unless velmora-sim replaced them for a study.
const BalanceRules& RulesPlayedBy(RuleSet set);

// The key that names the set in the table of games played and on velmora-sim's command line: "standard", "gentle".
std::string_view RuleSetKey(RuleSet set);
std::optional<RuleSet> RuleSetFromKey(std::string_view key);

// The set's short name for the player (標準, やさしい), its name in the new-game dialog and one line saying what
// it changes.
std::string RuleSetName(RuleSet set);
std::string RuleSetChoiceText(RuleSet set);
std::string RuleSetSummary(RuleSet set);

// The running game's set on this thread: a new game or a loaded one sets it, and CurrentRules() reads its numbers
// (unless a study replaced them). Each of velmora-sim's threads plays its own games, so each keeps its own.
void PlayBy(RuleSet set);
RuleSet RuleSetInForce();

}  // namespace velmora
