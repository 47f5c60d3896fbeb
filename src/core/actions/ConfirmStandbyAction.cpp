// 待機 in the confirmation window: the placed company is named and left closed in its rooms.
#include "core/actions/ConfirmStandbyAction.h"

#include <utility>

#include "core/companies/CompanyConfirmation.h"
#include "core/language/Translation.h"
#include "core/state/ActionTexts.h"
#include "core/state/GameHistory.h"
#include "core/state/GameSession.h"

namespace velmora {

ActionQuery ConfirmStandbyAction::Query(const GameSession& session) const {
  // There is nothing to put on standby without a company being placed.
  if (session.CurrentPlayerCompany() == nullptr) return RefusedQuery(Tr("配置する会社がありません"));
  if (auto refusal = CompanyNameRefusal(Name)) return RefusedQuery(std::move(*refusal));
  // An empty PlannedChange: nothing is spent and no question is added.
  return PricedQuery(session.State, PlannedChange{});
}

std::optional<std::string> ConfirmStandbyAction::Execute(GameSession& session) const {
  if (auto refusal = Query(session).Refusal) return refusal;
  // Status is left as the placement set it, so the company stays closed.
  NameAndPlaceCurrentCompany(session, Name);
  // Nothing else in this step announces the changed companies, unlike opening, whose profit roll
  // does so.
  session.Observer.CompaniesChanged();
  // The amount is 0 because standby spends nothing.
  RecordAction(session, ActionKind::Placement,
               Tr(PlacedOnStandbyText, {{"name", Name}, {"placed", PlacedText(*session.CurrentPlayerCompany())}}), 0);
  return std::nullopt;
}

}  // namespace velmora
