// The paid consultation of a room's company, which may raise the company's expectation (期待度).
#include "core/companies/Consultation.h"

#include <algorithm>

#include "core/language/Translation.h"
#include "core/state/ActionTexts.h"
#include "core/state/Balance.h"
#include "core/state/BalanceRules.h"
#include "core/state/Funds.h"
#include "core/state/GameHistory.h"
#include "core/state/GameSession.h"
#include "core/state/MoneyText.h"
#include "core/state/RandomSource.h"
#include "core/state/Rounding.h"

namespace velmora {

Money ConsultationCost(const Company& company) {
  return ClampToInt32(static_cast<std::int64_t>(CurrentRules().ConsultationCostPerRoom) * company.Rooms);
}

std::string ConsultationQuestion(Money cost) {
  return Tr("費用{cost}かかりますが良いですか？", {{"cost", MoneyText(cost)}});
}

std::optional<std::string> ConsultationRefusal(std::int16_t floor, std::int16_t company) {
  if (floor == RooftopFloor) return Tr("屋上には相談できる会社がありません");
  if (company <= NoCompany || company >= CompanyEntries) return Tr("空き部屋には相談できる会社がありません");
  return std::nullopt;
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
  if (company.MinRooms * CurrentRules().ConsultationRoomsFactor > company.Rooms)
    return Tr("部屋が{needed}ヶ所以上ないと相談しても期待度は上がりません（今は{rooms}ヶ所）",
              {{"needed", std::to_string(RoomsForConsultation(company))}, {"rooms", std::to_string(company.Rooms)}});
  if (company.Expectation >= MaxExpectation)
    return Tr("期待度はすでに最高の{most}です。相談しても上がりません", {{"most", std::to_string(MaxExpectation)}});
  return std::nullopt;
}

std::optional<std::string> Consult(GameSession& session, std::int16_t floor, std::int16_t company) {
  if (auto refusal = ConsultationRefusal(floor, company)) return refusal;
  Company& consulted = session.State.Building.Companies[static_cast<std::size_t>(company)];

  const Money cost = ConsultationCost(consulted);
  PayMoney(session, cost);

  // Too few rooms for the company's size: the advice cannot help, however lucky the draw.
  const bool enoughRooms = !(consulted.MinRooms * CurrentRules().ConsultationRoomsFactor > consulted.Rooms);
  const int before = consulted.Expectation;
  if (enoughRooms && Chance(session.Random, CurrentRules().ConsultationSuccessLimit)) {
    ShowEventMessage(session, Tr("成功！期待度アップ！"));
    const int gain =
        RandomBetween(session.Random, CurrentRules().ConsultationLeastGain, CurrentRules().ConsultationMostGain);
    consulted.Expectation = static_cast<std::uint8_t>(std::min(consulted.Expectation + gain, MaxExpectation));
    session.Observer.CompaniesChanged();
    RecordAction(session, ActionKind::Consultation,
                 Tr(ConsultationSucceededText, {{"name", consulted.Name},
                                                {"before", std::to_string(before)},
                                                {"after", std::to_string(consulted.Expectation)}}),
                 -cost);
  } else {
    ShowEventMessage(session, Tr("失敗！期待度上がらず…"));
    RecordAction(session, ActionKind::Consultation,
                 Tr(ConsultationFailedText, {{"name", consulted.Name}, {"before", std::to_string(before)}}), -cost);
  }
  return std::nullopt;
}

}  // namespace velmora
