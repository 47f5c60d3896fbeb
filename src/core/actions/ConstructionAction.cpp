// The construction window's 工事を行う: starting the planned floors, paid at once, completed weeks later.
#include "core/actions/ConstructionAction.h"

#include <cstdint>
#include <utility>

#include "core/language/Translation.h"
#include "core/state/ActionTexts.h"
#include "core/state/Funds.h"
#include "core/state/GameHistory.h"
#include "core/state/GameSession.h"
#include "core/state/Rounding.h"

namespace velmora {

ActionQuery ConstructionAction::Query(const GameSession& session) const {
  // The plan alone decides whether the work may start.
  if (auto refusal = Plan.StartRefusal(session.State)) return RefusedQuery(std::move(*refusal));
  ActionQuery query = PricedQuery(session.State, Plan.Change());
  // The spending question is added after pricing, so it sees the plan's cost.
  AskBeforeSpending(query, session.State);
  return query;
}

std::optional<std::string> ConstructionAction::Execute(GameSession& session) const {
  const ActionQuery query = Query(session);
  if (query.Refusal) return query.Refusal;
  BuildingState& building = session.State.Building;
  // Schedules the completion of the plan's target floors ConstructionWeeks from now.
  ScheduleEvent(session.State, 0, 0, Plan.ConstructionWeeks, CompletionEvent(Plan.TargetFloors), true);
  building.UnderConstruction = true;
  // The payment comes after scheduling, and the funds may go below zero.
  PayMoney(session, query.Cost);
  // The cost is widened to 64 bits before negating, then clamped back into Money for the history
  // entry.
  RecordAction(session, ActionKind::Construction,
               Tr(ConstructionStartedText, {{"floors", std::to_string(Plan.TargetFloors)},
                                            {"date", GameDateText(Plan.CompletionDate(building.Today))}}),
               ClampToInt32(-static_cast<std::int64_t>(query.Cost)));
  return std::nullopt;
}

}  // namespace velmora
