// The game's one pseudo-random generator, seeded once, and the two ways the game draws from it.
#pragma once

#include <cstdint>
#include <random>

namespace velmora {

// Seeded once and then drawn from; a fixed seed reproduces a game exactly. (Re-seeding from the clock
// before every draw would make every draw within one clock tick the same.)
class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed) : engine_(seed) {}

  // A seed from the time of day mixed with the system's entropy, for a player's game.
  static std::uint64_t SeedFromTimeAndEntropy();

  // A uniform fraction r with 0 <= r < 1, from 53 random bits.
  double NextFraction() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

 private:
  std::mt19937_64 engine_;
};

// r * (max - min) + min rounded half to even, so the two ends are half as likely as the values between.
std::int32_t RandomBetween(RandomSource& random, std::int32_t max, std::int16_t min);

// True when RandomBetween(1000, 0) is at most limit: Chance(2) is true 2.5 times in 1000.
bool Chance(RandomSource& random, int limit);

}  // namespace velmora
