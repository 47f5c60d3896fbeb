// The placement window's 全て選択: marking every free room of the floor on view.
#pragma once

#include <optional>
#include <string>

#include "core/actions/ActionQuery.h"

namespace velmora {

class GameSession;

// Free. Marks every free, unmarked room of CurrentFloor in slot order for the company being placed; refused, and
// nothing marked, when they would take it past 255 rooms, and for a company already placed.
class SelectAllRoomsAction {
 public:
  ActionQuery Query(const GameSession& session) const;
  std::optional<std::string> Execute(GameSession& session) const;
};

}  // namespace velmora
