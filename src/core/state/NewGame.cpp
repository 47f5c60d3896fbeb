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
  GetMoney(session, rules.StartingFunds);
  session.Observer.CompaniesChanged();
  // The old game's report must not stay on show: the report label goes back to its empty heading.
  session.Observer.ReportChanged(building.Ledger.YearReport);
}

}  // namespace velmora
