// Raising the building's level when the funds reach the thresholds, and the window captions it changes.
#include "core/building/LevelUp.h"

#include "core/state/Balance.h"
#include "core/state/GameSession.h"

namespace velmora {

namespace {

void RaiseTo(GameSession& session, std::uint8_t level, std::uint8_t lobbyExpectation, Money lobbyProfit) {
  auto& building = session.State.Building;
  building.BuildingLevel = level;
  Company& lobby = building.Companies[LobbyCompany];
  lobby.Expectation = lobbyExpectation;
  lobby.Profit = lobbyProfit;
  // The building summary and the lobby's figures are on show elsewhere.
  session.Observer.CompaniesChanged();
}

}  // namespace

std::optional<std::string> LevelUp(GameSession& session) {
  const auto& building = session.State.Building;
  switch (building.BuildingLevel) {
    case 1:
      if (building.Funds < FundsForLevelTwo) return "資金が100億円にならないとレベルアップできません";
      RaiseTo(session, 2, 60, 5000);
      return std::nullopt;
    case 2:
      if (building.Funds < FundsForLevelThree) return "資金が1000億円にならないとレベルアップできません";
      RaiseTo(session, 3, 100, 10000);
      return std::nullopt;
    default:
      return "最高レベルです";
  }
}

std::string TenantLimitCaption(int level) {
  return "最大" + std::to_string(level * level) + "つのテナントを置くことが出来ます";
}

std::string TenantsPerFloorCaption(int level) {
  return "1フロアに最大" + std::to_string(level * level) + "つのテナントを置くことが出来ます";
}

}  // namespace velmora
