// Guards the floor buttons: each window walks its own range of floors and stops at both ends.
#include <gtest/gtest.h>

#include <string>

#include "SessionFixture.h"
#include "core/building/FloorNavigation.h"

using namespace velmora;

namespace {

using Move = void (*)(GameSession&);

// Each row sets the floor count and the starting floor, presses one button once and checks the
// floor it lands on. Together the rows cover a normal step and the stop at each end for both the
// building and placement windows.
TEST(FloorNavigation, EachButtonMovesWithinItsWindowsRange) {
  const struct {
    const char* button;
    Move move;
    std::int16_t from;
    int floorCount;
    std::int16_t to;
  } cases[] = {
      {"building up", &BuildingFloorUp, GroundFloor, 5, 2},
      {"building up", &BuildingFloorUp, 5, 5, RooftopFloor},
      {"building up", &BuildingFloorUp, RooftopFloor, 5, RooftopFloor},
      {"building down", &BuildingFloorDown, RooftopFloor, 5, 5},
      {"building down", &BuildingFloorDown, RooftopFloor, 6, 6},  // raised while the rooftop was shown
      {"building down", &BuildingFloorDown, 2, 5, GroundFloor},
      {"building down", &BuildingFloorDown, GroundFloor, 5, GroundFloor},
      {"placement up", &PlacementFloorUp, 4, 5, 5},
      {"placement up", &PlacementFloorUp, 5, 5, 5},
      {"placement down", &PlacementFloorDown, 3, 5, 2},
      {"placement down", &PlacementFloorDown, 2, 5, 2},
  };
  for (const auto& c : cases) {
    // The trace names the button and starting floor, since every row runs under one test name.
    SCOPED_TRACE(std::string(c.button) + " from " + std::to_string(c.from));
    // A fresh fixture for each row keeps a floor or count from one case out of the next.
    velmora::testing::SessionFixture<> game;
    // FloorCount is an 8-bit field, so the int column is narrowed with a cast.
    game.state.Building.FloorCount = static_cast<std::uint8_t>(c.floorCount);
    game.session.CurrentFloor = c.from;
    c.move(game.session);
    EXPECT_EQ(game.session.CurrentFloor, c.to);
  }
}

TEST(FloorNavigation, TheBuildingWindowStartsOnTheGroundFloor) {
  velmora::testing::SessionFixture<> game;
  game.session.CurrentFloor = RooftopFloor;
  // The window goes back to the ground floor from wherever it was, here the rooftop.
  ShowGroundFloor(game.session);
  EXPECT_EQ(game.session.CurrentFloor, GroundFloor);
}

}  // namespace
