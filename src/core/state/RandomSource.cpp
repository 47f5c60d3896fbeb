// Seeding the game's generator for a player's game.
#include "core/state/RandomSource.h"

#include <chrono>

namespace velmora {

std::uint64_t RandomSource::SeedFromTimeAndEntropy() {
  std::random_device entropy;
  const auto now = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  const std::uint64_t drawn = (static_cast<std::uint64_t>(entropy()) << 32) | entropy();
  return now ^ drawn;
}

}  // namespace velmora
