// The rule sets and the one in force.
#include "core/state/RuleSet.h"

#include "core/language/Translation.h"
#include "core/state/MoneyText.h"

namespace velmora {

namespace {

constexpr BalanceRules MakeGentleRules() {
  BalanceRules rules;
#define GENTLE_ROW(name, value) rules.name = value;
#include "core/state/GentleRules.def"
  return rules;
}

// constinit makes the gentle set built at compile time, so it is ready before any static
// initializer reads it.
constinit const BalanceRules GentleRuleSet = MakeGentleRules();

constinit thread_local RuleSet SetInForce = RuleSet::Standard;

}  // namespace

// Every set but Gentle reads GameRules(), so Standard gets the game's own numbers.
const BalanceRules& RulesOf(RuleSet set) { return set == RuleSet::Gentle ? GentleRuleSet : GameRules(); }

std::string_view RuleSetKey(RuleSet set) { return set == RuleSet::Gentle ? "gentle" : "standard"; }

// Compares against each set's key: "gentle" gives Gentle, while an unknown or differently cased
// key gives nothing.
std::optional<RuleSet> RuleSetFromKey(std::string_view key) {
  for (const RuleSet set : AllRuleSets)
    if (RuleSetKey(set) == key) return set;
  return std::nullopt;
}

std::string RuleSetName(RuleSet set) {
  return set == RuleSet::Gentle ? TrContext("rule set", "やさしい") : TrContext("rule set", "標準");
}

std::string RuleSetChoiceText(RuleSet set) {
  return set == RuleSet::Gentle ? TrContext("rule set", "やさしい") : Tr("標準（このゲーム本来のルール）");
}

// The summary's floors and funds come from RulesOf, the set's own numbers, not the ones in force.
std::string RuleSetSummary(RuleSet set) {
  if (set == RuleSet::Standard) return Tr("このゲームの数値そのままで遊びます。");
  const BalanceRules& rules = RulesOf(set);
  return Tr("見込みが赤字のとき銀行融資が受けられ、{floors}階建てになれば{funds}でレベル2に上がれます。",
            {{"floors", std::to_string(rules.LevelUpLeastFloors)}, {"funds", RoundMoneyText(rules.FundsForLevelTwo)}});
}

void PlayBy(RuleSet set) { SetInForce = set; }

RuleSet RuleSetInForce() { return SetInForce; }

}  // namespace velmora
