// The placement window's 閉じる: giving up the company being placed.
#include "core/actions/CancelPlacementAction.h"

#include <utility>

#include "core/building/Placement.h"
#include "core/language/Translation.h"
#include "core/state/GameSession.h"

namespace velmora {

ActionQuery CancelPlacementAction::Query(const GameSession& session) const {
  // A company already placed is refused before anything else.
  if (auto refusal = PlacedCompanyRefusal(session)) return RefusedQuery(std::move(*refusal));
  const Company* company = session.CurrentPlayerCompany();
  // A named company still being placed is a new game's first one and must be placed. With no
  // company at all, closing frees nothing.
  if (company != nullptr && !company->Name.empty()) return RefusedQuery(Tr("最初の会社は配置するまで閉じられません。"));
  return PricedQuery(session.State, PlannedChange{});
}

std::optional<std::string> CancelPlacementAction::Execute(GameSession& session) const {
  if (auto refusal = Query(session).Refusal) return refusal;
  // Resetting to a default Company frees the entry.
  if (Company* company = session.CurrentPlayerCompany()) *company = Company{};
  // Marks on every floor are cleared, not only those on the floor on view.
  for (auto& floor : session.RoomSelection) floor.fill(0);
  return std::nullopt;
}

}  // namespace velmora
