// The weekly clock tick: one week of play, with the month-end settlement, the profit re-roll and the week's event.
#pragma once

#include <optional>

#include "core/simulation/MonthlySettlement.h"

namespace velmora {

class GameSession;

// Advances the game one week. The end of the game is reported through the observer's GameOver: negative
// funds at a fiscal-year end, or the settlement of December of year 100 (the calendar has no year 101).
// A tick on a game that has ended changes nothing.
void ClockTick(GameSession& session);

// The same tick, also giving the figures of the month it settled (nothing on a tick inside a month).
std::optional<MonthSettlement> ClockTickSettling(GameSession& session);

// A game has ended when its date is past year 100, or when a lost fiscal-year end left the tick
// standing at the month end (week 5).
bool GameHasEnded(const GameState& state);

}  // namespace velmora
