// Whether the weekly clock may run at all: a game is running and it has not ended.
#include "core/simulation/ClockMayRun.h"

#include "core/simulation/ClockTick.h"
#include "core/state/GameSession.h"

namespace velmora {

bool ClockMayRun(const GameSession& session) { return session.GameRunning && !GameHasEnded(session.State); }

}  // namespace velmora
