// Turning the record into a fresh game from the two names the player typed.
#include "core/state/NewGame.h"

#include "core/language/Translation.h"
#include "core/state/Balance.h"
#include "core/state/BalanceRules.h"
#include "core/state/Funds.h"
#include "core/state/GameHistory.h"
#include "core/state/GameSession.h"
#include "core/state/NameRefusal.h"
#include "core/state/TextCodec.h"

namespace velmora {

std::optional<std::string> NewGameRefusal(const std::string& buildingName, const std::string& companyName) {
  if (auto refusal = MissingNameRefusal(buildingName, NamedThing::Building)) return refusal;
  if (auto refusal = MissingNameRefusal(companyName, NamedThing::Company)) return refusal;
  // Both names go into the save file; one it cannot hold is refused here rather than changed there.
  if (auto refusal = StoredTextRefusal(buildingName)) return Tr("ビル名：{refusal}", {{"refusal", *refusal}});
  if (auto refusal = StoredTextRefusal(companyName)) return Tr("会社名：{refusal}", {{"refusal", *refusal}});
  return std::nullopt;
}

void SetUpNewGame(GameSession& session, const std::string& buildingName, const std::string& companyName) {
  GameState& state = session.State;
  state = GameState{};
  session.GameRunning = true;
  ReplaceHistory(session, GameHistory{});
  state.Building.BuildingName = buildingName;

  Company& first = state.Building.Companies[FirstPlayerCompany];
  first.Name = companyName;
  first.Kind = CompanyKind::Office;
  first.Genre = 0;
  first.RoomCost = FirstCompanyRoomCost;
  first.Expectation = FirstCompanyExpectation;
  first.Level = FirstCompanyLevel;
  first.MinRooms = FirstCompanyMinRooms;

  Company& lobby = state.Building.Companies[LobbyCompany];
  lobby.Name = buildingName;
  lobby.Kind = CompanyKind::Lobby;
  lobby.Genre = 0;
  lobby.Profit = LobbyProfitAtLevel[StartingBuildingLevel];
  lobby.Expectation = LobbyExpectationAtLevel[StartingBuildingLevel];
  lobby.Level = StartingBuildingLevel;
  lobby.MinRooms = 1;  // the lobby is the one room of the ground floor
  lobby.Rooms = 1;
  lobby.Status = CompanyStatus::LobbyOpen;

  state.RoomGrid[GroundFloor][0] = RoomCell{CompanyKind::Lobby, LobbyCompany};
  session.CurrentCompany = FirstPlayerCompany;
  StartNewGame(session);
}

void StartNewGame(GameSession& session) {
  GameState& state = session.State;
  BuildingState& building = state.Building;
  building.BuildingLevel = StartingBuildingLevel;
  building.FloorCount = StartingFloors;
  building.Today = StartDate;
  building.Ledger.LastYearFunds = CurrentRules().StartingFunds;
  // A floor of the old game above the new building's top would show a floor that does not exist.
  session.KeepFloorOnViewInBuilding();

  // Each code gets its own draw; when several are drawn for one week the highest wins, being written last.
  const ChanceDraw eventChance(CurrentRules().EventChanceLimit);
  for (std::int16_t year = 1; year <= MaxYear; ++year)
    for (std::int16_t month = 1; month <= MonthsPerYear; ++month)
      for (std::int16_t week = 1; week <= WeeksPerMonth; ++week)
        for (const EventCode code : RandomEventCodes)
          if (eventChance(session.Random)) ScheduleEvent(state, year, month, week, code, false);

  session.Observer.DateChanged();
  ReceiveMoney(session, CurrentRules().StartingFunds);
  session.Observer.CompaniesChanged();
  // The old game's report must not stay on show: the report label goes back to its empty heading.
  session.Observer.ReportChanged(building.Ledger.YearReport);
}

}  // namespace velmora
