// The creation window's 会社作成・配置 and 会社作成: storing the chosen type in the first free company entry.
#include "core/actions/FoundCompanyAction.h"

#include <utility>

#include "core/companies/Business.h"
#include "core/state/GameSession.h"

namespace velmora {

ActionQuery FoundCompanyAction::Query(const GameSession& session) const {
  auto refusal = When == Placing::AtOnce ? FoundAndPlaceRefusal(session, Choice) : FoundCompanyRefusal(session, Choice);
  if (refusal) return RefusedQuery(std::move(*refusal));
  return PricedQuery(session.State, PlannedChange{});
}

std::optional<std::string> FoundCompanyAction::Execute(GameSession& session) const {
  if (auto refusal = Query(session).Refusal) return refusal;
  return StoreFoundedCompany(session, Choice.Prepared());
}

}  // namespace velmora
