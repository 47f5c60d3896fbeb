// The weekly clock tick: one week of play, with the month-end settlement, the profit re-roll and the week's event.
#pragma once

namespace velmora {

class GameSession;

// Advances the game one week. The end of the game is reported through the observer's GameOver: negative
// funds at a fiscal-year end, or the settlement of December of year 100 (the calendar has no year 101).
// A tick on a game that has ended changes nothing.
void ClockTick(GameSession& session);

}  // namespace velmora
