// Moving the floor on view: the building window's and the placement window's "↑" and "↓".
#pragma once

namespace velmora {

class GameSession;

// The building window opens on the ground floor.
void ShowGroundFloor(GameSession& session);

// The building window walks floors 1..FloorCount, then the rooftop, and stops at both ends.
void BuildingFloorUp(GameSession& session);
void BuildingFloorDown(GameSession& session);

// The placement window walks the tenant floors 2..FloorCount only and stops at both ends.
void PlacementFloorUp(GameSession& session);
void PlacementFloorDown(GameSession& session);

}  // namespace velmora
