// The paid consultation of a room's company, which may raise the company's expectation (期待度).
#include "core/companies/Consultation.h"

#include <algorithm>

#include "core/state/Balance.h"
#include "core/state/Funds.h"
#include "core/state/GameHistory.h"
#include "core/state/GameSession.h"
#include "core/state/MoneyText.h"
#include "core/state/RandomSource.h"
#include "core/state/Rounding.h"

namespace velmora {

Money ConsultationCost(const Company& company) {
  return ClampToInt32(static_cast<std::int64_t>(ConsultationCostPerRoom) * company.Rooms);
}

std::string ConsultationQuestion(Money cost) { return "費用" + MoneyText(cost) + "かかりますが良いですか？"; }

std::optional<std::string> ConsultationRefusal(std::int16_t floor, std::int16_t company) {
  if (floor == RooftopFloor) return std::string("屋上には相談できる会社がありません");
  if (company <= NoCompany || company >= CompanyEntries) return std::string("空き部屋には相談できる会社がありません");
  return std::nullopt;
}

std::optional<std::string> Consult(GameSession& session, std::int16_t floor, std::int16_t company) {
  if (auto refusal = ConsultationRefusal(floor, company)) return refusal;
  Company& consulted = session.State.Building.Companies[static_cast<std::size_t>(company)];

  PayMoney(session, ConsultationCost(consulted));

  // Too few rooms for the company's size: the advice cannot help, however lucky the draw.
  const bool enoughRooms = !(consulted.MinRooms * ConsultationRoomsFactor > consulted.Rooms);
  if (enoughRooms && Chance(session.Random, ConsultationSuccessLimit)) {
    ShowEventMessage(session, "成功！期待度アップ！");
    const int gain = RandomBetween(session.Random, ConsultationLeastGain, ConsultationMostGain);
    consulted.Expectation = static_cast<std::uint8_t>(std::min(consulted.Expectation + gain, MaxExpectation));
    session.Observer.CompaniesChanged();
  } else {
    ShowEventMessage(session, "失敗！期待度上がらず…");
  }
  return std::nullopt;
}

}  // namespace velmora
