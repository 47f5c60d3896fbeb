// Turning real numbers into whole numbers the way the game does everywhere: halves go to the even neighbour.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace velmora {

// 2.5 gives 2, 3.5 gives 4, -2.5 gives -2. Values beyond 32 bits stop at the limits instead of wrapping.
// Adding and taking away 2^52 leaves the nearest whole number with halves to even, since doubles of that size
// are one apart and the game never changes the floating-point rounding mode; from 2^52 on every double is whole
// already.
inline std::int32_t RoundHalfEven(double value) {
  constexpr double WholeFrom = 0x1p52;
  double rounded = value;
  if (std::fabs(value) < WholeFrom) {
    const double shift = std::copysign(WholeFrom, value);
    rounded = (value + shift) - shift;
  }
  if (rounded >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
    return std::numeric_limits<std::int32_t>::max();
  if (rounded <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
    return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(rounded);
}

// Adds or subtracts money without wrapping round 32 bits: the result stops at the limits.
inline std::int32_t SaturatingAdd(std::int32_t a, std::int64_t b) {
  const std::int64_t sum = static_cast<std::int64_t>(a) + b;
  if (sum > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (sum < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(sum);
}

inline std::int32_t ClampToInt32(std::int64_t value) { return SaturatingAdd(0, value); }

// A quotient of whole numbers rounded up, for a positive divisor and a dividend of zero or more: 7 / 2 gives 4.
inline std::int64_t CeilDivide(std::int64_t dividend, std::int64_t divisor) {
  return dividend / divisor + static_cast<std::int64_t>(dividend % divisor != 0);
}

// A share in per cent: 100 is the whole.
inline constexpr int WholePercent = 100;

}  // namespace velmora
