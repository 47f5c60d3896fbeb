// Whether the weekly clock may run at all: a game is running and it has not ended.
#pragma once

namespace velmora {

class GameSession;

// Before the first new game or load nothing runs, and a game that has ended (lost, or its calendar finished,
// also when it was loaded so) has no weeks left; the clock gate starts the weeks only while this holds.
bool ClockMayRun(const GameSession& session);

}  // namespace velmora
