// The largest building a game can reach, shared by the benches of the tick and of the windows.
#pragma once

#include "core/state/GameState.h"

namespace velmora::bench {

// Level 3, 100 floors, so floors 2..100 hold 99 × 9 = 891 tenant rooms, all taken by 25 open companies (16 of 36
// rooms, 9 of 35), alternately top hotels and offices of level 3; this month's profits are rolled. The record is
// as a game would hold it (the loader would accept it), with an empty calendar so that every run draws the same.
GameState FullBuilding();

}  // namespace velmora::bench
