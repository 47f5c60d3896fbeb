// The tenant business: pricing a company type, storing a new company, and the monthly profit roll.
#include "core/companies/Business.h"

#include <algorithm>

#include "core/state/Balance.h"
#include "core/state/GameSession.h"
#include "core/state/MoneyText.h"
#include "core/state/ProfitRoll.h"
#include "core/state/Rounding.h"

namespace velmora {

namespace {

struct TypeFactors {
  int factor = 0;
  int extraRooms = 0;
};

TypeFactors FactorsOf(std::uint8_t kind, std::uint8_t genre) {
  if (kind == 1) {
    if (genre >= 1 && genre <= 3) return {55, 1};
    if (genre == 4) return {100, 8};
  }
  if (kind == 2) {
    if (genre == 1) return {30, 5};
    if (genre == 2 || genre == 3) return {50, 5};
    if (genre == 4) return {100, 20};
  }
  return {};
}

int PowerOfThree(int exponent) {
  int result = 1;
  for (int i = 0; i < exponent; ++i) result *= 3;
  return result;
}

}  // namespace

Company PreparedCompany(std::uint8_t level, std::uint8_t genre, std::uint8_t kind) {
  const TypeFactors f = FactorsOf(kind, genre);
  const double L = level;
  Money roomCost = 0;
  double minRooms = 0;
  switch (kind) {
    case 1:  // restaurant
      roomCost = RoundHalfEven((L - 0.8) * f.factor * 2);
      minRooms = 2 * L + f.extraRooms;
      break;
    case 2:  // hotel
      roomCost = RoundHalfEven((L - 0.5) * f.factor * 2);
      minRooms = 5 * L + f.extraRooms;
      break;
    case 3:  // office: the genre plays no part
      roomCost = PowerOfThree(level) * 20;
      minRooms = level >= 1 ? PowerOfThree(level - 1) * 3 - 2 : 0;
      break;
    default:
      break;
  }
  // Minimum rooms is an 8-bit value; no reachable type comes near its ends.
  const auto min = static_cast<std::uint8_t>(std::clamp(RoundHalfEven(minRooms), 0, 255));

  Company prepared;
  prepared.MinRooms = min;
  prepared.Kind = static_cast<std::uint8_t>(kind + 1);
  prepared.Genre = genre;
  prepared.Level = level;
  prepared.RoomCost = roomCost;
  return prepared;
}

std::string PriceText(const Company& prepared) {
  return "最低部屋数: " + std::to_string(prepared.MinRooms) + "ヶ所" + "\r" + "最低費用: " +
         MoneyText(OpeningCost(prepared.MinRooms, prepared.RoomCost));
}

bool EntryIsFree(const Company& entry) {
  return entry.Kind == KindNone || (entry.Name.empty() && entry.Rooms == 0);
}

std::optional<std::string> BuyRefusal(const GameState& state) {
  const auto& companies = state.Building.Companies;
  for (int i = FirstPlayerCompany; i <= LastPlayerCompany; ++i)
    if (EntryIsFree(companies[static_cast<std::size_t>(i)])) return std::nullopt;
  return std::string("これ以上会社を作ることはできません（最大25社）");
}

std::optional<std::string> Buy(GameSession& session, const Company& prepared) {
  auto& companies = session.State.Building.Companies;
  for (int i = FirstPlayerCompany; i <= LastPlayerCompany; ++i) {
    auto& entry = companies[static_cast<std::size_t>(i)];
    if (!EntryIsFree(entry)) continue;
    session.CurrentCompany = static_cast<std::int16_t>(i);
    entry = prepared;
    return std::nullopt;
  }
  return BuyRefusal(session.State);  // every entry is taken
}

void Working(GameSession& session, std::int16_t index, Money profits) {
  auto& companies = session.State.Building.Companies;
  int first = index;
  int last = index;
  if (index == 0) {
    first = FirstPlayerCompany;
    last = LastPlayerCompany;
  }
  if (first < 0 || last >= CompanyEntries) return;

  for (int i = first; i <= last; ++i) {
    Company& c = companies[static_cast<std::size_t>(i)];
    if (c.Name.empty()) continue;
    if (c.Status == StatusOpen) {
      c.Profit = RollOpenCompanyProfit(session.Random, c.Rooms, c.RoomCost, c.MinRooms, c.Expectation, profits);
    } else {
      // The cap and the bonus sit inside the room loop; any other company passes through them once.
      c.Profit = 0;
      const double cap = static_cast<double>(c.Rooms) * c.RoomCost * 1.5;
      if (cap < c.Profit) c.Profit = RoundHalfEven(cap);
      c.Profit = SaturatingAdd(c.Profit, profits);
    }
  }
  session.Observer.CompaniesChanged();
}

}  // namespace velmora
