// Guards the placement actions: marking rooms, the advice and its bounds, completing, cancelling, the limits.
#include <gtest/gtest.h>

#include "SessionFixture.h"
#include "core/actions/CancelPlacementAction.h"
#include "core/actions/ClearFloorSelectionAction.h"
#include "core/actions/CompletePlacementAction.h"
#include "core/actions/MarkRoomAction.h"
#include "core/actions/SelectAllRoomsAction.h"
#include "core/building/Placement.h"
#include "core/state/MoneyText.h"

using namespace velmora;

namespace {

// The fixed seed makes every test repeatable. SetUp starts placement, so each test begins on a
// tenant floor with the fixture's company being placed.
class PlacementTest : public ::testing::Test, protected velmora::testing::SessionFixture<> {
 protected:
  PlacementTest() : SessionFixture(12345) {}

  void SetUp() override { StartPlacement(session); }
  // Any refused mark stops the test at this ASSERT.
  void SelectOn(std::int16_t floor, std::int16_t slot) {
    session.CurrentFloor = floor;
    ASSERT_EQ(MarkRoomAction(slot).Execute(session), std::nullopt);
  }
  // The summary is filled through the pointer given to the action and handed back.
  PlacementSummary Complete() {
    PlacementSummary summary;
    EXPECT_EQ(CompletePlacementAction(&summary).Execute(session), std::nullopt);
    return summary;
  }
};

}  // namespace

// With MinRooms 1 the bounds are 1 to 2 rooms. At 0 one more is needed, at 1 one more may be
// added, at 2 the limit is reached, and at 3 there is one too many. Marking moves the status
// between CannotOperate and Closed to match.
TEST_F(PlacementTest, AdviceFollowsTheCountAndMarkingSetsStatus) {
  Current().MinRooms = 1;
  struct Step {
    std::int16_t floor;
    std::string text;
    bool canComplete;
    CompanyStatus status;
  };
  EXPECT_EQ(RoomAdviceFor(session).Text, "営業するにはあと1部屋必要です");
  EXPECT_EQ(Current().Status, CompanyStatus::CannotOperate);
  const Step steps[] = {
      {2, "あと1部屋まで設置が可能です", true, CompanyStatus::Closed},
      {3, "もう部屋を増やせません", true, CompanyStatus::Closed},
      {4, "営業するには1部屋多いです", false, CompanyStatus::CannotOperate},
  };
  for (const Step& s : steps) {
    SelectOn(s.floor, 0);
    const RoomAdvice advice = RoomAdviceFor(session);
    EXPECT_EQ(advice.Text, s.text);
    EXPECT_EQ(advice.CanComplete, s.canComplete);
    EXPECT_EQ(Current().Status, s.status);
  }
  // The second mark on 4/0 toggles it off, bringing the count back to 2 and the advice back with
  // it.
  SelectOn(4, 0);  // a second click unmarks
  EXPECT_EQ(Current().Rooms, 2);
  EXPECT_EQ(session.RoomSelection[4][0], 0);
  EXPECT_EQ(RoomAdviceFor(session).Text, "もう部屋を増やせません");
}

// Open is kept even though the count gives Closed, and CannotOperate is kept although 1 room is in
// bounds. The state comparison shows that neither the advice nor starting placement writes the
// status.
TEST_F(PlacementTest, TheAdviceIsAQuestionThatLeavesTheRecordAsItIs) {
  // Statuses the count does not give: asking for the advice must not put them right behind the player's back.
  Current().MinRooms = 1;
  for (const CompanyStatus status : {CompanyStatus::Open, CompanyStatus::CannotOperate}) {
    Current().Rooms = 1;
    Current().Status = status;
    const GameState before = state;
    EXPECT_TRUE(RoomAdviceFor(session).CanComplete);
    EXPECT_EQ(StartPlacement(session).Text, "あと1部屋まで設置が可能です");
    EXPECT_EQ(state, before);
  }
}

// From either end of the building, placement moves to the first tenant floor. At 0 rooms it asks
// for 2, the default minimum.
TEST_F(PlacementTest, StartMovesOffGroundFloorAndRooftop) {
  for (std::int16_t from : {std::int16_t{GroundFloor}, std::int16_t{RooftopFloor}}) {
    session.CurrentFloor = from;
    const RoomAdvice advice = StartPlacement(session);
    EXPECT_EQ(session.CurrentFloor, FirstTenantFloor);
    EXPECT_EQ(advice.Text, "営業するにはあと2部屋必要です");
    EXPECT_FALSE(advice.CanComplete);
  }
  // With a minimum of 0 the bounds are 0 to 0, so no room is wanted and completing with none is
  // allowed.
  Current().MinRooms = 0;  // no real type has it: nothing to choose and completion allowed
  EXPECT_EQ(StartPlacement(session).Text, "もう部屋を増やせません");
  EXPECT_TRUE(StartPlacement(session).CanComplete);
}

// The occupied cell returns RoomTakenMessage and neither counts nor marks the room.
TEST_F(PlacementTest, OccupiedRoomIsRefusedAndNothingChanges) {
  state.RoomGrid[2][0] = {CompanyKind::Restaurant, 3};
  session.CurrentFloor = 2;
  EXPECT_EQ(MarkRoomAction(0).Execute(session), RoomTakenMessage);
  EXPECT_EQ(Current().Rooms, 0);
  EXPECT_EQ(session.RoomSelection[2][0], 0);
}

// Each of these returns no message, yet changes nothing. Slot 9 and −1 lie outside 0–8, floor 6 is
// above FloorCount, and entry 26 is the lobby, whose 1 room stays.
TEST_F(PlacementTest, OutOfRangeSlotsFloorsAndCompaniesChangeNothing) {
  session.CurrentFloor = 2;
  EXPECT_EQ(MarkRoomAction(9).Execute(session), std::nullopt);
  EXPECT_EQ(MarkRoomAction(-1).Execute(session), std::nullopt);
  session.CurrentFloor = 6;  // above FloorCount
  EXPECT_EQ(MarkRoomAction(0).Execute(session), std::nullopt);
  session.CurrentFloor = 2;
  session.CurrentCompany = 26;  // the lobby is never placed
  EXPECT_EQ(MarkRoomAction(0).Execute(session), std::nullopt);
  EXPECT_EQ(session.RoomSelection[2][0], 0);
  EXPECT_EQ(state.Building.Companies[1].Rooms, 0);
  EXPECT_EQ(state.Building.Companies[26].Rooms, 1);
}

// At level 3 each floor has nine rooms, and floors 2 to 29 give 28 × 9 = 252. Floor 30 would make
// 261, so it and every floor up to 100 are refused: 71 floors. Three single marks then reach 255,
// the most a company may have.
TEST_F(PlacementTest, TheTwoHundredFiftySixthRoomIsRefused) {
  state.Building.FloorCount = 100;
  state.Building.BuildingLevel = 3;
  // 全て選択 marks a floor whole or not at all: 28 floors of nine rooms are 252, and every floor after them refused.
  int refusals = 0;
  for (std::int16_t floor = 2; floor <= 100; ++floor) {
    session.CurrentFloor = floor;
    const auto refusal = SelectAllRoomsAction().Execute(session);
    if (refusal) {
      EXPECT_EQ(*refusal, RoomLimitMessage);
      ++refusals;
    }
  }
  EXPECT_EQ(Current().Rooms, 252);
  EXPECT_EQ(refusals, 100 - 29);
  EXPECT_FALSE(IsRoomMarked(session, 30, 0));
  session.CurrentFloor = 30;
  for (std::int16_t slot = 0; slot < 3; ++slot) EXPECT_EQ(MarkRoomAction(slot).Execute(session), std::nullopt);
  EXPECT_EQ(Current().Rooms, MaxRoomsPerCompany);
  session.CurrentFloor = 100;
  EXPECT_EQ(MarkRoomAction(8).Execute(session), RoomLimitMessage);
  // Unmarking still works at the limit.
  session.CurrentFloor = 2;
  EXPECT_EQ(MarkRoomAction(0).Execute(session), std::nullopt);
  EXPECT_EQ(Current().Rooms, MaxRoomsPerCompany - 1);
  // After one unmark 254 rooms remain, exactly 2 × 127, the top of the allowed range.
  Current().MinRooms = 127;  // so that 254 rooms, twice the minimum, may operate
  const PlacementSummary summary = Complete();
  EXPECT_FALSE(summary.CountMismatch);
  EXPECT_EQ(summary.RoomCount, "254");
}

// Of floor 3's nine rooms, 1 and 5 are taken, so selecting all adds 7 to the mark on floor 2,
// giving 8. Clearing affects only the current floor.
TEST_F(PlacementTest, SelectAllSkipsOccupiedAndClearLeavesOtherFloors) {
  state.Building.BuildingLevel = 3;
  state.RoomGrid[3][1] = {CompanyKind::Hotel, 4};
  state.RoomGrid[3][5] = {CompanyKind::Hotel, 4};
  SelectOn(2, 4);
  session.CurrentFloor = 3;
  EXPECT_EQ(SelectAllRoomsAction().Execute(session), std::nullopt);
  EXPECT_EQ(Current().Rooms, 8);
  EXPECT_EQ(session.RoomSelection[3][1], 0);
  EXPECT_EQ(session.RoomSelection[3][8], 1);
  // The advice follows the last toggle: 8 rooms of at most 4.
  EXPECT_EQ(RoomAdviceFor(session).Text, "営業するには4部屋多いです");
  EXPECT_EQ(ClearFloorSelectionAction().Execute(session), std::nullopt);
  EXPECT_EQ(Current().Rooms, 1);
  EXPECT_EQ(session.RoomSelection[2][4], 1);
}

// Rooms are recorded from the lowest floor up, whatever order they were marked in. The opening
// cost is 2 rooms × 100 × 12 = 2400, and the upkeep is 100 per room a month. Completing clears
// every mark.
TEST_F(PlacementTest, CommitListsRoomsFromTheBottomAndSetsExpectation) {
  state.Building.BuildingLevel = 2;
  SelectOn(5, 2);
  SelectOn(3, 1);
  Current().Expectation = 20;
  const PlacementSummary summary = Complete();
  const Company& c = Current();
  EXPECT_EQ(c.RoomFloors[0], 3);
  EXPECT_EQ(c.RoomSlots[0], 1);
  EXPECT_EQ(c.RoomFloors[1], 5);
  EXPECT_EQ(c.RoomSlots[1], 2);
  EXPECT_EQ(c.Expectation, 6);  // 1 × 1 ÷ 2 + 5 = 5.5, to the even 6
  EXPECT_EQ(c.Status, CompanyStatus::Closed);
  EXPECT_EQ(summary.OpeningCost, MoneyText(2 * 100 * 12));
  EXPECT_EQ(summary.MonthlyUpkeep, MoneyText(200));
  EXPECT_EQ(summary.TypeText, "オフィス");
  EXPECT_EQ(summary.RoomCount, "2");
  EXPECT_EQ(summary.StatusText, "休業中");
  EXPECT_TRUE(summary.CanOpen);
  EXPECT_FALSE(summary.CountMismatch);
  for (const auto& floor : session.RoomSelection)
    for (auto mark : floor) EXPECT_EQ(mark, 0);
}

// Both ties go to the even neighbour: 6.5 gives 6 and 12.5 gives 12, as 5.5 gives 6 above.
TEST_F(PlacementTest, ExpectationRoundsHalvesToEven) {
  session.CurrentCompany = 3;
  state.Building.Companies[3].Level = 1;
  Complete();
  EXPECT_EQ(state.Building.Companies[3].Expectation, 6);  // 6.5 gives 6
  session.CurrentCompany = 5;
  state.Building.Companies[5].Level = 3;
  Complete();
  EXPECT_EQ(state.Building.Companies[5].Expectation, 12);  // 12.5 gives 12
}

// The stored count and a damaged third floor entry disagree with the two marks. Completion flags
// the mismatch and recounts from the marks.
TEST_F(PlacementTest, MismatchIsReportedAndTheCountFollowsTheMarks) {
  SelectOn(2, 0);
  SelectOn(3, 0);
  Current().Rooms = 3;  // stale count: only two rooms are marked
  Current().RoomFloors[2] = 99;
  const PlacementSummary summary = Complete();
  EXPECT_TRUE(summary.CountMismatch);
  EXPECT_EQ(summary.RoomCount, "2");
  EXPECT_EQ(Current().Rooms, 2);
}

// One room of a minimum of 2: both the query and the execution refuse with the advice text, and
// the mark survives for another try.
TEST_F(PlacementTest, CompletingIsRefusedWithTheAdviceOutsideTheBounds) {
  SelectOn(2, 0);  // 1 of at least 2 rooms
  EXPECT_EQ(Current().Status, CompanyStatus::CannotOperate);
  const GameState before = state;
  EXPECT_EQ(CompletePlacementAction().Query(session).Refusal, "営業するにはあと1部屋必要です");
  EXPECT_EQ(CompletePlacementAction().Execute(session), "営業するにはあと1部屋必要です");
  EXPECT_EQ(state, before);
  EXPECT_TRUE(IsRoomMarked(session, 2, 0));
}

// Company 2 already has rooms, so every placement action refuses with the same text and writes
// nothing.
TEST_F(PlacementTest, ACompanyAlreadyPlacedIsRefusedByEveryPlacementAction) {
  AddCompany(2, CompanyKind::Office, 1, 2, CompanyStatus::Open);
  session.CurrentCompany = 2;
  session.CurrentFloor = 4;
  const GameState before = state;
  const std::string refusal = "この会社はすでに部屋に配置されています";
  EXPECT_EQ(MarkRoomAction(0).Execute(session), refusal);
  EXPECT_EQ(SelectAllRoomsAction().Execute(session), refusal);
  EXPECT_EQ(ClearFloorSelectionAction().Execute(session), refusal);
  EXPECT_EQ(CompletePlacementAction().Execute(session), refusal);
  EXPECT_EQ(CancelPlacementAction().Execute(session), refusal);
  EXPECT_EQ(state, before);
}

// The first cancel is refused because the company already has a name, and the state is unchanged.
TEST_F(PlacementTest, CancelFreesTheEntryAndClearsEveryMark) {
  SelectOn(2, 0);
  SelectOn(4, 0);
  // A new game's first company has its name before its rooms: it must be placed.
  const GameState before = state;
  EXPECT_EQ(CancelPlacementAction().Execute(session), "最初の会社は配置するまで閉じられません。");
  EXPECT_EQ(state, before);
  EXPECT_TRUE(IsRoomMarked(session, 4, 0));
  // A company founded in the creation window is named only when it opens.
  Current().Name.clear();
  // Without a name the cancel goes through: the entry is reset to a default Company and every mark
  // is cleared. The grid cell was never written, because marks live only in the session.
  EXPECT_EQ(CancelPlacementAction().Execute(session), std::nullopt);
  EXPECT_EQ(state.Building.Companies[1], Company{});
  for (const auto& floor : session.RoomSelection)
    for (auto mark : floor) EXPECT_EQ(mark, 0);
  EXPECT_EQ(state.RoomGrid[2][0], RoomCell{});
}

TEST_F(PlacementTest, AMarkIsAskedForAnywhereWithoutReachingOutsideTheTable) {
  SelectOn(2, 0);
  SelectOn(3, 8);
  EXPECT_TRUE(IsRoomMarked(session, 2, 0));
  EXPECT_TRUE(IsRoomMarked(session, 3, 8));
  EXPECT_FALSE(IsRoomMarked(session, 2, 1));
  EXPECT_FALSE(IsRoomMarked(session, 4, 8));
  // The drawing asks for every floor it may show, the rooftop and a damaged record's floors among them.
  const std::pair<int, int> unmarked[] = {{-1, 0}, {0, 0},        {RooftopFloor, 0}, {RooftopFloor + 1, 0},
                                          {2, -1}, {2, SlotCount}};
  // Each pair lies outside the selection table, so it must read as unmarked rather than being
  // indexed.
  for (const auto& [floor, slot] : unmarked) EXPECT_FALSE(IsRoomMarked(session, floor, slot)) << floor << "/" << slot;
  Complete();
  // Completing clears the marks it turned into rooms.
  EXPECT_FALSE(IsRoomMarked(session, 2, 0));
}
