// The placement window's 閉じる: giving up the company being placed.
#pragma once

#include <optional>
#include <string>

#include "core/actions/ActionQuery.h"

namespace velmora {

class GameSession;

// Free. Frees the company's entry and clears every mark. Refused for a new game's first company, which must be
// placed (the one with a name before its rooms are chosen), and for a company already placed.
class CancelPlacementAction {
 public:
  ActionQuery Query(const GameSession& session) const;
  std::optional<std::string> Execute(GameSession& session) const;
};

}  // namespace velmora
