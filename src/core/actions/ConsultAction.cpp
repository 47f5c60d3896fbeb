// 相談: the paid consultation of the company in a room, which may raise the company's expectation (期待度).
#include "core/actions/ConsultAction.h"

#include <algorithm>
#include <utility>

#include "core/companies/CompanyDescription.h"
#include "core/companies/Consultation.h"
#include "core/language/Translation.h"
#include "core/state/ActionTexts.h"
#include "core/state/Balance.h"
#include "core/state/BalanceRules.h"
#include "core/state/Funds.h"
#include "core/state/GameHistory.h"
#include "core/state/GameSession.h"
#include "core/state/MoneyText.h"
#include "core/state/RandomSource.h"

namespace velmora {

namespace {

// The room's company, or nothing for the rooftop and an empty room, with the refusal the player is told.
struct RoomCompany {
  // Points into the state's company entries, and is null whenever Refusal is set.
  const Company* Consulted = nullptr;
  // The index of that entry, used by Execute to reach a changeable copy; NoCompany when refused.
  std::int16_t Entry = NoCompany;
  std::optional<std::string> Refusal;
};

// The rooftop is checked before any room lookup.
RoomCompany CompanyOfRoom(const GameState& state, std::int16_t floor, std::int16_t roomNumber) {
  if (floor == RooftopFloor) return {nullptr, NoCompany, Tr("屋上には相談できる会社がありません")};
  const std::int16_t entry = CompanyInRoom(state, floor, roomNumber);
  // An empty room is refused rather than letting the shared no-company entry be consulted.
  if (entry == NoCompany) return {nullptr, NoCompany, Tr("空き部屋には相談できる会社がありません")};
  return {&state.Building.Companies[static_cast<std::size_t>(entry)], entry, std::nullopt};
}

}  // namespace

ActionQuery ConsultAction::Query(const GameSession& session) const {
  const RoomCompany room = CompanyOfRoom(session.State, Floor, RoomNumber);
  if (room.Refusal) return RefusedQuery(*room.Refusal);
  // Only the first field, the consultation cost, is non-zero in the planned change.
  ActionQuery query = PricedQuery(session.State, PlannedChange{ConsultationCost(*room.Consulted), 0, 0, 0, {}});
  std::string question = Tr("費用{cost}かかりますが良いですか？", {{"cost", MoneyText(query.Cost)}});
  // A sure-to-fail reason is only shown under the question; it does not refuse the consultation.
  if (auto reason = ConsultationCannotHelp(*room.Consulted)) question += "\n" + *reason;
  query.Questions.push_back(ActionQuestion{std::move(question)});
  // The cost question comes first and the spending question after it, so both are asked.
  AskBeforeSpending(query, session.State);
  return query;
}

// Returns nothing for the rooftop and empty rooms, so the window shows a reason only for a company
// that can be consulted.
std::optional<std::string> ConsultAction::CannotHelp(const GameSession& session) const {
  const RoomCompany room = CompanyOfRoom(session.State, Floor, RoomNumber);
  if (room.Refusal) return std::nullopt;
  return ConsultationCannotHelp(*room.Consulted);
}

std::optional<std::string> ConsultAction::Execute(GameSession& session) const {
  const ActionQuery query = Query(session);
  if (query.Refusal) return query.Refusal;
  // Query has just succeeded, so Entry is a real index. It is looked up again because Query only
  // had const access.
  const std::int16_t entry = CompanyOfRoom(session.State, Floor, RoomNumber).Entry;
  Company& consulted = session.State.Building.Companies[static_cast<std::size_t>(entry)];

  const Money cost = query.Cost;
  // The cost is paid before the draw, whatever the outcome.
  PayMoney(session, cost);

  // Too few rooms for the company's size: the advice cannot help, however lucky the draw.
  const int before = consulted.Expectation;
  // Because of short-circuiting, no random draw is made when there are too few rooms, so the
  // random sequence does not advance.
  if (HasRoomsForConsultation(consulted.MinRooms, consulted.Rooms) &&
      Chance(session.Random, CurrentRules().ConsultationSuccessLimit)) {
    ShowEventMessage(session, Tr("成功！期待度アップ！"));
    const int gain =
        RandomBetween(session.Random, CurrentRules().ConsultationLeastGain, CurrentRules().ConsultationMostGain);
    // The sum is taken in int and capped at MaxExpectation before narrowing, so an 8-bit overflow
    // cannot wrap it. For example, 95 + 12 becomes 100.
    consulted.Expectation = static_cast<std::uint8_t>(std::min(consulted.Expectation + gain, MaxExpectation));
    // The companies are announced only here, since a failure changes no expectation.
    session.Observer.CompaniesChanged();
    RecordAction(session, ActionKind::Consultation,
                 Tr(ConsultationSucceededText, {{"name", consulted.Name},
                                                {"before", std::to_string(before)},
                                                {"after", std::to_string(consulted.Expectation)}}),
                 -cost);
  } else {
    ShowEventMessage(session, Tr("失敗！期待度上がらず…"));
    // On failure the expectation is unchanged, so only its value before is recorded.
    RecordAction(session, ActionKind::Consultation,
                 Tr(ConsultationFailedText, {{"name", consulted.Name}, {"before", std::to_string(before)}}), -cost);
  }
  return std::nullopt;
}

}  // namespace velmora
