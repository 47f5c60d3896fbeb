// Guards the profit roll, which stops rolling once the cap is certain, against the roll as the rule states it:
// the same profits for ordinary and extreme companies, and the generator left in the same state.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/state/ProfitRoll.h"

using namespace velmora;

namespace {

// The roll as the rule states it, one floating-point step after another.
Money PlainProfit(RandomSource& random, int rooms, Money roomCost, int minRooms, int expectation, Money bonus) {
  const double cap = static_cast<double>(rooms) * roomCost * 1.5;
  Money profit = 0;
  for (int j = 1; j <= rooms; ++j) {
    const float x = static_cast<float>(expectation * 0.2);
    const std::int32_t h = RandomBetween(random, 1, 50);
    const double income = rooms * static_cast<double>(x) + roomCost - (minRooms * h) * 0.1;
    profit = SaturatingAdd(profit, RoundHalfEven(income));
    if (cap < profit) profit = RoundHalfEven(cap);
    profit = SaturatingAdd(profit, bonus);
  }
  return profit;
}

}  // namespace

TEST(ProfitRoll, SameProfitsAndGeneratorStateAsThePlainRoll) {
  const struct {
    int rooms;
    Money roomCost;
    int minRooms;
    int expectation;
    Money bonus;
  } companies[] = {
      {3, 22, 3, 100, 0},
      {3, 22, 3, 100, 1000},
      {36, 500, 35, 100, 0},
      {35, 540, 25, 37, 0},
      {1, 60, 1, 0, 0},
      {0, 60, 1, 50, 1000},
      {255, 540, 255, 100, 0},
      {255, 1, 255, 0, 0},
      {20, -300, 35, 100, 0},
      {255, 2147483647, 1, 100, 0},
      {255, -2147483647, 1, 100, 0},
      {10, 100, 7, 13, -2147483647},
      {255, 2000000000, 255, 100, 2147483647},
      // Caps with a half: 4.5 rounds to 4, 7.5 to 8; an income that can be 0.
      {3, 1, 1, 100, 0},
      {5, 1, 1, 100, 0},
      {1, 5, 1, 0, 0},
      {7, 3, 2, 60, 0},
      {200, 5000, 1, 100, 0},
      // The cap certain only after some rooms; a cap of 4.5 held at 4 while a room may still earn 0.
      {36, 500, 35, 50, 0},
      {3, 1, 1, 6, 0},
  };
  for (const auto& c : companies) {
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
      RandomSource rolled(seed);
      RandomSource plain(seed);
      ASSERT_EQ(RollOpenCompanyProfit(rolled, c.rooms, c.roomCost, c.minRooms, c.expectation, c.bonus),
                PlainProfit(plain, c.rooms, c.roomCost, c.minRooms, c.expectation, c.bonus))
          << c.rooms << " rooms at " << c.roomCost << ", seed " << seed;
      ASSERT_EQ(rolled.NextBits(), plain.NextBits()) << "the generator moved on by a different count";
    }
  }
}
