// Moving the floor on view: the building window's and the placement window's "↑" and "↓".
#include "core/building/FloorNavigation.h"

#include "core/building/FloorLayout.h"
#include "core/state/GameSession.h"

namespace velmora {

void ShowGroundFloor(GameSession& session) { session.CurrentFloor = GroundFloor; }

// Goes one floor up to FloorCount, then to RooftopFloor; from any floor above FloorCount it stays
// put. With 3 floors, 3 goes to the rooftop.
void BuildingFloorUp(GameSession& session) {
  session.CurrentFloor = BuildingFloorAbove(session.CurrentFloor, session.State.Building.FloorCount);
}

// From the rooftop it drops to FloorCount, then one floor at a time, stopping at GroundFloor.
void BuildingFloorDown(GameSession& session) {
  session.CurrentFloor = BuildingFloorBelow(session.CurrentFloor, session.State.Building.FloorCount);
}

// Stops at FloorCount, never the rooftop.
void PlacementFloorUp(GameSession& session) {
  session.CurrentFloor = PlacementFloorAbove(session.CurrentFloor, session.State.Building.FloorCount);
}

// The lower end is fixed at FirstTenantFloor, so no floor count is needed.
void PlacementFloorDown(GameSession& session) { session.CurrentFloor = PlacementFloorBelow(session.CurrentFloor); }

}  // namespace velmora
