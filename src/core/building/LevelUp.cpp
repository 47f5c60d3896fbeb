// Raising the building's level when the funds reach the thresholds, and the window captions it changes.
#include "core/building/LevelUp.h"

#include "core/language/Translation.h"
#include "core/state/ActionTexts.h"
#include "core/state/Balance.h"
#include "core/state/BalanceRules.h"
#include "core/state/GameHistory.h"
#include "core/state/GameSession.h"
#include "core/state/MoneyText.h"

namespace velmora {

namespace {

void RaiseTo(GameSession& session, int level) {
  auto& building = session.State.Building;
  building.BuildingLevel = static_cast<std::uint8_t>(level);
  Company& lobby = building.Companies[LobbyCompany];
  lobby.Expectation = static_cast<std::uint8_t>(LobbyExpectationAtLevel[static_cast<std::size_t>(level)]);
  lobby.Profit = LobbyProfitAtLevel[static_cast<std::size_t>(level)];
  // The building summary and the lobby's figures are on show elsewhere.
  session.Observer.CompaniesChanged();
  RecordAction(session, ActionKind::LevelUp, Tr(LevelRaisedText, {{"level", std::to_string(level)}}), 0);
}

std::string TooFewFundsText(Money threshold) {
  return Tr("資金が{funds}にならないとレベルアップできません", {{"funds", RoundMoneyText(threshold)}});
}

}  // namespace

std::optional<std::string> LevelUp(GameSession& session) {
  const auto& building = session.State.Building;
  switch (building.BuildingLevel) {
    case 1:
      if (building.Funds < CurrentRules().FundsForLevelTwo) return TooFewFundsText(CurrentRules().FundsForLevelTwo);
      RaiseTo(session, 2);
      return std::nullopt;
    case 2:
      if (building.Funds < CurrentRules().FundsForLevelThree) return TooFewFundsText(CurrentRules().FundsForLevelThree);
      RaiseTo(session, 3);
      return std::nullopt;
    default: return Tr("最高レベルです");
  }
}

std::string TenantLimitCaption(int level) {
  const int tenants = level * level;
  return TrCount("最大{tenants}つのテナントを置くことが出来ます", "最大{tenants}つのテナントを置くことが出来ます",
                 tenants, {{"tenants", std::to_string(tenants)}});
}

std::string TenantsPerFloorCaption(int level) {
  const int tenants = level * level;
  return TrCount("1フロアに最大{tenants}つのテナントを置くことが出来ます",
                 "1フロアに最大{tenants}つのテナントを置くことが出来ます", tenants,
                 {{"tenants", std::to_string(tenants)}});
}

}  // namespace velmora
