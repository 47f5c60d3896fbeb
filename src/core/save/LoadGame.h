// Resuming a game from a record read from the save file.
#pragma once

#include "core/state/GameHistory.h"
#include "core/state/GameState.h"

namespace velmora {

class GameSession;

// Replaces the record whole with a loaded one that has passed the checks, and the history with the one read
// beside it, puts the record's rule set in force, marks the game running and tells the windows to show it. CurrentFloor
// and CurrentCompany keep their values.
void ResumeLoadedGame(GameSession& session, GameState loaded, GameHistory history = {});

}  // namespace velmora
