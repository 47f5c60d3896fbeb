// The placement window's 選択解除: unmarking the rooms of the floor on view.
#pragma once

#include <optional>
#include <string>

#include "core/actions/ActionQuery.h"

namespace velmora {

class GameSession;

// Free. Unmarks the rooms of CurrentFloor; marks on other floors stay. Refused for a company already placed.
class ClearFloorSelectionAction {
 public:
  ActionQuery Query(const GameSession& session) const;
  std::optional<std::string> Execute(GameSession& session) const;
};

}  // namespace velmora
