// What the code of the week's calendar entry does: the five random events and the end of a construction.
#pragma once

#include "core/state/GameState.h"

namespace velmora {

class GameSession;

// Applies one calendar code: one of the five random events, or a construction finished with that many
// floors; None and codes above the last completion do nothing. Each event
// tells the player through the observer's EventMessage, and every change of the funds shows at once.
void ApplyEvent(GameSession& session, EventCode code);

}  // namespace velmora
