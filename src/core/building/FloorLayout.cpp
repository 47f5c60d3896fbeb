// Where the rooms of a floor sit on the 300 × 300 drawing, which room a label covers, and the floor texts.
#include "core/building/FloorLayout.h"

#include <algorithm>

#include "core/language/Translation.h"

namespace velmora {

namespace {

// Each building level makes the rooms this much smaller.
constexpr int RoomSizeStep = 50;
// A room alone on its floor is centred: the space left is shared by the margins on its two sides.
constexpr int MarginsAcross = 2;
// Floors are written with at least two digits: 05階.
constexpr std::size_t FloorDigits = 2;
// Rooms are numbered for the player from 1.
constexpr int FirstRoomNumber = 1;

}  // namespace

int RoomsOnFloor(int level) {
  if (level < FirstBuildingLevel || level > MaxBuildingLevel) return 0;
  return level * level;
}

RoomPlace RoomPlaceOf(int level, int slot) {
  // 200, 150 and 100 pixels for the levels 1 to 3; the one room of level 1 sits in the middle.
  const int size = FloorAreaSize - RoomSizeStep * (level + 1);
  if (level == FirstBuildingLevel) {
    const int margin = (FloorAreaSize - size) / MarginsAcross;
    return {margin, margin, size};
  }
  RoomPlace place{size * slot, 0, size};
  while (place.X >= FloorAreaSize) {
    place.X -= FloorAreaSize;
    place.Y += size;
  }
  return place;
}

bool IsTenantFloorView(std::int16_t floor) { return floor != GroundFloor && floor != RooftopFloor; }

std::int16_t SlotOfLabel(std::int16_t floor, int level, std::int16_t label) {
  if (!IsTenantFloorView(floor) || label < 0 || label >= RoomLabelCount) return 0;
  const int row = label / RoomLabelsPerRow;
  const int column = label % RoomLabelsPerRow;
  // At level L a floor is L rooms by L rooms, each covering an equal square of the labels.
  if (level <= FirstBuildingLevel || level > MaxBuildingLevel) return 0;
  const int labelsPerRoom = RoomLabelsPerRow / level;
  return static_cast<std::int16_t>((row / labelsPerRoom) * level + column / labelsPerRoom);
}

std::array<std::string, RoomLabelCount> RoomNumberCaptions(std::int16_t floor, int level) {
  std::array<std::string, RoomLabelCount> captions{};
  captions[0] = " " + std::to_string(FirstRoomNumber);
  if (!IsTenantFloorView(floor) || level <= FirstBuildingLevel) return captions;
  for (int slot = 0; slot < RoomsOnFloor(level); ++slot) {
    const RoomPlace place = RoomPlaceOf(level, slot);
    const int label = (place.Y / RoomLabelSize) * RoomLabelsPerRow + place.X / RoomLabelSize;
    captions[static_cast<std::size_t>(label)] = " " + std::to_string(slot + FirstRoomNumber);
  }
  return captions;
}

RoomCell CellAt(const GameState& state, int floor, int slot) {
  if (floor < 0 || floor > MaxFloor || slot < 0 || slot >= SlotCount) return {};
  return state.RoomGrid[static_cast<std::size_t>(floor)][static_cast<std::size_t>(slot)];
}

int TenantRoomCount(const GameState& state) {
  const int floors = std::max(0, std::min<int>(state.Building.FloorCount, MaxFloor) - (FirstTenantFloor - 1));
  return floors * RoomsOnFloor(state.Building.BuildingLevel);
}

int FreeRoomCount(const GameState& state) {
  int free = 0;
  const int rooms = RoomsOnFloor(state.Building.BuildingLevel);
  for (int floor = FirstTenantFloor; floor <= std::min<int>(state.Building.FloorCount, MaxFloor); ++floor)
    for (int slot = 0; slot < rooms; ++slot)
      if (CellAt(state, floor, slot).Kind == CompanyKind::None) ++free;
  return free;
}

int TileColumnOfRoom(const GameState& state, std::int16_t floor, int slot) {
  if (floor == GroundFloor) return TileColumnOfKind(CompanyKind::Lobby);
  if (floor == RooftopFloor) return RooftopTileColumn;
  const CompanyKind kind = CellAt(state, floor, slot).Kind;
  return TileColumnOfKind(kind <= LastCompanyKind ? kind : CompanyKind::None);
}

std::string FloorText(std::int16_t floor) {
  if (floor == RooftopFloor) return Tr("屋上です");
  std::string number = std::to_string(floor);
  if (floor >= 0 && number.size() < FloorDigits) number.insert(0, FloorDigits - number.size(), '0');
  return Tr("{floor}階です", {{"floor", number}});
}

std::int16_t BuildingFloorAbove(std::int16_t floor, int floorCount) {
  if (floor < floorCount) return static_cast<std::int16_t>(floor + OneFloor);
  if (floor == floorCount) return RooftopFloor;
  return floor;
}

std::int16_t BuildingFloorBelow(std::int16_t floor, int floorCount) {
  if (floor == RooftopFloor) return static_cast<std::int16_t>(floorCount);
  if (floor > GroundFloor) return static_cast<std::int16_t>(floor - OneFloor);
  return floor;
}

std::int16_t PlacementStartFloor(std::int16_t floor, int floorCount) {
  if (floor >= FirstTenantFloor && floor <= floorCount && floor <= MaxFloor) return floor;
  return FirstTenantFloor;
}

std::int16_t PlacementFloorAbove(std::int16_t floor, int floorCount) {
  return floor < floorCount ? static_cast<std::int16_t>(floor + OneFloor) : floor;
}

std::int16_t PlacementFloorBelow(std::int16_t floor) {
  return floor > FirstTenantFloor ? static_cast<std::int16_t>(floor - OneFloor) : floor;
}

}  // namespace velmora
