// The month's profit of an open company, rolled room by room; inline, with the company's values held in locals,
// since it runs once for every tenant room of the building at every month end.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/state/GameState.h"
#include "core/state/RandomSource.h"
#include "core/state/Rounding.h"

namespace velmora {

// RandomBetween(random, 1, 50) without floating point: the result only grows with the drawn bits k, so it is 1
// plus the number of the 49 thresholds (the least k that gives 2, 3, ... 50) that k has reached. The thresholds
// are found once from RandomBetween's own arithmetic, so every k gives exactly what RandomBetween gives.
class RoomDraw {
 public:
  static constexpr std::int32_t Lowest = 1;
  static constexpr std::int32_t Highest = 50;

  RoomDraw() {
    const auto drawn = [](std::uint64_t k) {
      return RoundHalfEven(static_cast<double>(k) * 0x1.0p-53 * (Highest - Lowest) + Lowest);
    };
    least_.front() = 0;
    for (std::int32_t value = Lowest + 1; value <= Highest; ++value) {
      std::uint64_t low = 0;
      std::uint64_t high = std::uint64_t{1} << 53;
      while (low < high) {
        const std::uint64_t middle = low + (high - low) / 2;
        if (drawn(middle) >= value) {
          high = middle;
        } else {
          low = middle + 1;
        }
      }
      least_[Index(value)] = low;
    }
    least_.back() = std::numeric_limits<std::uint64_t>::max();  // no k reaches a value above the highest
  }

  std::int32_t operator()(RandomSource& random) const { return FromBits(random.NextBits()); }

  // The value drawn when the generator gives the 53 bits k.
  std::int32_t FromBits(std::uint64_t k) const {
    // The nearest whole number to k × 49 / 2^53 + 1 by integer arithmetic; rounding in the floating-point
    // arithmetic moves the result by at most one near a threshold, and the two loops settle it.
    auto value = static_cast<std::int32_t>(Lowest + ((k * (Highest - Lowest) + (std::uint64_t{1} << 52)) >> 53));
    while (k >= least_[Index(value + 1)]) ++value;
    while (k < least_[Index(value)]) --value;
    return value;
  }

 private:
  static std::size_t Index(std::int32_t value) { return static_cast<std::size_t>(value - Lowest); }

  // The least k that draws each value Lowest..Highest, then one past the highest.
  std::array<std::uint64_t, Highest - Lowest + 2> least_{};
};

inline const RoomDraw DrawForRoom;

// Each room draws h from 1 to 50 and earns Rooms × x + RoomCost − (MinRooms × h) × 0.1, x being Expectation × 0.2
// in single precision, rounded half to even. Every room uses the company's room count, not its own number.
// The cap Rooms × RoomCost × 1.5 and the bonus sit inside the loop: the running sum is capped after every
// room and the bonus is added once per room. Sums stop at the 32-bit limits. Flattened, so that the generator's
// draw is inlined into both room loops rather than called for every room.
[[gnu::flatten]] inline Money RollOpenCompanyProfit(RandomSource& random, int rooms, Money roomCost, int minRooms, int expectation,
                                   Money bonus) {
  const float x = static_cast<float>(expectation * 0.2);
  const double base = rooms * static_cast<double>(x) + roomCost;
  const auto income = [&](std::int32_t h) { return base - (minRooms * h) * 0.1; };
  // The income falls as h grows. When it stays within 0 .. 2^31 - 1 for every h (any company the game
  // founds), adding and taking away 2^52 rounds it with no further checks.
  const bool plainIncomes = income(RoomDraw::Highest) >= 0 && income(RoomDraw::Lowest) <= 2147483647.0;
  const double cap = static_cast<double>(rooms) * roomCost * 1.5;
  const Money roundedCap = RoundHalfEven(cap);
  // A whole profit exceeds the cap exactly when it exceeds the cap's whole part; the cap lies far inside
  // 64 bits, so the comparison stays in integers.
  const auto capWholePart = static_cast<std::int64_t>(std::floor(cap));
  constexpr std::int64_t least = std::numeric_limits<Money>::min();
  constexpr std::int64_t most = std::numeric_limits<Money>::max();
  std::int64_t profit = 0;
  if (plainIncomes && bonus == 0 && cap < static_cast<double>(most)) {
    // No income is negative and no sum can pass the 32-bit limits before the cap takes it, so the limits need
    // no checks. Once the cap is reached the profit stays at it: adding an income of 0 or more to it goes past
    // the cap's whole part again. The remaining rooms still draw, so the generator moves on by their count.
    for (int room = 1; room <= rooms; ++room) {
      const double earned = income(DrawForRoom(random));
      profit += static_cast<std::int64_t>((earned + 0x1p52) - 0x1p52);
      if (profit > capWholePart) {
        random.Skip(static_cast<std::uint64_t>(rooms - room));
        return roundedCap;
      }
    }
    return static_cast<Money>(profit);
  }
  for (int room = 1; room <= rooms; ++room) {
    const double earned = income(DrawForRoom(random));
    const std::int64_t whole =
        plainIncomes ? static_cast<std::int64_t>((earned + 0x1p52) - 0x1p52) : RoundHalfEven(earned);
    profit = std::clamp(profit + whole, least, most);
    if (profit > capWholePart) profit = roundedCap;
    if (bonus != 0) profit = std::clamp(profit + bonus, least, most);
  }
  return static_cast<Money>(profit);
}

}  // namespace velmora
