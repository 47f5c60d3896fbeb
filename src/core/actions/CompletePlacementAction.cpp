// The placement window's 配置完了: listing the marked rooms into the company being placed.
#include "core/actions/CompletePlacementAction.h"

#include <cstddef>
#include <cstdint>
#include <utility>

#include "core/building/FloorLayout.h"
#include "core/language/Translation.h"
#include "core/state/Balance.h"
#include "core/state/CatalogNames.h"
#include "core/state/GameSession.h"
#include "core/state/MoneyText.h"
#include "core/state/Rounding.h"

namespace velmora {

ActionQuery CompletePlacementAction::Query(const GameSession& session) const {
  if (auto refusal = PlacedCompanyRefusal(session)) return RefusedQuery(std::move(*refusal));
  if (session.CurrentPlayerCompany() == nullptr) return RefusedQuery(Tr("配置する会社がありません"));
  RoomAdvice advice = RoomAdviceFor(session);
  if (!advice.CanComplete) return RefusedQuery(std::move(advice.Text));
  return PricedQuery(session.State, PlannedChange{});
}

std::optional<std::string> CompletePlacementAction::Execute(GameSession& session) const {
  if (auto refusal = Query(session).Refusal) return refusal;
  Company& company = *session.CurrentPlayerCompany();
  int found = 0;
  for (int floor = FirstTenantFloor; floor <= MaxFloor; ++floor) {
    for (int slot = 0; slot < SlotCount; ++slot) {
      std::uint8_t& mark = session.RoomSelection[static_cast<std::size_t>(floor)][static_cast<std::size_t>(slot)];
      if (mark == SelectedRoom && found < MaxRoomsPerCompany) {
        company.RoomFloors[static_cast<std::size_t>(found)] = static_cast<std::uint8_t>(floor);
        company.RoomSlots[static_cast<std::size_t>(found)] = static_cast<std::uint8_t>(slot);
        ++found;
      }
      mark = UnmarkedRoom;
    }
  }
  // The count and the marks always agree when every mark went through MarkRoomAction. If they ever do not, the
  // company keeps the rooms actually listed, so no stale list entry is later written into the building.
  const bool countMismatch = found != company.Rooms;
  company.Rooms = static_cast<std::uint8_t>(found);
  company.Status = StatusForRooms(session);
  company.Expectation = PlacedExpectation(company.Level, session.CurrentCompany);
  if (Summary != nullptr) {
    PlacementSummary& summary = *Summary;
    summary = PlacementSummary{};
    summary.OpeningCost = MoneyText(OpeningCost(company.Rooms, company.RoomCost));
    summary.TypeText = TypeName(company.Genre, company.Kind);
    summary.MonthlyUpkeep = MoneyText(ClampToInt32(MonthlyRoomCharge(company.Rooms, company.RoomCost)));
    summary.RoomCount = std::to_string(found);
    summary.StatusText = StatusName(company.Status);
    summary.CanOpen = company.Status != CompanyStatus::CannotOperate;
    summary.CountMismatch = countMismatch;
  }
  return std::nullopt;
}

}  // namespace velmora
