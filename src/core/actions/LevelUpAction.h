// The building window's level-up button: raising the building one level once the funds reach its threshold.
#pragma once

#include <optional>
#include <string>

#include "core/actions/ActionQuery.h"

namespace velmora {

class GameSession;

// Free: it raises the level by one and gives the lobby the new level's Expectation and Profit. Refused below the
// next level's threshold of funds, and at the top level.
class LevelUpAction {
 public:
  ActionQuery Query(const GameSession& session) const;
  std::optional<std::string> Execute(GameSession& session) const;
};

}  // namespace velmora
