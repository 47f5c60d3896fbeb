// Guards where rooms sit at each level, which slot each label covers, the room numbers and the floor texts.
#include <gtest/gtest.h>

#include <set>

#include "core/building/FloorLayout.h"

using namespace velmora;

// The table fixes each slot's origin and side per level. Level 1 is one 200-unit room offset by
// 50. Level 2 is a 2×2 grid of 150-unit rooms at x = (s % 2) × 150, y = (s / 2) × 150. Level 3 is
// a 3×3 grid of 100-unit rooms at x = (s % 3) × 100, y = (s / 3) × 100; for example, slot 7 sits
// at (100, 200).
TEST(FloorLayout, RoomPlacesByLevel) {
  struct Case {
    int level, slot, x, y, size;
  };
  const Case cases[] = {
      {1, 0, 50, 50, 200},   {2, 0, 0, 0, 150},     {2, 1, 150, 0, 150},   {2, 2, 0, 150, 150},
      {2, 3, 150, 150, 150}, {3, 0, 0, 0, 100},     {3, 2, 200, 0, 100},   {3, 3, 0, 100, 100},
      {3, 5, 200, 100, 100}, {3, 7, 100, 200, 100}, {3, 8, 200, 200, 100},
  };
  for (const Case& c : cases) {
    const RoomPlace p = RoomPlaceOf(c.level, c.slot);
    // Every expectation streams level/slot, so a failing row names itself.
    EXPECT_EQ(p.X, c.x) << c.level << "/" << c.slot;
    EXPECT_EQ(p.Y, c.y) << c.level << "/" << c.slot;
    EXPECT_EQ(p.Size, c.size) << c.level << "/" << c.slot;
  }
  EXPECT_EQ(RoomsOnFloor(1), 1);
  EXPECT_EQ(RoomsOnFloor(3), 9);
  EXPECT_EQ(RoomsOnFloor(0), 0);  // a damaged level draws no rooms rather than reading past the grid
  // Levels above the three known ones give zero rooms, just as level 0 does.
  EXPECT_EQ(RoomsOnFloor(4), 0);
}

// Every label at every level, against the room each label lies in on screen.
TEST(FloorLayout, EveryLabelMapsToTheRoomUnderIt) {
  // Labels form a 6-column grid of 50-unit cells over the 300-unit floor. Label n is centred at
  // ((n % 6) × 50 + 25, (n / 6) × 50 + 25); label 35, for example, is centred at (275, 275).
  for (int level = 1; level <= 3; ++level) {
    for (std::int16_t label = 0; label < RoomLabelCount; ++label) {
      const int cx = (label % 6) * 50 + 25;
      const int cy = (label / 6) * 50 + 25;
      // Starting at slot 0 means a centre that no room covers (level 1's 50-unit border around its
      // 200-unit room) is expected to give slot 0.
      int expected = 0;
      for (int s = 0; s < RoomsOnFloor(level); ++s) {
        const RoomPlace p = RoomPlaceOf(level, s);
        // Bounds are half-open, so a point on a room's right or bottom edge belongs to the next
        // room, not this one.
        if (cx >= p.X && cx < p.X + p.Size && cy >= p.Y && cy < p.Y + p.Size) expected = s;
      }
      EXPECT_EQ(SlotOfLabel(3, level, label), expected) << "level " << level << " label " << label;
      // On the ground floor and the rooftop, every label gives slot 0 whatever the level; floor 3
      // above stands for any tenant floor.
      EXPECT_EQ(SlotOfLabel(GroundFloor, level, label), 0);
      EXPECT_EQ(SlotOfLabel(RooftopFloor, level, label), 0);
    }
  }
  // Label 35's centre (275, 275) lies in level 3's slot 8, which spans 200..300 on both axes.
  EXPECT_EQ(SlotOfLabel(3, 3, 35), 8);
  // At level 2 the same centre lies in slot 3, which spans 150..300 on both axes.
  EXPECT_EQ(SlotOfLabel(3, 2, 35), 3);
  // Label 27 is centred at (175, 225): column 1 (100..200) and row 2 (200..300) of level 3, so
  // slot 7.
  EXPECT_EQ(SlotOfLabel(3, 3, 27), 7);
  EXPECT_EQ(SlotOfLabel(3, 3, 36), 0);  // outside the grid
  // A negative label, like label 36, gets slot 0. So does level 0 on the next line.
  EXPECT_EQ(SlotOfLabel(3, 3, -1), 0);
  EXPECT_EQ(SlotOfLabel(3, 0, 35), 0);
}

TEST(FloorLayout, RoomNumbersByLevel) {
  // Only non-empty captions are kept, so the set records which labels carry a number and which
  // number each carries.
  const auto numbered = [](std::int16_t floor, int level) {
    std::set<std::pair<int, std::string>> shown;
    const auto captions = RoomNumberCaptions(floor, level);
    for (int i = 0; i < RoomLabelCount; ++i)
      if (!captions[static_cast<std::size_t>(i)].empty()) shown.insert({i, captions[static_cast<std::size_t>(i)]});
    return shown;
  };
  using Shown = std::set<std::pair<int, std::string>>;
  EXPECT_EQ(numbered(3, 1), (Shown{{0, " 1"}}));
  // Each number sits on the top-left label of its 150-unit room. Label 3 is at x 150 and label 18
  // is at y 150 (row 3); numbers are padded to two characters.
  EXPECT_EQ(numbered(3, 2), (Shown{{0, " 1"}, {3, " 2"}, {18, " 3"}, {21, " 4"}}));
  // At level 3 the numbers take every other column and row of labels, because each 100-unit room
  // covers two 50-unit cells each way.
  EXPECT_EQ(
      numbered(3, 3),
      (Shown{{0, " 1"}, {2, " 2"}, {4, " 3"}, {12, " 4"}, {14, " 5"}, {16, " 6"}, {24, " 7"}, {26, " 8"}, {28, " 9"}}));
  // The ground floor and rooftop show only room 1, whatever the level.
  EXPECT_EQ(numbered(GroundFloor, 3), (Shown{{0, " 1"}}));
  EXPECT_EQ(numbered(RooftopFloor, 2), (Shown{{0, " 1"}}));
}

TEST(FloorLayout, FloorTexts) {
  // Floor numbers are zero-padded to two digits, three-digit floors keep every digit, and the
  // rooftop has its own text.
  EXPECT_EQ(FloorText(1), "01階です");
  EXPECT_EQ(FloorText(9), "09階です");
  EXPECT_EQ(FloorText(12), "12階です");
  EXPECT_EQ(FloorText(100), "100階です");
  EXPECT_EQ(FloorText(RooftopFloor), "屋上です");
}

TEST(FloorLayout, BuildingWindowWalksGroundFloorToRooftop) {
  std::int16_t floor = GroundFloor;
  // Down from the ground floor stays put. Above the ground floor comes floor 2, so four steps up
  // reach floor 5: ground, 2, 3, 4, 5.
  EXPECT_EQ(BuildingFloorBelow(floor, 5), GroundFloor);
  for (int i = 0; i < 4; ++i) floor = BuildingFloorAbove(floor, 5);
  EXPECT_EQ(floor, 5);
  floor = BuildingFloorAbove(floor, 5);
  // The step above the top floor goes to the rooftop, and the rooftop is the upper stop.
  EXPECT_EQ(floor, RooftopFloor);
  EXPECT_EQ(BuildingFloorAbove(floor, 5), RooftopFloor);
  EXPECT_EQ(BuildingFloorBelow(floor, 5), 5);
  // A construction raised the building to six floors while the rooftop was shown.
  EXPECT_EQ(BuildingFloorBelow(RooftopFloor, 6), 6);
  EXPECT_EQ(BuildingFloorAbove(6, 6), RooftopFloor);
}

TEST(FloorLayout, PlacementWindowStaysOnTenantFloors) {
  // The ground floor, the rooftop and the invalid floor 0 all start placement on floor 2, while a
  // tenant floor such as 4 is kept.
  EXPECT_EQ(PlacementStartFloor(GroundFloor, 5), 2);
  EXPECT_EQ(PlacementStartFloor(RooftopFloor, 5), 2);
  EXPECT_EQ(PlacementStartFloor(0, 5), 2);
  EXPECT_EQ(PlacementStartFloor(4, 5), 4);
  // The placement window is clamped to 2..floor count: floor 2 cannot go lower and floor 5 cannot
  // go higher with five floors.
  EXPECT_EQ(PlacementFloorBelow(2), 2);
  EXPECT_EQ(PlacementFloorBelow(4), 3);
  EXPECT_EQ(PlacementFloorAbove(5, 5), 5);
  EXPECT_EQ(PlacementFloorAbove(4, 5), 5);
}

TEST(FloorLayout, TileOfARoom) {
  GameState state;
  state.RoomGrid[3][1].Kind = CompanyKind::Hotel;
  state.RoomGrid[3][2].Kind = static_cast<CompanyKind>(9);  // no tile for this kind: the empty room is shown
  // The ground floor shows the lobby tile in every slot (slot 4 here), and the rooftop has its own
  // tile column.
  EXPECT_EQ(TileColumnOfRoom(state, GroundFloor, 4), TileColumnOfKind(CompanyKind::Lobby));
  EXPECT_EQ(TileColumnOfRoom(state, RooftopFloor, 0), RooftopTileColumn);
  EXPECT_EQ(TileColumnOfRoom(state, 3, 1), TileColumnOfKind(CompanyKind::Hotel));
  EXPECT_EQ(TileColumnOfRoom(state, 3, 2), TileColumnOfKind(CompanyKind::None));
  // A floor far outside the grid (120) gives the empty-room tile.
  EXPECT_EQ(TileColumnOfRoom(state, 120, 0), TileColumnOfKind(CompanyKind::None));
}
