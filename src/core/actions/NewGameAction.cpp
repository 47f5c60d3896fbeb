// The new-game dialog's 新しく始める！: a fresh game from the two names the player typed.
#include "core/actions/NewGameAction.h"

#include <utility>

#include "core/state/Balance.h"
#include "core/state/BalanceRules.h"
#include "core/state/Funds.h"
#include "core/state/GameHistory.h"
#include "core/state/GameSession.h"
#include "core/state/NewGame.h"
#include "core/state/RecordRules.h"

namespace velmora {

namespace {

// The starting values, the events of all 100 years rolled in advance, and the starting funds paid in.
void StartNewGame(GameSession& session) {
  GameState& state = session.State;
  BuildingState& building = state.Building;
  const BalanceRules& rules = CurrentRules();
  building.BuildingLevel = static_cast<std::uint8_t>(rules.StartingBuildingLevel);
  building.FloorCount = static_cast<std::uint8_t>(rules.StartingFloors);
  building.Today = StartDate();
  building.Ledger.LastYearFunds = rules.StartingFunds;
  // A floor of the old game above the new building's top would show a floor that does not exist.
  session.KeepFloorOnViewInBuilding();

  // Each code gets its own draw; when several are drawn for one week the highest wins, being written last.
  const ChanceDraw eventChance(rules.EventChanceLimit);
  for (std::int16_t year = FirstYear; year <= MaxYear; ++year)
    for (std::int16_t month = FirstMonth; month <= MonthsPerYear; ++month)
      for (std::int16_t week = FirstWeek; week <= WeeksPerMonth; ++week)
        for (const EventCode code : RandomEventCodes)
          if (eventChance(session.Random)) ScheduleEvent(state, year, month, week, code, false);

  session.Observer.DateChanged();
  ReceiveMoney(session, rules.StartingFunds);
  session.Observer.CompaniesChanged();
  // The old game's report must not stay on show: the report label goes back to its empty heading.
  session.Observer.ReportChanged(building.Ledger.YearReport);
}

// Resets the record, writes the names, the first company and the lobby, then starts the game. The record is left
// as the placement of company 1 finds it; CurrentCompany is 1.
void SetUpNewGame(GameSession& session, const std::string& buildingName, const std::string& companyName, RuleSet set) {
  GameState& state = session.State;
  state = GameState{};
  PlayBy(set);
  MarkRuleSet(state, set);
  session.GameRunning = true;
  ReplaceHistory(session, GameHistory{});
  state.Building.BuildingName = buildingName;

  Company& first = state.Building.Companies[FirstPlayerCompany];
  first.Name = companyName;
  first.Kind = CompanyKind::Office;
  first.Genre = 0;
  const BalanceRules& rules = CurrentRules();
  first.RoomCost = rules.FirstCompanyRoomCost;
  first.Expectation = static_cast<std::uint8_t>(rules.FirstCompanyExpectation);
  first.Level = static_cast<std::uint8_t>(rules.FirstCompanyLevel);
  first.MinRooms = static_cast<std::uint8_t>(rules.FirstCompanyMinRooms);

  Company& lobby = state.Building.Companies[LobbyCompany];
  lobby.Name = buildingName;
  lobby.Kind = CompanyKind::Lobby;
  lobby.Genre = 0;
  lobby.Profit = LobbyProfitAt(rules.StartingBuildingLevel);
  lobby.Expectation = static_cast<std::uint8_t>(LobbyExpectationAt(rules.StartingBuildingLevel));
  lobby.Level = static_cast<std::uint8_t>(rules.StartingBuildingLevel);
  lobby.MinRooms = LobbyRooms;
  lobby.Rooms = LobbyRooms;
  lobby.Status = CompanyStatus::LobbyOpen;

  state.RoomGrid[GroundFloor][0] = RoomCell{CompanyKind::Lobby, LobbyCompany};
  session.CurrentCompany = FirstPlayerCompany;
  StartNewGame(session);
}

}  // namespace

ActionQuery NewGameAction::Query(const GameSession& /*session*/) const {
  if (auto refusal = NewGameRefusal(BuildingName, CompanyName)) return RefusedQuery(std::move(*refusal));
  // The new game's record does not exist before Execute: only its funds are known; its outlook shows once it runs.
  ActionQuery query;
  query.FundsAfter = RulesPlayedBy(Rules).StartingFunds;
  return query;
}

std::optional<std::string> NewGameAction::Execute(GameSession& session) const {
  if (auto refusal = Query(session).Refusal) return refusal;
  SetUpNewGame(session, BuildingName, CompanyName, Rules);
  return std::nullopt;
}

}  // namespace velmora
