// The game's one pseudo-random generator, seeded once, and the two ways the game draws from it.
#pragma once

#include <cstdint>
#include <limits>
#include <random>

#include "core/state/Rounding.h"

namespace velmora {

// Seeded once and then drawn from; a fixed seed reproduces a game exactly.
class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed) : engine_(seed) {}

  // A seed from the time of day mixed with the system's entropy, for a player's game.
  static std::uint64_t SeedFromTimeAndEntropy();

  // A double holds 53 significant bits: a fraction drawn from that many bits is exact and uniform.
  static constexpr int FractionBits = 53;
  // 2^-53: the step between two fractions.
  static constexpr double FractionStep = 0x1.0p-53;
  // How many fractions there are: 2^53.
  static constexpr std::uint64_t FractionCount = std::uint64_t{1} << FractionBits;

  // A uniform fraction r with 0 <= r < 1, from 53 random bits.
  double NextFraction() { return static_cast<double>(NextBits()) * FractionStep; }

  // The 53 random bits of the next fraction, as a whole number k: the fraction is k / 2^53.
  std::uint64_t NextBits() { return engine_() >> (std::numeric_limits<std::uint64_t>::digits - FractionBits); }

  // Moves on as count draws would, without working out their values.
  void Skip(std::uint64_t count) { engine_.discard(count); }

 private:
  std::mt19937_64 engine_;
};

// A whole number from least to most: r × (most − least) + least rounded half to even, so the two ends are half
// as likely as the values between.
inline std::int32_t RandomBetween(RandomSource& random, std::int32_t least, std::int32_t most) {
  const double r = random.NextFraction();
  // The span is taken in 64 bits so that no pair of arguments overflows.
  const auto span = static_cast<double>(static_cast<std::int64_t>(most) - least);
  return RoundHalfEven(r * span + least);
}

// A chance of the game is a draw of 0..ChanceScale and a limit: the chance happens when the draw is at most the
// limit.
inline constexpr int ChanceScale = 1000;

// True when RandomBetween(0, ChanceScale) is at most limit: Chance(2) is true 2.5 times in 1000.
inline bool Chance(RandomSource& random, int limit) {
  const std::int32_t r = RandomBetween(random, 0, ChanceScale);
  return r >= 0 && r <= limit;
}

// Chance(random, limit) for one fixed limit, decided by a single comparison of the drawn bits: the rounded
// RandomBetween(0, ChanceScale) only grows with the bits k, so it stays at most limit exactly while k is below the
// least k that rounds above limit. That bound is found once from RandomBetween's own arithmetic.
class ChanceDraw {
 public:
  explicit ChanceDraw(int limit);

  bool operator()(RandomSource& random) const { return FromBits(random.NextBits()); }

  // The answer when the generator gives the 53 bits k.
  bool FromBits(std::uint64_t k) const { return k < bound_; }

 private:
  std::uint64_t bound_ = 0;
};

}  // namespace velmora
