// 待機 in the confirmation window: the placed company is named and left closed in its rooms.
#pragma once

#include <optional>
#include <string>

#include "core/actions/ActionQuery.h"

namespace velmora {

struct ConfirmStandbyAction {
  // The name typed in the name box.
  std::string Name;

  // Refused when no company is being placed, and for a name CompanyNameRefusal refuses. Free, and asks nothing.
  ActionQuery Query(const GameSession& session) const;

  // Names the current company and writes its rooms into the building; it stays as the placement left it (closed).
  // Goes to the history.
  std::optional<std::string> Execute(GameSession& session) const;
};

}  // namespace velmora
