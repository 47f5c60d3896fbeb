// The rules every game record keeps, checked before a loaded record replaces the running game.
#pragma once

#include <optional>
#include <string>

#include "core/state/GameState.h"

namespace velmora {

// The first broken rule, as a message for the player, or nothing when the record is sound: every index
// the game reads from the record stays inside its array, the codes are known, and the room cells and the
// companies' room lists agree with each other.
std::optional<std::string> FindInvariantBreach(const GameState& state);

}  // namespace velmora
