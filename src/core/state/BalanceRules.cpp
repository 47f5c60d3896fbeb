// The balance numbers in effect, and their one replacement for a study.
#include "core/state/BalanceRules.h"

#include "core/state/StudyRules.h"

namespace velmora {

namespace {

// Both are set before main runs (constant initialisation), so no game can read the numbers before they exist.
constinit const BalanceRules GameRules{};
constinit BalanceRules ReplacedRules{};
constinit const BalanceRules* RulesInEffect = &GameRules;

}  // namespace

const BalanceRules& CurrentRules() { return *RulesInEffect; }

bool ReplaceRulesForStudy(const BalanceRules& rules) {
  if (RulesInEffect != &GameRules) return false;
  ReplacedRules = rules;
  RulesInEffect = &ReplacedRules;
  return true;
}

}  // namespace velmora
