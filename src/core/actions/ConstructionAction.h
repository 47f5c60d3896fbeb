// The construction window's 工事を行う: starting the planned floors, paid at once, completed weeks later.
#pragma once

#include <optional>
#include <string>

#include "core/actions/ActionQuery.h"
#include "core/building/ConstructionPlan.h"

namespace velmora {

class GameSession;

// Refused as ConstructionPlan::StartRefusal tells. Otherwise it costs the plan's ConstructionCost (the funds may go
// negative, after the spending question), schedules the completion the plan's weeks after today and marks the
// building as under construction; the start, its cost and its completion date go to the history.
class ConstructionAction {
 public:
  explicit ConstructionAction(ConstructionPlan plan) : Plan(plan) {}

  ActionQuery Query(const GameSession& session) const;
  std::optional<std::string> Execute(GameSession& session) const;

  ConstructionPlan Plan;
};

}  // namespace velmora
