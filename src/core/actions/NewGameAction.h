// The new-game dialog's 新しく始める！: a fresh game from the two names the player typed, by the rule set chosen.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "core/actions/ActionQuery.h"
#include "core/state/RuleSet.h"

namespace velmora {

class GameSession;

// Refused for a missing name or one the save file cannot hold (NewGameRefusal). Otherwise it puts the rule set in
// force, resets the record, marks it with the set (RecordRules.h), writes the names, the first company (waiting to
// be placed: CurrentCompany is 1) and the lobby, rolls the events of all 100 years in advance and pays in the
// starting funds. It costs nothing: the funds after it are the starting funds, whatever the game before it had.
class NewGameAction {
 public:
  NewGameAction(std::string buildingName, std::string companyName, RuleSet rules = RuleSet::Standard)
      : BuildingName(std::move(buildingName)), CompanyName(std::move(companyName)), Rules(rules) {}

  ActionQuery Query(const GameSession& session) const;
  std::optional<std::string> Execute(GameSession& session) const;

  std::string BuildingName;
  std::string CompanyName;
  RuleSet Rules;
};

}  // namespace velmora
