// Guards the profit roll: it gives the profits of the rule's room loop fed from the generator and leaves the
// generator where that loop leaves it, and the step that does not roll a surely capped profit applies exactly
// where every draw ends at the cap.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/state/BalanceRules.h"
#include "core/state/ProfitRoll.h"

using namespace velmora;

namespace {

struct Figures {
  int rooms;
  Money roomCost;
  int minRooms;
  int expectation;
  Money bonus;
};

// The rule's loop with every room drawing from the generator.
Money RolledRoomByRoom(RandomSource& random, const Figures& c) {
  return ProfitOfRooms(c.rooms, c.roomCost, c.minRooms, c.expectation, c.bonus, [&random] {
    return RandomBetween(random, CurrentRules().RoomDrawLeast, CurrentRules().RoomDrawMost);
  });
}

Money Rolled(RandomSource& random, const Figures& c) {
  return RollOpenCompanyProfit(random, c.rooms, c.roomCost, c.minRooms, c.expectation, c.bonus);
}

bool SurelyCapped(const Figures& c) {
  return ProfitIsSurelyCapped(c.rooms, c.roomCost, c.minRooms, c.expectation, c.bonus);
}

}  // namespace

TEST(ProfitRoll, SameProfitsAndGeneratorStateAsRollingEveryRoom) {
  const Figures companies[] = {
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
  for (const Figures& c : companies) {
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
      RandomSource rolled(seed);
      RandomSource roomByRoom(seed);
      ASSERT_EQ(Rolled(rolled, c), RolledRoomByRoom(roomByRoom, c))
          << c.rooms << " rooms at " << c.roomCost << ", seed " << seed;
      ASSERT_EQ(rolled.NextBits(), roomByRoom.NextBits()) << "the generator moved on by a different count";
    }
  }
}

TEST(ProfitRoll, SurelyCappedExactlyWhereEveryDrawEndsAtTheCap) {
  const struct {
    const char* what;
    Figures figures;
    bool surelyCapped;
  } cases[] = {
      {"a top hotel: 36 rooms earning at least 1045 pass the cap 27000", {36, 500, 35, 100, 0}, true},
      {"a top office", {35, 540, 25, 100, 0}, true},
      {"a small restaurant", {3, 22, 3, 100, 0}, true},
      {"a cap of 4.5, held at 4", {3, 1, 1, 100, 0}, true},
      {"the least incomes stop short of the cap", {36, 500, 35, 50, 0}, false},
      {"a bonus, added after the cap", {36, 500, 35, 100, 1000}, false},
      {"a negative bonus", {36, 500, 35, 100, -1}, false},
      {"an income below 0", {20, -300, 35, 100, 0}, false},
      {"incomes of 0 never pass a cap of 7.5", {1, 5, 1, 0, 0}, false},
      {"no rooms", {0, 60, 1, 50, 0}, false},
  };
  for (const auto& c : cases) {
    const Figures& f = c.figures;
    EXPECT_EQ(SurelyCapped(f), c.surelyCapped) << c.what;
    if (!c.surelyCapped) continue;
    const Money cap = RoundHalfEven(ProfitCap(f.rooms, f.roomCost));
    for (std::int32_t h = CurrentRules().RoomDrawLeast; h <= CurrentRules().RoomDrawMost; ++h)
      EXPECT_EQ(ProfitWithEveryRoomDrawing(h, f.rooms, f.roomCost, f.minRooms, f.expectation, f.bonus), cap)
          << c.what << ", every room drawing " << h;
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
      RandomSource random(seed);
      EXPECT_EQ(RolledRoomByRoom(random, f), cap) << c.what << ", seed " << seed;
    }
  }
}
