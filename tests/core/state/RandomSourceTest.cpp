// Guards the drawn distributions: the range, the half-likely ends, Chance's rate, and that a seed
// reproduces the draws while separate draws differ.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "core/state/RandomSource.h"
#include "core/state/Rounding.h"

using namespace velmora;

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
  EXPECT_EQ(RoundHalfEven(2.5), 2);
  EXPECT_EQ(RoundHalfEven(3.5), 4);
  EXPECT_EQ(RoundHalfEven(-2.5), -2);
  EXPECT_EQ(RoundHalfEven(-3.5), -4);
  EXPECT_EQ(RoundHalfEven(6.5), 6);
  EXPECT_EQ(RoundHalfEven(5.5), 6);
  EXPECT_EQ(RoundHalfEven(21.999999999999996), 22);
  EXPECT_EQ(RoundHalfEven(1e12), INT32_MAX);
  EXPECT_EQ(RoundHalfEven(-1e12), INT32_MIN);
}

// The rounding adds and takes away 2^52 instead of calling nearbyint; it must give nearbyint's answer (then
// clamped to 32 bits) for every double: halves and their neighbours, the edges of 2^52 and of 32 bits, and
// doubles of every magnitude, sign and bit pattern.
TEST(Rounding, AgreesWithNearbyintEverywhere) {
  const auto clamped = [](double value) {
    const double rounded = std::nearbyint(value);
    if (rounded >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
    if (rounded <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(rounded);
  };
  std::vector<double> values = {0.0,
                                -0.0,
                                0.5,
                                -0.5,
                                1.5,
                                0.49999999999999994,
                                0x1p52,
                                -0x1p52,
                                0x1p52 - 0.5,
                                0x1p51 + 0.5,
                                -0x1p51 - 0.5,
                                0x1p53 + 2,
                                2147483646.5,
                                2147483647.5,
                                -2147483647.5,
                                -2147483648.5,
                                std::numeric_limits<double>::max(),
                                std::numeric_limits<double>::denorm_min(),
                                std::numeric_limits<double>::infinity(),
                                -std::numeric_limits<double>::infinity()};
  for (int whole = -1000; whole <= 1000; ++whole)
    for (double offset : {-0.5, -0.25, 0.0, 0.25, 0.5}) values.push_back(whole + offset);
  for (double value : std::vector<double>(values)) {
    values.push_back(std::nextafter(value, 0.0));
    values.push_back(std::nextafter(value, 1e300));
    values.push_back(std::nextafter(value, -1e300));
  }
  std::mt19937_64 bits(5);
  for (int i = 0; i < 200000; ++i) {
    const std::uint64_t pattern = bits();
    double value = 0;
    std::memcpy(&value, &pattern, sizeof value);
    if (!std::isnan(value)) values.push_back(value);
    values.push_back(std::ldexp(static_cast<double>(pattern >> 11) * 0x1p-53 - 0.5, static_cast<int>(i % 60)));
  }
  for (double value : values) ASSERT_EQ(RoundHalfEven(value), clamped(value)) << std::hexfloat << value;
}

TEST(RandomBetween, StaysInRangeWithHalfLikelyEnds) {
  RandomSource random(1);
  std::array<int, 1001> counts{};
  constexpr int draws = 2'000'000;
  for (int i = 0; i < draws; ++i) {
    const std::int32_t r = RandomBetween(random, 0, 1000);
    ASSERT_GE(r, 0);
    ASSERT_LE(r, 1000);
    ++counts[static_cast<std::size_t>(r)];
  }
  // Inner values are drawn about draws/1000 times, the ends about half of that.
  const double inner = draws / 1000.0;
  EXPECT_NEAR(counts[500], inner, inner * 0.15);
  EXPECT_NEAR(counts[0], inner / 2, inner * 0.15);
  EXPECT_NEAR(counts[1000], inner / 2, inner * 0.15);
}

TEST(RandomBetween, SmallRanges) {
  RandomSource random(2);
  for (int i = 0; i < 10000; ++i) {
    const std::int32_t h = RandomBetween(random, 1, 50);
    ASSERT_GE(h, 1);
    ASSERT_LE(h, 50);
    const std::int32_t p = RandomBetween(random, 10, 80);
    ASSERT_GE(p, 10);
    ASSERT_LE(p, 80);
  }
  EXPECT_EQ(RandomBetween(random, 7, 7), 7);
}

TEST(Chance, LimitTwoIsTrueTwoAndAHalfTimesInAThousand) {
  RandomSource random(3);
  constexpr int draws = 4'000'000;
  int hits = 0;
  for (int i = 0; i < draws; ++i) hits += Chance(random, 2) ? 1 : 0;
  EXPECT_NEAR(hits / static_cast<double>(draws), 0.0025, 0.0002);
}

TEST(Chance, LimitFiveHundredIsAboutEven) {
  RandomSource random(4);
  int hits = 0;
  for (int i = 0; i < 100000; ++i) hits += Chance(random, 500) ? 1 : 0;
  EXPECT_NEAR(hits / 100000.0, 0.5005, 0.01);
}

TEST(RandomSource, ASeedReproducesTheDrawsAndDrawsDiffer) {
  RandomSource a(42);
  RandomSource b(42);
  std::array<std::int32_t, 100> first{};
  for (auto& r : first) {
    r = RandomBetween(a, 0, 1000);
    EXPECT_EQ(r, RandomBetween(b, 0, 1000));
  }
  // Consecutive draws are not all the same (the fault of re-seeding from the clock before each draw).
  int distinct = 0;
  for (std::size_t i = 1; i < first.size(); ++i) distinct += first[i] != first[0] ? 1 : 0;
  EXPECT_GT(distinct, 90);
  EXPECT_NE(RandomSource::SeedFromTimeAndEntropy(), RandomSource::SeedFromTimeAndEntropy());
}

// The new game's events use ChanceDraw instead of Chance; for every limit, and at the edge where the drawn
// bits start to fail it, both must give the same answers from the same stream.
TEST(ChanceDraw, AnswersAsChanceDoes) {
  for (int limit : {-5, -1, 0, 1, 2, 3, 7, 500, 999, 1000, 1001}) {
    RandomSource fast(static_cast<std::uint64_t>(limit + 100));
    RandomSource plain(static_cast<std::uint64_t>(limit + 100));
    const ChanceDraw chance(limit);
    for (int i = 0; i < 200000; ++i) ASSERT_EQ(chance(fast), Chance(plain, limit)) << "limit " << limit;
  }
  // Around every edge where the rounded draw steps from limit to limit + 1, where floating point decides.
  for (int limit : {0, 1, 2, 3, 500, 998, 999}) {
    const ChanceDraw chance(limit);
    const auto edge = static_cast<std::uint64_t>((limit + 0.5) / 1000 * 0x1.0p53);
    for (std::uint64_t k = edge - 2000; k <= edge + 2000; ++k)
      ASSERT_EQ(chance.FromBits(k), RoundHalfEven(static_cast<double>(k) * 0x1.0p-53 * 1000) <= limit)
          << "limit " << limit << ", k " << k;
  }
}
