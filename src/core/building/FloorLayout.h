// Where the rooms of a floor sit on the 300 × 300 drawing, which room a label covers, and the floor texts.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/state/GameState.h"

namespace velmora {

// The drawing is 300 × 300 pixels, covered by a 6 × 6 grid of 50 × 50 room labels.
inline constexpr int FloorAreaSize = 300;
inline constexpr int RoomLabelCount = 36;
inline constexpr int RoomLabelsPerRow = 6;
inline constexpr int RoomLabelSize = 50;

// Tiles of the sheet: row 0 holds the kinds by column, column 5 the rooftop; row 1 the floor background.
inline constexpr int TileSize = 200;
inline constexpr int RooftopTileColumn = 5;
inline constexpr int BackgroundTileColumn = 1;
inline constexpr int BackgroundTileRow = 1;

struct RoomPlace {
  int X = 0;
  int Y = 0;
  int Size = 0;
};

// Room slots on one floor at a building level: 1, 4 or 9. A level outside 1..3 (only a damaged record
// holds one) has no rooms, so nothing outside the grid is ever read.
int RoomsOnFloor(int level);

// Size and top-left corner of a slot: rooms of 250 - 50 × level pixels laid in rows; the single room of
// level 1 sits in the middle at (50, 50).
RoomPlace RoomPlaceOf(int level, int slot);

// The slot under room label 0..35 at the given floor and level: 0 on the ground floor, the rooftop and at
// level 1; labels out of range give 0 as well.
std::int16_t SlotOfLabel(std::int16_t floor, int level, std::int16_t label);

// The captions of the 36 room labels after a redraw: label 0 always reads " 1"; on tenant floors each
// room's number sits on the label at its top-left corner.
std::array<std::string, RoomLabelCount> RoomNumberCaptions(std::int16_t floor, int level);

// True for the floors whose rooms are drawn one by one (not the ground floor, not the rooftop).
bool IsTenantFloorView(std::int16_t floor);

// The tile sheet has one column for each kind, in the order of the kinds' codes: the empty room first.
constexpr int TileColumnOfKind(CompanyKind kind) { return static_cast<int>(kind); }

// The sheet column of the tile shown for a room: the lobby on the ground floor, the rooftop on the roof,
// otherwise the room's kind. A kind without a tile, or a floor outside the grid, shows the empty room.
int TileColumnOfRoom(const GameState& state, std::int16_t floor, int slot);

// The rooms of the tenant floors 2..FloorCount at the building's level: all of them, and those no company holds.
int TenantRoomCount(const GameState& state);
int FreeRoomCount(const GameState& state);

// The room cell at a floor and slot, or an empty cell when either lies outside the grid.
RoomCell CellAt(const GameState& state, int floor, int slot);

// "01階です" .. "100階です" (at least two digits), "屋上です" for the rooftop.
std::string FloorText(std::int16_t floor);

// The building window's "↑" and "↓": floors 1..FloorCount, then the rooftop; they stop at both ends.
std::int16_t BuildingFloorAbove(std::int16_t floor, int floorCount);
std::int16_t BuildingFloorBelow(std::int16_t floor, int floorCount);

// The placement window moves over the tenant floors 2..FloorCount only and starts on floor 2 when the
// building window shows the ground floor or the rooftop (or no floor yet).
std::int16_t PlacementStartFloor(std::int16_t floor, int floorCount);
std::int16_t PlacementFloorAbove(std::int16_t floor, int floorCount);
std::int16_t PlacementFloorBelow(std::int16_t floor);

}  // namespace velmora
