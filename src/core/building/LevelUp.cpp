// Raising the building's level when the funds reach the thresholds, and the window captions it changes.
#include "core/building/LevelUp.h"

#include "core/building/FloorLayout.h"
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
  lobby.Expectation = static_cast<std::uint8_t>(LobbyExpectationAt(level));
  lobby.Profit = LobbyProfitAt(level);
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
  const int level = building.BuildingLevel;
  if (level < FirstBuildingLevel || level >= MaxBuildingLevel) return Tr("最高レベルです");
  const Money threshold = FundsToRiseFrom(level);
  if (building.Funds < threshold) return TooFewFundsText(threshold);
  RaiseTo(session, level + OneLevel);
  return std::nullopt;
}

std::string TenantLimitCaption(int level) {
  const int tenants = RoomsOnFloor(level);
  return TrCount("最大{tenants}つのテナントを置くことが出来ます", "最大{tenants}つのテナントを置くことが出来ます",
                 tenants, {{"tenants", std::to_string(tenants)}});
}

std::string TenantsPerFloorCaption(int level) {
  const int tenants = RoomsOnFloor(level);
  return TrCount("1フロアに最大{tenants}つのテナントを置くことが出来ます",
                 "1フロアに最大{tenants}つのテナントを置くことが出来ます", tenants,
                 {{"tenants", std::to_string(tenants)}});
}

}  // namespace velmora
