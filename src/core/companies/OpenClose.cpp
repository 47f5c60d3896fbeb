// Opening and closing a company for business: the question asked first, and the change itself.
#include "core/companies/OpenClose.h"

#include "core/companies/Business.h"
#include "core/state/GameSession.h"

namespace velmora {

namespace {

const Company* CompanyAt(const GameState& state, std::int16_t company) {
  if (company < 0 || company >= CompanyEntries) return nullptr;
  return &state.Building.Companies[static_cast<std::size_t>(company)];
}

}  // namespace

OpenCloseQuestion AskOpenClose(const GameState& state, std::int16_t company) {
  const Company* e = CompanyAt(state, company);
  if (e != nullptr && e->Status == StatusOpen) return {true, "休業しますか？休業すると利益がなくなります"};
  if (e != nullptr && e->Status == StatusClosed) return {true, "営業しますか？営業すると利益が生まれます"};
  return {false, "営業できません"};
}

void CarryOutOpenClose(GameSession& session, std::int16_t company) {
  const Company* found = CompanyAt(session.State, company);
  if (found == nullptr) return;
  Company& e = session.State.Building.Companies[static_cast<std::size_t>(company)];
  if (e.Status == StatusOpen) {
    e.Status = StatusClosed;
    Working(session, company, 0);  // also refreshes the list
  } else if (e.Status == StatusClosed) {
    e.Status = StatusOpen;
    // Nothing is paid and the profit waits for the next roll; the views still show the new status.
    session.Observer.CompaniesChanged();
  }
}

bool CanOpenOrClose(const GameState& state, std::int16_t company) {
  const Company* e = CompanyAt(state, company);
  return e != nullptr && (e->Status == StatusClosed || e->Status == StatusOpen);
}

}  // namespace velmora
