// The last step of founding a company: its proposed name, the names it refuses, what opening it changes, and the
// naming and placing that "営業" and "待機" both begin with.
#include "core/companies/CompanyConfirmation.h"

#include <cstdint>

#include "core/companies/Business.h"
#include "core/companies/ExpectedResult.h"
#include "core/language/Translation.h"
#include "core/state/Balance.h"
#include "core/state/CatalogNames.h"
#include "core/state/GameSession.h"
#include "core/state/NameRefusal.h"
#include "core/state/TextCodec.h"

namespace velmora {

std::string ProposedCompanyName(const GameSession& session) {
  const int index = session.CurrentCompany;
  CompanyKind kind = CompanyKind::None;
  if (index >= 0 && index < CompanyEntries) {
    const Company& company = session.State.Building.Companies[static_cast<std::size_t>(index)];
    if (!company.Name.empty()) return company.Name;
    kind = company.Kind;
  }
  return KindName(kind) + " - " + std::to_string(index);
}

// A company without a name is never listed and never earns, but it holds its rooms and pays for them every
// month: the name is required, as in the new-game dialog.
std::optional<std::string> CompanyNameRefusal(const std::string& name) {
  if (auto refusal = MissingNameRefusal(name, NamedThing::Company)) return refusal;
  return StoredTextRefusal(name);
}

PlannedChange OpeningChange(const GameSession& session) {
  const Company* current = session.CurrentPlayerCompany();
  if (current == nullptr) return {};
  const Company& company = *current;
  // The company's rooms are already charged in the month's business; opening adds what it earns, counted at its
  // worst so that the question comes early rather than late.
  const auto range = ExpectedResultOfCurrentCompany(session);
  const std::int64_t earned =
      range ? static_cast<std::int64_t>(range->Least) + MonthlyRoomCharge(company.Rooms, company.RoomCost) : 0;
  return PlannedChange{OpeningCost(company.Rooms, company.RoomCost), earned, 0, 0, {}};
}

std::string PlacedText(const Company& company) {
  return TrCount("{type} {rooms}部屋", "{type} {rooms}部屋", company.Rooms,
                 {{"type", TypeName(company.Genre, company.Kind)}, {"rooms", std::to_string(company.Rooms)}});
}

void NameAndPlaceCurrentCompany(GameSession& session, const std::string& name) {
  Company* company = session.CurrentPlayerCompany();
  if (company == nullptr) return;
  company->Name = name;
  for (std::size_t k = 0; k < company->Rooms; ++k) {
    const std::size_t floor = company->RoomFloors[k];
    const std::size_t slot = company->RoomSlots[k];
    // The lists come from the placement, which only lists rooms of the grid; a damaged record is skipped.
    if (floor > MaxFloor || slot >= SlotCount) continue;
    RoomCell& cell = session.State.RoomGrid[floor][slot];
    cell.Company = session.CurrentCompany;
    cell.Kind = company->Kind;
  }
}

}  // namespace velmora
