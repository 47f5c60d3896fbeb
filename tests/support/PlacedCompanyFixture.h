// A new game whose company 1 has its rooms chosen (room 1 of floors 2 and 4) and waits for the confirmation window.
#pragma once

#include <gtest/gtest.h>

#include "SessionFixture.h"
#include "core/actions/CompletePlacementAction.h"
#include "core/actions/MarkRoomAction.h"
#include "core/building/Placement.h"

namespace velmora::testing {

class PlacedCompanyFixture : public ::testing::Test, protected SessionFixture<> {
 protected:
  PlacedCompanyFixture() : SessionFixture(12345) {}

  void SetUp() override {
    StartPlacement(session);
    session.CurrentFloor = 2;
    ASSERT_FALSE(MarkRoomAction(0).Execute(session));
    session.CurrentFloor = 4;
    ASSERT_FALSE(MarkRoomAction(0).Execute(session));
    ASSERT_FALSE(CompletePlacementAction().Execute(session));
  }
};

}  // namespace velmora::testing
