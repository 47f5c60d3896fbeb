// The game record as one JSON object whose keys are the record's member names.
#pragma once

#include <string>

#include "core/state/GameState.h"

namespace velmora {

// Room cells and calendar weeks are listed only where they hold something; a company's room lists only
// up to its room count.
std::string DumpGameState(const GameState& state);

}  // namespace velmora
