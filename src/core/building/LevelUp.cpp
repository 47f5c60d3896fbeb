// Raising the building's level when the funds reach the thresholds, and the window captions it changes.
#include "core/building/LevelUp.h"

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
  RecordAction(session, "ビルがレベル" + std::to_string(level) + "になりました", 0);
}

std::string TooFewFundsText(Money threshold) {
  return "資金が" + RoundMoneyText(threshold) + "にならないとレベルアップできません";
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
    default: return "最高レベルです";
  }
}

std::string TenantLimitCaption(int level) {
  return "最大" + std::to_string(level * level) + "つのテナントを置くことが出来ます";
}

std::string TenantsPerFloorCaption(int level) {
  return "1フロアに最大" + std::to_string(level * level) + "つのテナントを置くことが出来ます";
}

}  // namespace velmora
