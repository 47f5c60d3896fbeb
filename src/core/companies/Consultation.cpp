// The rules of a paid consultation of a room's company: what it costs and when it can raise the expectation (期待度).
#include "core/companies/Consultation.h"

#include <cstdint>

#include "core/language/Translation.h"
#include "core/state/Balance.h"
#include "core/state/BalanceRules.h"
#include "core/state/Rounding.h"

namespace velmora {

Money ConsultationCost(const Company& company) {
  return ClampToInt32(static_cast<std::int64_t>(CurrentRules().ConsultationCostPerRoom) * company.Rooms);
}

bool HasRoomsForConsultation(int minRooms, int rooms) {
  return !(minRooms * CurrentRules().ConsultationRoomsFactor > rooms);
}

namespace {

// The fewest rooms with which a consultation can succeed: one and a half times the minimum, rounded up.
int RoomsForConsultation(const Company& company) {
  int rooms = 0;
  while (company.MinRooms * CurrentRules().ConsultationRoomsFactor > rooms) ++rooms;
  return rooms;
}

}  // namespace

std::optional<std::string> ConsultationCannotHelp(const Company& company) {
  if (!HasRoomsForConsultation(company.MinRooms, company.Rooms))
    return Tr("部屋が{needed}ヶ所以上ないと相談しても期待度は上がりません（今は{rooms}ヶ所）",
              {{"needed", std::to_string(RoomsForConsultation(company))}, {"rooms", std::to_string(company.Rooms)}});
  if (company.Expectation >= MaxExpectation)
    return Tr("期待度はすでに最高の{most}です。相談しても上がりません", {{"most", std::to_string(MaxExpectation)}});
  return std::nullopt;
}

}  // namespace velmora
