// 営業 / 休業 of a placed company, from the room tenant window and the company information window.
#include "core/actions/OpenCloseAction.h"

#include "core/companies/Business.h"
#include "core/language/Translation.h"
#include "core/state/ActionTexts.h"
#include "core/state/GameHistory.h"
#include "core/state/GameSession.h"

namespace velmora {

namespace {

// The company when it is open or closed, the two statuses the player may switch between; else nothing.
const Company* SwitchableCompany(const GameState& state, std::int16_t company) {
  if (company < 0 || company >= CompanyEntries) return nullptr;
  const Company& entry = state.Building.Companies[static_cast<std::size_t>(company)];
  if (entry.Status != CompanyStatus::Open && entry.Status != CompanyStatus::Closed) return nullptr;
  return &entry;
}

}  // namespace

ActionQuery OpenCloseAction::Query(const GameSession& session) const {
  const Company* entry = SwitchableCompany(session.State, Entry);
  if (entry == nullptr) return RefusedQuery(Tr("営業できません"));
  ActionQuery query = PricedQuery(session.State, PlannedChange{});
  query.Questions.push_back(ActionQuestion{entry->Status == CompanyStatus::Open
                                               ? Tr("休業しますか？休業すると利益がなくなります")
                                               : Tr("営業しますか？営業すると利益が生まれます")});
  return query;
}

std::optional<std::string> OpenCloseAction::Execute(GameSession& session) const {
  if (auto refusal = Query(session).Refusal) return refusal;
  Company& entry = session.State.Building.Companies[static_cast<std::size_t>(Entry)];
  if (entry.Status == CompanyStatus::Open) {
    entry.Status = CompanyStatus::Closed;
    RollMonthlyProfit(session, CompanyScope::Only(Entry), 0);  // also refreshes the list
    RecordAction(session, ActionKind::Closing, Tr(ClosedText, {{"name", entry.Name}}), 0);
  } else {
    entry.Status = CompanyStatus::Open;
    // Nothing is paid and the profit waits for the next roll; the views still show the new status.
    session.Observer.CompaniesChanged();
    RecordAction(session, ActionKind::Reopening, Tr(ReopenedText, {{"name", entry.Name}}), 0);
  }
  return std::nullopt;
}

}  // namespace velmora
