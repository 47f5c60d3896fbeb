// The balance numbers in force, and their one replacement for a study.
#include "core/state/BalanceRules.h"

#include "core/state/StudyRules.h"

namespace velmora {

namespace {

// Both are set before main runs (constant initialisation), so no game can read the numbers before they exist.
constinit const BalanceRules GameRuleSet{};
constinit BalanceRules ReplacedRules{};
constinit const BalanceRules* RulesInForce = &GameRuleSet;

}  // namespace

const BalanceRules& GameRules() { return GameRuleSet; }

const BalanceRules& CurrentRules() { return *RulesInForce; }

bool ReplaceRulesForStudy(const BalanceRules& rules) {
  if (RulesInForce != &GameRuleSet) return false;
  ReplacedRules = rules;
  RulesInForce = &ReplacedRules;
  return true;
}

}  // namespace velmora
