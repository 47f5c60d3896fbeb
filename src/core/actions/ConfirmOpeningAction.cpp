// 営業 in the confirmation window: the placed company is named, pays twelve months of its rooms and opens.
#include "core/actions/ConfirmOpeningAction.h"

#include <cstdint>
#include <utility>

#include "core/companies/Business.h"
#include "core/companies/CompanyConfirmation.h"
#include "core/language/Translation.h"
#include "core/state/ActionTexts.h"
#include "core/state/BalanceRules.h"
#include "core/state/Funds.h"
#include "core/state/GameHistory.h"
#include "core/state/GameSession.h"
#include "core/state/Rounding.h"

namespace velmora {

ActionQuery ConfirmOpeningAction::Query(const GameSession& session) const {
  const Company* company = session.CurrentPlayerCompany();
  if (company == nullptr) return RefusedQuery(Tr("配置する会社がありません"));
  // The placement leaves a company whose rooms are too few or too many unable to operate (営業不可).
  if (company->Status == CompanyStatus::CannotOperate) return RefusedQuery(Tr("営業できません"));
  if (auto refusal = CompanyNameRefusal(Name)) return RefusedQuery(std::move(*refusal));
  ActionQuery query = PricedQuery(session.State, OpeningChange(session));
  AskBeforeSpending(query, session.State);
  return query;
}

std::optional<std::string> ConfirmOpeningAction::Execute(GameSession& session) const {
  const ActionQuery query = Query(session);
  if (query.Refusal) return query.Refusal;
  NameAndPlaceCurrentCompany(session, Name);
  Company& company = *session.CurrentPlayerCompany();
  PayMoney(session, query.Cost);
  company.Status = CompanyStatus::Open;
  // The roll announces the change of the companies, once for the whole step.
  RollMonthlyProfit(session, CompanyScope::Only(session.CurrentCompany), CurrentRules().OpeningProfitBonus);
  RecordAction(session, ActionKind::Opening, Tr(OpenedText, {{"name", Name}, {"placed", PlacedText(company)}}),
               ClampToInt32(-static_cast<std::int64_t>(query.Cost)));
  return std::nullopt;
}

}  // namespace velmora
