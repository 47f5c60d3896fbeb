// The month's profit of an open company, rolled room by room.
#pragma once

#include <cstdint>

#include "core/state/Balance.h"
#include "core/state/GameState.h"
#include "core/state/RandomSource.h"
#include "core/state/Rounding.h"

namespace velmora {

// What one room earns in the month for its draw h: Rooms × x + RoomCost − (MinRooms × h) × 0.1, x being
// Expectation × 0.2 in single precision, rounded half to even.
class RoomIncome {
 public:
  RoomIncome(int rooms, Money roomCost, int minRooms, int expectation)
      : base_(rooms * static_cast<double>(static_cast<float>(expectation * CurrentRules().ExpectationWeight)) +
              roomCost),
        minRooms_(minRooms),
        drawWeight_(CurrentRules().RoomDrawWeight) {}
  Money operator()(std::int32_t h) const { return RoundHalfEven(base_ - (minRooms_ * h) * drawWeight_); }

 private:
  double base_;
  int minRooms_;
  double drawWeight_;
};

// The month's profit when every room draws the same h: the least with h = 50, the most with h = 1 (a room's
// income falls as its draw grows, and the capped running sum follows its incomes). Cap and bonus as below.
inline Money ProfitWithEveryRoomDrawing(std::int32_t h, int rooms, Money roomCost, int minRooms, int expectation,
                                        Money bonus) {
  const RoomIncome income(rooms, roomCost, minRooms, expectation);
  const double cap = ProfitCap(rooms, roomCost);
  Money profit = 0;
  for (int room = 0; room < rooms; ++room) {
    profit = SaturatingAdd(profit, income(h));
    if (cap < profit) profit = RoundHalfEven(cap);
    profit = SaturatingAdd(profit, bonus);
  }
  return profit;
}

// Each room draws h from 1 to 50 and earns Rooms × x + RoomCost − (MinRooms × h) × 0.1, x being Expectation × 0.2
// in single precision, rounded half to even (the numbers are Balance.h's). Every room uses the company's room
// count, not its own number. The cap (ProfitCap) and the bonus sit inside the loop: the running sum is capped after
// every room and the bonus is added once per room. Sums stop at the 32-bit limits.
inline Money RollOpenCompanyProfit(RandomSource& random, int rooms, Money roomCost, int minRooms, int expectation,
                                   Money bonus) {
  const RoomIncome income(rooms, roomCost, minRooms, expectation);
  const double cap = ProfitCap(rooms, roomCost);
  // With no bonus and no income below 0 (the least is drawn with h = 50), the profit only grows until it passes
  // the cap, and from then on stays at the cap: an income takes it past the cap again, or leaves it where it is.
  // So once even the least that the rooms left can earn takes the profit past the cap, the profit is the cap
  // whatever they draw (a cap beyond the 32-bit limit rounds to the limit, where the sum stops too). They are
  // not rolled, but the generator still moves on by their draws.
  const int drawLeast = CurrentRules().RoomDrawLeast;
  const int drawMost = CurrentRules().RoomDrawMost;
  const Money least = income(drawMost);
  const bool onlyGrows = bonus == 0 && least >= 0;
  Money profit = 0;
  for (int room = 0; room < rooms; ++room) {
    const int roomsLeft = rooms - room;
    if (onlyGrows && cap < static_cast<double>(profit + std::int64_t{least} * roomsLeft)) {
      random.Skip(static_cast<std::uint64_t>(roomsLeft));
      return RoundHalfEven(cap);
    }
    profit = SaturatingAdd(profit, income(RandomBetween(random, drawLeast, drawMost)));
    if (cap < profit) profit = RoundHalfEven(cap);
    profit = SaturatingAdd(profit, bonus);
  }
  return profit;
}

}  // namespace velmora
