// The balance numbers in force, and their one replacement for a study.
#include "core/state/BalanceRules.h"

#include "core/state/RuleSet.h"
#include "core/state/StudyRules.h"

namespace velmora {

namespace {

// All are set before main runs (constant initialisation), so no game can read the numbers before they exist.
constinit const BalanceRules GameRuleSet{};
constinit BalanceRules ReplacedRules{};
constinit bool ReplacedForStudy = false;

}  // namespace

const BalanceRules& GameRules() { return GameRuleSet; }

const BalanceRules& RulesPlayedBy(RuleSet set) { return ReplacedForStudy ? ReplacedRules : RulesOf(set); }

const BalanceRules& CurrentRules() { return RulesPlayedBy(RuleSetInForce()); }

bool ReplaceRulesForStudy(const BalanceRules& rules) {
  if (ReplacedForStudy) return false;
  ReplacedRules = rules;
  ReplacedForStudy = true;
  return true;
}

}  // namespace velmora
