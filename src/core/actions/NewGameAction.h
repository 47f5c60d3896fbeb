// The new-game dialog's 新しく始める！: a fresh game from the two names the player typed.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "core/actions/ActionQuery.h"

namespace velmora {

class GameSession;

// Refused for a missing name or one the save file cannot hold (NewGameRefusal). Otherwise it resets the record,
// writes the names, the first company (waiting to be placed: CurrentCompany is 1) and the lobby, rolls the events
// of all 100 years in advance and pays in the starting funds. It costs nothing: the funds after it are the
// starting funds, whatever the game before it had.
class NewGameAction {
 public:
  NewGameAction(std::string buildingName, std::string companyName)
      : BuildingName(std::move(buildingName)), CompanyName(std::move(companyName)) {}

  ActionQuery Query(const GameSession& session) const;
  std::optional<std::string> Execute(GameSession& session) const;

  std::string BuildingName;
  std::string CompanyName;
};

}  // namespace velmora
