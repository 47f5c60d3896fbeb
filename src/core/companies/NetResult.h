// A company's result for the month as every company view shows it: its profit less what its rooms cost.
#pragma once

#include <cstdint>

#include "core/state/GameState.h"
#include "core/state/Rounding.h"

namespace velmora {

// Worked out in 64 bits, so a large room cost cannot wrap round; the result stops at the 32-bit limits.
inline Money NetResult(const Company& c) {
  return ClampToInt32(static_cast<std::int64_t>(c.Profit) - static_cast<std::int64_t>(c.Rooms) * c.RoomCost);
}

}  // namespace velmora
