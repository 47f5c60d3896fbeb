// Opening and closing a company for business: the question asked first, and the change itself.
#include "core/companies/OpenClose.h"

#include "core/companies/Business.h"
#include "core/language/Translation.h"
#include "core/state/ActionTexts.h"
#include "core/state/GameHistory.h"
#include "core/state/GameSession.h"

namespace velmora {

namespace {

const Company* CompanyAt(const GameState& state, std::int16_t company) {
  if (company < 0 || company >= CompanyEntries) return nullptr;
  return &state.Building.Companies[static_cast<std::size_t>(company)];
}

}  // namespace

OpenCloseQuestion AskOpenClose(const GameState& state, std::int16_t company) {
  const Company* entry = CompanyAt(state, company);
  if (entry != nullptr && entry->Status == CompanyStatus::Open)
    return {true, Tr("休業しますか？休業すると利益がなくなります")};
  if (entry != nullptr && entry->Status == CompanyStatus::Closed)
    return {true, Tr("営業しますか？営業すると利益が生まれます")};
  return {false, Tr("営業できません")};
}

void CarryOutOpenClose(GameSession& session, std::int16_t company) {
  const Company* found = CompanyAt(session.State, company);
  if (found == nullptr) return;
  Company& entry = session.State.Building.Companies[static_cast<std::size_t>(company)];
  if (entry.Status == CompanyStatus::Open) {
    entry.Status = CompanyStatus::Closed;
    RollMonthlyProfit(session, CompanyScope::Only(company), 0);  // also refreshes the list
    RecordAction(session, ActionKind::Closing, Tr(ClosedText, {{"name", entry.Name}}), 0);
  } else if (entry.Status == CompanyStatus::Closed) {
    entry.Status = CompanyStatus::Open;
    // Nothing is paid and the profit waits for the next roll; the views still show the new status.
    session.Observer.CompaniesChanged();
    RecordAction(session, ActionKind::Reopening, Tr(ReopenedText, {{"name", entry.Name}}), 0);
  }
}

bool CanOpenOrClose(const GameState& state, std::int16_t company) {
  const Company* entry = CompanyAt(state, company);
  return entry != nullptr && (entry->Status == CompanyStatus::Closed || entry->Status == CompanyStatus::Open);
}

}  // namespace velmora
