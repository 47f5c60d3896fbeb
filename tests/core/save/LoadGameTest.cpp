// Guards resuming a loaded game: the record and the history are replaced whole (the history once), the game runs,
// the windows hear of it, and the view stays.
#include <gtest/gtest.h>

#include <vector>

#include "HistoryEntryMaker.h"
#include "core/actions/NewGameAction.h"
#include "core/save/LoadGame.h"
#include "core/save/SaveFile.h"
#include "core/state/GameSession.h"

using namespace velmora;

namespace {

struct Heard : GameObserver {
  std::vector<std::string> reports;
  int funds = 0, dates = 0, companies = 0, histories = 0;
  void FundsChanged() override { ++funds; }
  void HistoryChanged() override { ++histories; }
  void DateChanged() override { ++dates; }
  void CompaniesChanged() override { ++companies; }
  void ReportChanged(const std::string& text) override { reports.push_back(text); }
};

// Saves a game with unusual values, lets the session move on, then resumes the parsed bytes. It
// checks that the record comes back equal, the history is swapped in, each window is told, and the
// view fields keep their later values.
TEST(LoadGame, SaveChangeLoadRestoresTheSavedGame) {
  GameState state;
  RandomSource random(5);
  Heard heard;
  GameSession session(state, random, heard);
  NewGameAction("ビル", "会社").Execute(session);
  state.Building.Ledger.YearReport = "年間\r黒字";
  state.Building.Funds = 4321;
  state.ReservedFlags[3] = -1;
  // The copy is taken after the carriage return in the year report, the -1 flag and the funds of
  // 4321 are set, so their round trip through the bytes is part of what must match.
  const GameState saved = state;
  std::vector<std::uint8_t> bytes;
  ASSERT_EQ(SerializeGameState(state, bytes), std::nullopt);

  // The second new game changes the record, and the view fields get values (150, 7) that the
  // resume must leave alone. GameRunning is set to false to show that the resume starts the game
  // again.
  NewGameAction("別のビル", "別の会社").Execute(session);  // the game goes on and changes
  session.CurrentFloor = 150;
  session.CurrentCompany = 7;
  session.GameRunning = false;
  // The counters are cleared so that only notifications sent by ResumeLoadedGame are counted
  // below.
  heard = Heard{};

  GameState loaded;
  ASSERT_EQ(ParseGameState(bytes, loaded), std::nullopt);
  GameHistory history;
  history.Entries.push_back(
      velmora::testing::MakeHistoryEntry(HistoryKind::MonthEnd, GameDate{1, 4, 5}, "", 10, 0, 4321));
  // The era is read before the resume so that the check can require it to rise by exactly one.
  const std::uint32_t era = session.History.Era;
  ResumeLoadedGame(session, loaded, history);
  EXPECT_TRUE(state == saved);
  EXPECT_EQ(session.History.Entries, history.Entries);
  EXPECT_EQ(session.History.Era, era + 1) << "a window showing the history starts over once";
  EXPECT_EQ(heard.histories, 1);
  EXPECT_TRUE(session.GameRunning);
  EXPECT_EQ(session.CurrentFloor, 150);
  EXPECT_EQ(session.CurrentCompany, 7);
  EXPECT_EQ(state.Building.Funds, 4321);
  EXPECT_EQ(heard.reports, std::vector<std::string>{"年間\r黒字"});
  EXPECT_GE(heard.funds, 1);
  EXPECT_GE(heard.dates, 1);
  EXPECT_GE(heard.companies, 1);
}

// With the loaded building's five floors, a view on floor 12 drops to 5, while floors 5 and 3 stay
// as they are. The table expects 150 to be kept unchanged as well.
TEST(LoadGame, AFloorTheLoadedBuildingLacksGivesWayToItsTopFloor) {
  const struct {
    std::int16_t onView;
    std::int16_t expected;
  } cases[] = {{12, 5}, {5, 5}, {3, 3}, {150, 150}};
  for (const auto& c : cases) {
    GameState state;
    RandomSource random(5);
    GameObserver quiet;
    GameSession session(state, random, quiet);
    NewGameAction("ビル", "会社").Execute(session);
    GameState loaded = state;  // five floors
    session.CurrentFloor = c.onView;
    // This call passes no history, so it exercises the overload that only replaces the record.
    ResumeLoadedGame(session, loaded);
    EXPECT_EQ(session.CurrentFloor, c.expected) << c.onView;
  }
}

}  // namespace
