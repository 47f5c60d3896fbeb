// Seeding the game's generator for a player's game, and the bound of a fixed chance.
#include "core/state/RandomSource.h"

#include <chrono>
#include <numeric>

namespace velmora {

std::uint64_t RandomSource::SeedFromTimeAndEntropy() {
  std::random_device entropy;
  const auto now = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  const std::uint64_t drawn = (static_cast<std::uint64_t>(entropy()) << 32) | entropy();
  return now ^ drawn;
}

ChanceDraw::ChanceDraw(int limit) {
  const auto drawn = [](std::uint64_t k) {
    return RoundHalfEven(static_cast<double>(k) * RandomSource::FractionStep * ChanceScale + 0);
  };
  std::uint64_t low = 0;
  std::uint64_t high = RandomSource::FractionCount;  // no bits reach it: every draw is true
  while (low < high) {
    const std::uint64_t middle = std::midpoint(low, high);
    if (drawn(middle) > limit) {
      high = middle;
    } else {
      low = middle;
      ++low;
    }
  }
  // A negative limit is never reached: the draw is never below 0.
  bound_ = limit < 0 ? 0 : low;
}

}  // namespace velmora
