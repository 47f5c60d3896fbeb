// Turning the record into a fresh game from the two names the player typed.
#include "core/state/NewGame.h"

#include "core/state/Balance.h"
#include "core/state/Funds.h"
#include "core/state/GameHistory.h"
#include "core/state/GameSession.h"
#include "core/state/TextCodec.h"

namespace velmora {

std::optional<std::string> NewGameRefusal(const std::string& buildingName, const std::string& companyName) {
  if (buildingName.empty()) return std::string("ビル名が入力されていません");
  if (companyName.empty()) return std::string("会社名が入力されていません");
  // Both names go into the save file; one it cannot hold is refused here rather than changed there.
  if (auto refusal = StoredTextRefusal(buildingName)) return "ビル名：" + *refusal;
  if (auto refusal = StoredTextRefusal(companyName)) return "会社名：" + *refusal;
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
  first.Kind = KindOffice;
  first.Genre = 0;
  first.RoomCost = 100;
  first.Expectation = 20;
  first.Level = 1;
  first.MinRooms = 2;

  Company& lobby = state.Building.Companies[LobbyCompany];
  lobby.Name = buildingName;
  lobby.Kind = KindLobby;
  lobby.Genre = 0;
  lobby.Profit = 1000;
  lobby.Expectation = 30;
  lobby.Level = 1;
  lobby.MinRooms = 1;
  lobby.Rooms = 1;
  lobby.Status = StatusLobbyOpen;

  state.RoomGrid[GroundFloor][0] = RoomCell{KindLobby, LobbyCompany};
  session.CurrentCompany = FirstPlayerCompany;
  StartNewGame(session);
}

void StartNewGame(GameSession& session) {
  GameState& state = session.State;
  BuildingState& building = state.Building;
  building.BuildingLevel = 1;
  building.FloorCount = 5;
  building.Today = GameDate{1, 4, 1};
  building.Ledger.LastYearFunds = StartingFunds;

  // Each code gets its own draw, Chance with limit 2; when several are drawn for one week the highest wins,
  // being written last.
  static const ChanceDraw eventChance(2);
  for (std::int16_t year = 1; year <= MaxYear; ++year)
    for (std::int16_t month = 1; month <= MonthsPerYear; ++month)
      for (std::int16_t week = 1; week <= WeeksPerMonth; ++week)
        for (std::uint8_t code = EventEarthquake; code <= EventMotivationBoost; ++code)
          if (eventChance(session.Random)) ScheduleEvent(state, year, month, week, code, false);

  session.Observer.DateChanged();
  GetMoney(session, StartingFunds);
  session.Observer.CompaniesChanged();
  // The old game's report must not stay on show: the report label goes back to its empty heading.
  session.Observer.ReportChanged(building.Ledger.YearReport);
}

}  // namespace velmora
