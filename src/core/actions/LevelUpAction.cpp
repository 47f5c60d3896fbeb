// The building window's level-up button: raising the building one level once the funds reach its threshold.
#include "core/actions/LevelUpAction.h"

#include "core/language/Translation.h"
#include "core/state/ActionTexts.h"
#include "core/state/Balance.h"
#include "core/state/BalanceRules.h"
#include "core/state/GameHistory.h"
#include "core/state/GameSession.h"
#include "core/state/MoneyText.h"

namespace velmora {

namespace {

// The threshold is shown through RoundMoneyText rather than MoneyText.
std::string TooFewFundsText(Money threshold) {
  return Tr("資金が{funds}にならないとレベルアップできません", {{"funds", RoundMoneyText(threshold)}});
}

}  // namespace

ActionQuery LevelUpAction::Query(const GameSession& session) const {
  const BuildingState& building = session.State.Building;
  const int level = building.BuildingLevel;
  // A level below FirstBuildingLevel is refused with the same top-level message.
  if (level < FirstBuildingLevel || level >= MaxBuildingLevel) return RefusedQuery(Tr("最高レベルです"));
  // The least number of floors comes from the rule set in force.
  if (const int floors = CurrentRules().LevelUpLeastFloors; building.FloorCount < floors)
    return RefusedQuery(Tr("{floors}階建て以上でないとレベルアップできません", {{"floors", std::to_string(floors)}}));
  const Money threshold = FundsToRiseFrom(level);
  // The funds only have to reach the threshold; they are not spent.
  if (building.Funds < threshold) return RefusedQuery(TooFewFundsText(threshold));
  return PricedQuery(session.State, PlannedChange{});
}

std::optional<std::string> LevelUpAction::Execute(GameSession& session) const {
  if (auto refusal = Query(session).Refusal) return refusal;
  BuildingState& building = session.State.Building;
  // Query has already refused the top level, so this never goes past MaxBuildingLevel.
  const int level = building.BuildingLevel + OneLevel;
  building.BuildingLevel = static_cast<std::uint8_t>(level);
  // The lobby entry takes the new level's Expectation and Profit in place of the old level's.
  Company& lobby = building.Companies[LobbyCompany];
  lobby.Expectation = static_cast<std::uint8_t>(LobbyExpectationAt(level));
  lobby.Profit = LobbyProfitAt(level);
  // The building summary and the lobby's figures are on show elsewhere.
  session.Observer.CompaniesChanged();
  // The amount is 0 because levelling up spends nothing.
  RecordAction(session, ActionKind::LevelUp, Tr(LevelRaisedText, {{"level", std::to_string(level)}}), 0);
  return std::nullopt;
}

}  // namespace velmora
