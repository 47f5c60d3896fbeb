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

// The month's profit, room after room, each room drawing its h from draw(): every room earns RoomIncome for its
// draw (with the company's room count, not its own number), the running sum is capped (ProfitCap) after every
// room, and the bonus is added once per room, after the cap. Sums stop at the 32-bit limits.
template <typename Draw>
Money ProfitOfRooms(int rooms, Money roomCost, int minRooms, int expectation, Money bonus, Draw draw) {
  const RoomIncome income(rooms, roomCost, minRooms, expectation);
  const double cap = ProfitCap(rooms, roomCost);
  Money profit = 0;
  for (int room = 0; room < rooms; ++room) {
    profit = SaturatingAdd(profit, income(draw()));
    if (cap < profit) profit = RoundHalfEven(cap);
    profit = SaturatingAdd(profit, bonus);
  }
  return profit;
}

// The month's profit when every room draws the same h: the least with h = 50, the most with h = 1 (a room's
// income falls as its draw grows, and the capped running sum follows its incomes).
inline Money ProfitWithEveryRoomDrawing(std::int32_t h, int rooms, Money roomCost, int minRooms, int expectation,
                                        Money bonus) {
  return ProfitOfRooms(rooms, roomCost, minRooms, expectation, bonus, [h] { return h; });
}

// Whether the month's profit is the cap whatever the rooms draw. With no bonus and no income below 0 (the least
// is drawn with h = 50) the running sum only grows until it passes the cap, and from then on stays at the cap: an
// income takes it past the cap again, or leaves it where it is. So when even the least income in every room adds
// up past the cap, the profit ends at the cap.
inline bool ProfitIsSurelyCapped(int rooms, Money roomCost, int minRooms, int expectation, Money bonus) {
  const Money least = RoomIncome(rooms, roomCost, minRooms, expectation)(CurrentRules().RoomDrawMost);
  return bonus == 0 && least >= 0 && ProfitCap(rooms, roomCost) < static_cast<double>(std::int64_t{least} * rooms);
}

// The month's profit rolled: each room draws h from 1 to 50 (RandomBetween). A company whose profit is surely
// the cap is not rolled, which takes a month end of a full building of top companies from about three times the
// cost of its bare draws to about as much; the generator still moves on by the rooms' draws, so every later draw
// is the one the roll would have left.
inline Money RollOpenCompanyProfit(RandomSource& random, int rooms, Money roomCost, int minRooms, int expectation,
                                   Money bonus) {
  if (ProfitIsSurelyCapped(rooms, roomCost, minRooms, expectation, bonus)) {
    random.Skip(static_cast<std::uint64_t>(rooms));
    return RoundHalfEven(ProfitCap(rooms, roomCost));
  }
  return ProfitOfRooms(rooms, roomCost, minRooms, expectation, bonus, [&random] {
    return RandomBetween(random, CurrentRules().RoomDrawLeast, CurrentRules().RoomDrawMost);
  });
}

}  // namespace velmora
