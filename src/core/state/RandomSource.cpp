// Seeding the game's generator for a player's game, and the bound of a fixed chance.
#include "core/state/RandomSource.h"

#include <algorithm>
#include <chrono>
#include <ranges>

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
  // The bits whose draw is at most limit come first; the bound is the count of them (every one of the 2^53 when
  // every draw is true).
  const auto bits = std::views::iota(std::uint64_t{0}, RandomSource::FractionCount);
  const auto firstAbove = std::ranges::partition_point(bits, [&](std::uint64_t k) { return drawn(k) <= limit; });
  // A negative limit is never reached: the draw is never below 0.
  bound_ = limit < 0 ? 0 : static_cast<std::uint64_t>(std::ranges::distance(bits.begin(), firstAbove));
}

}  // namespace velmora
