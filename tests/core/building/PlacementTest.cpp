// Guards the placement rules: marking rooms, the advice and its bounds, completing, cancelling, the limits.
#include <gtest/gtest.h>

#include "SessionFixture.h"
#include "core/building/Placement.h"
#include "core/state/MoneyText.h"

using namespace velmora;

namespace {

// Every test begins with placement already started for company entry 1 (see SetUp), under seed
// 12345.
class PlacementTest : public ::testing::Test, protected velmora::testing::SessionFixture<> {
 protected:
  PlacementTest() : SessionFixture(12345) {}

  void SetUp() override { StartPlacement(session); }
  // SelectOn moves to a floor and toggles one slot, failing the test at once on a refusal.
  // Toggling an already marked room unmarks it.
  void SelectOn(std::int16_t floor, std::int16_t slot) {
    session.CurrentFloor = floor;
    ASSERT_EQ(ToggleRoom(session, slot), std::nullopt);
  }
};

}  // namespace

// With MinRooms 1, the advice compares the marked count with the minimum and an upper bound, which
// is 2 here. One room allows one more, two rooms is the limit, and three is one too many, which
// blocks completion and sets CannotOperate.
TEST_F(PlacementTest, AdviceFollowsTheCountAndSetsStatus) {
  Current().MinRooms = 1;
  struct Step {
    std::int16_t floor;
    std::string text;
    bool canComplete;
    CompanyStatus status;
  };
  // With nothing marked, the count is zero, so the advice asks for one room and the status is
  // CannotOperate.
  EXPECT_EQ(ShowRoomAdvice(session).Text, "営業するにはあと1部屋必要です");
  EXPECT_EQ(Current().Status, CompanyStatus::CannotOperate);
  const Step steps[] = {
      {2, "あと1部屋まで設置が可能です", true, CompanyStatus::Closed},
      {3, "もう部屋を増やせません", true, CompanyStatus::Closed},
      {4, "営業するには1部屋多いです", false, CompanyStatus::CannotOperate},
  };
  for (const Step& s : steps) {
    // Each step marks slot 0 on a new floor, so the count rises by one per step.
    SelectOn(s.floor, 0);
    const RoomAdvice advice = ShowRoomAdvice(session);
    EXPECT_EQ(advice.Text, s.text);
    EXPECT_EQ(advice.CanComplete, s.canComplete);
    EXPECT_EQ(Current().Status, s.status);
  }
  SelectOn(4, 0);  // a second click unmarks
  // Unmarking drops the count back to 2, and the advice returns to the at-limit text.
  EXPECT_EQ(Current().Rooms, 2);
  EXPECT_EQ(session.RoomSelection[4][0], 0);
  EXPECT_EQ(ShowRoomAdvice(session).Text, "もう部屋を増やせません");
}

// From the ground floor or the rooftop, starting placement moves to FirstTenantFloor. With no
// rooms marked and the company's default minimum, the advice asks for two rooms and forbids
// completion.
TEST_F(PlacementTest, StartMovesOffGroundFloorAndRooftop) {
  for (std::int16_t from : {std::int16_t{GroundFloor}, std::int16_t{RooftopFloor}}) {
    session.CurrentFloor = from;
    const RoomAdvice advice = StartPlacement(session);
    EXPECT_EQ(session.CurrentFloor, FirstTenantFloor);
    EXPECT_EQ(advice.Text, "営業するにはあと2部屋必要です");
    EXPECT_FALSE(advice.CanComplete);
  }
  Current().MinRooms = 0;  // no real type has it: nothing to choose and completion allowed
  // Zero marked rooms against a zero minimum gives the at-limit advice.
  EXPECT_EQ(StartPlacement(session).Text, "もう部屋を増やせません");
  EXPECT_TRUE(StartPlacement(session).CanComplete);
}

// Room (2, 0) already belongs to a restaurant, so toggling it returns RoomTakenMessage and neither
// marks nor counts it.
TEST_F(PlacementTest, OccupiedRoomIsRefusedAndNothingChanges) {
  state.RoomGrid[2][0] = {CompanyKind::Restaurant, 3};
  session.CurrentFloor = 2;
  EXPECT_EQ(ToggleRoom(session, 0), RoomTakenMessage);
  EXPECT_EQ(Current().Rooms, 0);
  EXPECT_EQ(session.RoomSelection[2][0], 0);
}

// Each out-of-range input is a silent no-op: it returns nullopt rather than a message and changes
// no mark or count.
TEST_F(PlacementTest, OutOfRangeSlotsFloorsAndCompaniesChangeNothing) {
  session.CurrentFloor = 2;
  EXPECT_EQ(ToggleRoom(session, 9), std::nullopt);
  EXPECT_EQ(ToggleRoom(session, -1), std::nullopt);
  session.CurrentFloor = 6;  // above FloorCount
  EXPECT_EQ(ToggleRoom(session, 0), std::nullopt);
  session.CurrentFloor = 2;
  session.CurrentCompany = 26;  // the lobby is never placed
  EXPECT_EQ(ToggleRoom(session, 0), std::nullopt);
  EXPECT_EQ(session.RoomSelection[2][0], 0);
  EXPECT_EQ(state.Building.Companies[1].Rooms, 0);
  // The lobby keeps its single room because entry 26 is never placed.
  EXPECT_EQ(state.Building.Companies[26].Rooms, 1);
}

TEST_F(PlacementTest, TheTwoHundredFiftySixthRoomIsRefused) {
  state.Building.FloorCount = 100;
  state.Building.BuildingLevel = 3;
  int refusals = 0;
  for (std::int16_t floor = 2; floor <= 100; ++floor) {
    session.CurrentFloor = floor;
    if (SelectAllRooms(session)) ++refusals;
  }
  EXPECT_EQ(Current().Rooms, MaxRoomsPerCompany);
  EXPECT_GT(refusals, 0);
  session.CurrentFloor = 100;
  // Floor 100 was never marked because the limit came on floor 30, so marking slot 8 there is
  // refused.
  EXPECT_EQ(ToggleRoom(session, 8), RoomLimitMessage);
  // Unmarking still works at the limit.
  session.CurrentFloor = 2;
  EXPECT_EQ(ToggleRoom(session, 0), std::nullopt);
  EXPECT_EQ(Current().Rooms, MaxRoomsPerCompany - 1);
  // Unmarking one room leaves 254 marked, and the count matches the marks, so no mismatch is
  // reported.
  const PlacementSummary summary = CommitPlacement(session);
  EXPECT_FALSE(summary.CountMismatch);
  EXPECT_EQ(summary.RoomCount, "254");
}

// Floor 3 has slots 1 and 5 taken by a hotel, so select-all marks the other seven. With the mark
// already on floor 2, the count is 8.
TEST_F(PlacementTest, SelectAllSkipsOccupiedAndClearLeavesOtherFloors) {
  state.Building.BuildingLevel = 3;
  state.RoomGrid[3][1] = {CompanyKind::Hotel, 4};
  state.RoomGrid[3][5] = {CompanyKind::Hotel, 4};
  SelectOn(2, 4);
  session.CurrentFloor = 3;
  EXPECT_EQ(SelectAllRooms(session), std::nullopt);
  EXPECT_EQ(Current().Rooms, 8);
  EXPECT_EQ(session.RoomSelection[3][1], 0);
  EXPECT_EQ(session.RoomSelection[3][8], 1);
  // The advice follows the last toggle: 8 rooms of at most 4.
  EXPECT_EQ(ShowRoomAdvice(session).Text, "営業するには4部屋多いです");
  // Clearing touches only the current floor (3), so floor 2's mark and one room remain.
  ClearFloorSelection(session);
  EXPECT_EQ(Current().Rooms, 1);
  EXPECT_EQ(session.RoomSelection[2][4], 1);
}

// Rooms are marked on floor 5 first and floor 3 second, yet commit lists RoomFloors/RoomSlots from
// the lowest floor up.
TEST_F(PlacementTest, CommitListsRoomsFromTheBottomAndSetsExpectation) {
  state.Building.BuildingLevel = 2;
  SelectOn(5, 2);
  SelectOn(3, 1);
  Current().Expectation = 20;
  const PlacementSummary summary = CommitPlacement(session);
  const Company& c = Current();
  EXPECT_EQ(c.RoomFloors[0], 3);
  EXPECT_EQ(c.RoomSlots[0], 1);
  EXPECT_EQ(c.RoomFloors[1], 5);
  EXPECT_EQ(c.RoomSlots[1], 2);
  EXPECT_EQ(c.Expectation, 6);  // 1 × 1 ÷ 2 + 5 = 5.5, to the even 6
  EXPECT_EQ(c.Status, CompanyStatus::Closed);
  // The opening cost is 2 rooms × 100 × 12 months = 2400, and the monthly upkeep is 2 rooms × 100
  // = 200.
  EXPECT_EQ(summary.OpeningCost, MoneyText(2 * 100 * 12));
  EXPECT_EQ(summary.MonthlyUpkeep, MoneyText(200));
  EXPECT_EQ(summary.TypeText, "オフィス");
  EXPECT_EQ(summary.RoomCount, "2");
  EXPECT_EQ(summary.StatusText, "休業中");
  EXPECT_TRUE(summary.CanOpen);
  EXPECT_FALSE(summary.CountMismatch);
  // Commit clears every mark on every floor.
  for (const auto& floor : session.RoomSelection)
    for (auto mark : floor) EXPECT_EQ(mark, 0);
}

TEST_F(PlacementTest, ExpectationRoundsHalvesToEven) {
  // A commit with nothing marked still recomputes the expectation from the company level, rounding
  // halves to the even neighbour.
  session.CurrentCompany = 3;
  state.Building.Companies[3].Level = 1;
  CommitPlacement(session);
  EXPECT_EQ(state.Building.Companies[3].Expectation, 6);  // 6.5 gives 6
  session.CurrentCompany = 5;
  state.Building.Companies[5].Level = 3;
  CommitPlacement(session);
  EXPECT_EQ(state.Building.Companies[5].Expectation, 12);  // 12.5 gives 12
}

// The stored Rooms of 5 and the stale RoomFloors[4] disagree with the two marks. Commit recounts
// from the marks, flags the mismatch and overwrites Rooms with 2.
TEST_F(PlacementTest, MismatchIsReportedAndTheCountFollowsTheMarks) {
  SelectOn(2, 0);
  SelectOn(3, 0);
  Current().Rooms = 5;  // stale count: only two rooms are marked
  Current().RoomFloors[4] = 99;
  const PlacementSummary summary = CommitPlacement(session);
  EXPECT_TRUE(summary.CountMismatch);
  EXPECT_EQ(summary.RoomCount, "2");
  EXPECT_EQ(Current().Rooms, 2);
}

TEST_F(PlacementTest, StatusZeroDisablesOpening) {
  SelectOn(2, 0);  // 1 of at least 2 rooms
  // One room is below the minimum of two, so the status stays CannotOperate and the summary
  // disallows opening.
  EXPECT_FALSE(CommitPlacement(session).CanOpen);
}

TEST_F(PlacementTest, CancelFreesTheEntryAndClearsEveryMark) {
  SelectOn(2, 0);
  SelectOn(4, 0);
  // Cancel resets entry 1 to a default Company and clears all marks. Rooms were only marked, never
  // written to RoomGrid, so the grid stays empty.
  CancelPlacement(session);
  EXPECT_EQ(state.Building.Companies[1], Company{});
  for (const auto& floor : session.RoomSelection)
    for (auto mark : floor) EXPECT_EQ(mark, 0);
  EXPECT_EQ(state.RoomGrid[2][0], RoomCell{});
}

// IsRoomMarked must answer false for any floor or slot outside the selection table, including
// negative floors, 0, the rooftop and beyond, slot -1 and SlotCount.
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
  for (const auto& [floor, slot] : unmarked) EXPECT_FALSE(IsRoomMarked(session, floor, slot)) << floor << "/" << slot;
  CommitPlacement(session);
  // Commit clears the marks, so a room marked before is no longer reported.
  EXPECT_FALSE(IsRoomMarked(session, 2, 0));
}
