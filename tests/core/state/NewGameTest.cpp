// Guards the new-game set-up: the refusals, the record it leaves, the events rolled for 100 years, and that
// nothing of an earlier game survives it.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/actions/NewGameAction.h"
#include "core/state/GameSession.h"
#include "core/state/NewGame.h"

using namespace velmora;

namespace {

struct Heard : GameObserver {
  std::vector<std::string> reports;
  void ReportChanged(const std::string& text) override { reports.push_back(text); }
};

int OccupiedCells(const GameState& state) {
  int count = 0;
  for (const auto& floor : state.RoomGrid)
    for (const RoomCell& cell : floor) count += cell == RoomCell{} ? 0 : 1;
  return count;
}

}  // namespace

TEST(NewGame, RefusesMissingNamesBuildingFirst) {
  EXPECT_EQ(NewGameRefusal("", ""), "ビル名が入力されていません");
  EXPECT_EQ(NewGameRefusal("", "会社"), "ビル名が入力されていません");
  EXPECT_EQ(NewGameRefusal("ビル", ""), "会社名が入力されていません");
  // A name of blanks only shows as nothing, and is refused like an empty one; blanks around a name are kept.
  EXPECT_EQ(NewGameRefusal(" ", "会社"), "ビル名が入力されていません");
  EXPECT_EQ(NewGameRefusal("ビル", "\u3000 \u3000"), "会社名が入力されていません");
  EXPECT_EQ(NewGameRefusal(" ビル ", "\u3000会社"), std::nullopt);
}

TEST(NewGame, LeavesTheStartingRecordAndReplacesAnEarlierGame) {
  GameState state;
  RandomSource random(11);
  Heard heard;
  GameSession session(state, random, heard);
  NewGameAction("古いビル", "古い会社").Execute(session);
  state.Building.Companies[5].Name = "old";
  state.Building.Companies[5].Kind = CompanyKind::Hotel;
  state.RoomGrid[3][2] = RoomCell{CompanyKind::Hotel, 5};
  state.Building.Ledger.YearReport = "old report";
  session.CurrentFloor = 4;
  heard.reports.clear();

  NewGameAction("ベルモラ", "第一商事").Execute(session);
  const BuildingState& b = state.Building;
  EXPECT_EQ(b.BuildingName, "ベルモラ");
  EXPECT_EQ(b.BuildingLevel, 1);
  EXPECT_EQ(b.FloorCount, 5);
  EXPECT_EQ(b.Funds, 100000);
  EXPECT_EQ(b.Ledger.LastYearFunds, 100000);
  EXPECT_EQ(b.Today, (GameDate{1, 4, 1}));
  EXPECT_EQ(b.Companies[1].Name, "第一商事");
  EXPECT_EQ(b.Companies[1].Kind, CompanyKind::Office);
  EXPECT_EQ(b.Companies[1].RoomCost, 100);
  EXPECT_EQ(b.Companies[1].MinRooms, 2);
  EXPECT_EQ(b.Companies[1].Expectation, 20);
  EXPECT_EQ(b.Companies[26].Name, "ベルモラ");
  EXPECT_EQ(b.Companies[26].Profit, 1000);
  EXPECT_EQ(b.Companies[26].Status, CompanyStatus::LobbyOpen);
  EXPECT_EQ(b.Companies[5], Company{}) << "the earlier game's companies are gone";
  EXPECT_EQ(OccupiedCells(state), 1);
  EXPECT_EQ(state.RoomGrid[1][0], (RoomCell{CompanyKind::Lobby, LobbyCompany}));
  EXPECT_TRUE(b.Ledger.YearReport.empty());
  EXPECT_EQ(heard.reports, std::vector<std::string>{""}) << "the report label lets go of the old report";
  EXPECT_TRUE(session.GameRunning);
  EXPECT_EQ(session.CurrentCompany, 1);
  EXPECT_EQ(session.CurrentFloor, 4) << "the floor on view is kept from game to game";

  // ...unless the new building has no such floor: a twenty-floor game followed by a new one showed 「20階です」
  // over a five-floor building.
  for (const auto& [before, after] : {std::pair{20, 5}, {RooftopFloor, RooftopFloor}, {5, 5}}) {
    session.CurrentFloor = static_cast<std::int16_t>(before);
    NewGameAction("ベルモラ", "第一商事").Execute(session);
    EXPECT_EQ(session.CurrentFloor, after) << before;
  }
}

TEST(NewGame, RollsAboutSixEventsInTenYearsAndNoneOutsideTheCalendar) {
  GameState state;
  RandomSource random(2024);
  GameObserver quiet;
  GameSession session(state, random, quiet);
  int events = 0;
  constexpr int games = 20;
  for (int game = 0; game < games; ++game) {
    NewGameAction("ビル", "会社").Execute(session);
    for (int y = 0; y <= MaxYear; ++y)
      for (int m = 0; m <= MonthsPerYear; ++m)
        for (int w = 0; w <= WeeksPerMonth; ++w) {
          const EventCode code = state.EventCalendar.At(y, m, w);
          if (code == EventCode::None) continue;
          ++events;
          EXPECT_TRUE(y >= 1 && m >= 1 && w >= 1) << "index 0 of each dimension stays unused";
          EXPECT_LE(code, EventCode::MotivationBoost);
        }
  }
  // 48 weeks a year, five codes a week at 2.5 in 1000 each: about 0.6 events a year.
  const double perYear = events / (games * 100.0);
  EXPECT_NEAR(perYear, 0.6, 0.1);
}
