// 営業 in the confirmation window: the placed company is named, pays twelve months of its rooms and opens.
#pragma once

#include <optional>
#include <string>

#include "core/actions/ActionQuery.h"

namespace velmora {

struct ConfirmOpeningAction {
  // The name typed in the name box.
  std::string Name;

  // Refused when no company is being placed, when its rooms do not let it operate ("営業できません"), and for a
  // name CompanyNameRefusal refuses. Costs twelve months of the rooms (OpeningChange) and asks the spending
  // question.
  ActionQuery Query(const GameSession& session) const;

  // Names the current company, writes its rooms into the building, pays the cost, opens the company and works
  // out its profit for this month with a bonus of 100. Goes to the history.
  std::optional<std::string> Execute(GameSession& session) const;
};

}  // namespace velmora
