// Drawing numbers for events, profits and consultations.
#include "core/state/RandomSource.h"

#include <chrono>

#include "core/state/Rounding.h"

namespace velmora {

std::uint64_t RandomSource::SeedFromTimeAndEntropy() {
  std::random_device entropy;
  const auto now = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  const std::uint64_t drawn = (static_cast<std::uint64_t>(entropy()) << 32) | entropy();
  return now ^ drawn;
}

std::int32_t RandomBetween(RandomSource& random, std::int32_t max, std::int16_t min) {
  const double r = random.NextFraction();
  // The span is taken in 64 bits so that no pair of arguments overflows.
  const auto span = static_cast<double>(static_cast<std::int64_t>(max) - min);
  return RoundHalfEven(r * span + min);
}

bool Chance(RandomSource& random, int limit) {
  const std::int32_t r = RandomBetween(random, 1000, 0);
  return r >= 0 && r <= limit;
}

}  // namespace velmora
