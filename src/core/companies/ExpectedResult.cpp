// What a company is likely to bring each month.
#include "core/companies/ExpectedResult.h"

#include "core/companies/Business.h"
#include "core/language/Translation.h"
#include "core/state/Balance.h"
#include "core/state/GameSession.h"
#include "core/state/MoneyText.h"
#include "core/state/ProfitRoll.h"
#include "core/state/Rounding.h"

namespace velmora {

namespace {

Money NetOf(Money profit, int rooms, Money roomCost) {
  // The charge is subtracted in 64 bits and then clamped, so a huge charge gives the lowest Money
  // value instead of overflowing.
  return ClampToInt32(static_cast<std::int64_t>(profit) - MonthlyRoomCharge(rooms, roomCost));
}

// Only a positive amount gets a "+"; zero and negative amounts are written as the writer gives
// them.
std::string Signed(Money amount, MoneyWriter write) { return (amount > 0 ? "+" : "") + write(amount); }

}  // namespace

ResultRange ExpectedMonthlyResult(const Company& type, int rooms, int expectation) {
  // Every room is assumed to draw the same value h with no bonus, once at RoomDrawMost and once at
  // RoomDrawLeast, and each profit is taken net of the month's room charge.
  const auto profit = [&](std::int32_t h) {
    return ProfitWithEveryRoomDrawing(h, rooms, type.RoomCost, type.MinRooms, expectation, 0);
  };
  return {NetOf(profit(CurrentRules().RoomDrawMost), rooms, type.RoomCost),
          NetOf(profit(CurrentRules().RoomDrawLeast), rooms, type.RoomCost)};
}

std::optional<ResultRange> ExpectedResultAtMinimumRooms(const GameState& state, const Company& prepared) {
  const auto entry = FirstFreeEntry(state);
  if (!entry) return std::nullopt;
  // The expectation is the one the company would get at the entry it would take, so with no free
  // entry there is no estimate at all.
  return ExpectedMonthlyResult(prepared, prepared.MinRooms, PlacedExpectation(prepared.Level, *entry));
}

std::string ExpectedResultText(const ResultRange& range, MoneyWriter amount) {
  return Tr("予想月収支 {least}〜{most}",
            {{"least", Signed(range.Least, amount)}, {"most", Signed(range.Most, amount)}});
}

std::string NarrowExpectedResultText(const ResultRange& range, MoneyWriter amount) {
  // TRANSLATORS: the expected range under the creation window's picture, 135 pixels wide: break a long text in two
  return TrContext("narrow label", "予想月収支 {least}〜{most}",
                   {{"least", Signed(range.Least, amount)}, {"most", Signed(range.Most, amount)}});
}

std::optional<ResultRange> ExpectedResultOfCurrentCompany(const GameSession& session) {
  const Company* company = session.CurrentPlayerCompany();
  if (company == nullptr) return std::nullopt;
  // The current company's actual rooms and expectation are used, not its minimum, unlike
  // ExpectedResultAtMinimumRooms.
  return ExpectedMonthlyResult(*company, company->Rooms, company->Expectation);
}

}  // namespace velmora
