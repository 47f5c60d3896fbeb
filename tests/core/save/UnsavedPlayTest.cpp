// Guards what counts as unsaved play: a week or an action since the mark does, the placement marks and the floor
// on view do not, and nothing does before a mark or after the game is forgotten.
#include <gtest/gtest.h>

#include "SessionFixture.h"
#include "core/save/UnsavedPlay.h"
#include "core/simulation/ClockTick.h"
#include "core/state/GameHistory.h"

using namespace velmora;

namespace {

struct UnsavedPlayTest : ::testing::Test, velmora::testing::SessionFixture<> {
  UnsavedPlay unsaved;
};

TEST_F(UnsavedPlayTest, NothingIsUnsavedBeforeAMark) {
  ClockTick(session);
  EXPECT_FALSE(unsaved.Holds(session));
}

TEST_F(UnsavedPlayTest, AWeekPassedIsUnsavedUntilTheNextMark) {
  unsaved.Mark(session);
  EXPECT_FALSE(unsaved.Holds(session));
  ClockTick(session);
  EXPECT_TRUE(unsaved.Holds(session));
  unsaved.Mark(session);
  EXPECT_FALSE(unsaved.Holds(session));
}

TEST_F(UnsavedPlayTest, AnActionInTheRecordOrOnlyInTheHistoryIsUnsaved) {
  unsaved.Mark(session);
  Entry(1).Name = "改名した会社";
  EXPECT_TRUE(unsaved.Holds(session));

  unsaved.Mark(session);
  RecordAction(session, ActionKind::Consultation, "相談しました", 0);
  EXPECT_TRUE(unsaved.Holds(session));
}

TEST_F(UnsavedPlayTest, ThePlacementMarksAndTheFloorOnViewAreNoPlay) {
  unsaved.Mark(session);
  session.RoomSelection[FirstTenantFloor][0] = SelectedRoom;
  session.CurrentFloor = FirstTenantFloor + OneFloor;
  session.CurrentCompany = FirstPlayerCompany + 1;
  EXPECT_FALSE(unsaved.Holds(session));
}

TEST_F(UnsavedPlayTest, AForgottenGameHoldsNothingToSave) {
  unsaved.Mark(session);
  ClockTick(session);
  unsaved.Forget();
  EXPECT_FALSE(unsaved.Holds(session));
}

}  // namespace
