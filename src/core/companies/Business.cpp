// The tenant business: pricing a company type, storing a new company, and the monthly profit roll.
#include "core/companies/Business.h"

#include <algorithm>

#include "core/language/Translation.h"
#include "core/state/Balance.h"
#include "core/state/GameSession.h"
#include "core/state/MoneyText.h"
#include "core/state/ProfitRoll.h"
#include "core/state/Rounding.h"

namespace velmora {

namespace {

// base^exponent; base^0 is 1, the product of no factors.
int Power(int base, int exponent) {
  // The loop runs exponent times from 1, so Power(3, 2) is 1·3·3 = 9, and an exponent of 0 or
  // below leaves the 1.
  constexpr int EmptyProduct = 1;
  int result = EmptyProduct;
  for (int i = 0; i < exponent; ++i) result *= base;
  return result;
}

}  // namespace

// L is a double so the level offset and the genre factor multiply without integer truncation
// before RoundHalfEven takes the result back to a whole amount.
Company PreparedCompany(std::uint8_t level, std::uint8_t genre, CompanyKind kind) {
  const BalanceRules& rules = CurrentRules();
  const double L = level;
  Money roomCost = 0;
  double minRooms = 0;
  switch (kind) {
    case CompanyKind::Restaurant: {
      const GenrePricing pricing = RestaurantPricing(genre);
      roomCost = RoundHalfEven((L - rules.RestaurantLevelOffset) * pricing.Factor * rules.RestaurantPriceMultiplier);
      minRooms = rules.RestaurantMinRoomsPerLevel * L + pricing.ExtraRooms;
      break;
    }
    case CompanyKind::Hotel: {
      const GenrePricing pricing = HotelPricing(genre);
      roomCost = RoundHalfEven((L - rules.HotelLevelOffset) * pricing.Factor * rules.HotelPriceMultiplier);
      minRooms = rules.HotelMinRoomsPerLevel * L + pricing.ExtraRooms;
      break;
    }
    case CompanyKind::Office:  // the genre plays no part
      // Power(g, level - OneLevel) * g equals Power(g, level), so an office's minimum rooms are
      // g^level less the shortfall, while its room cost is g^level units.
      roomCost = Power(rules.OfficeGrowthPerLevel, level) * rules.OfficeRoomCostUnit;
      minRooms = level >= FirstBuildingLevel
                     ? Power(rules.OfficeGrowthPerLevel, level - OneLevel) * rules.OfficeGrowthPerLevel -
                           rules.OfficeMinRoomsShortfall
                     : 0;
      break;
    // None and Lobby keep the cost and minimum at 0, so preparing them gives a company with
    // MinRooms 0 and RoomCost 0.
    case CompanyKind::None:
    case CompanyKind::Lobby: break;
  }
  // Minimum rooms is an 8-bit value; no reachable type comes near its ends.
  const auto min = static_cast<std::uint8_t>(std::clamp(RoundHalfEven(minRooms), 0, MaxRoomsPerCompany));

  // Fields not set here keep Company's defaults, so the name, rooms, status and profit start
  // empty.
  Company prepared;
  prepared.MinRooms = min;
  prepared.Kind = kind;
  prepared.Genre = genre;
  prepared.Level = level;
  prepared.RoomCost = roomCost;
  return prepared;
}

std::string PriceText(const Company& prepared) {
  return Tr("最低部屋数: {rooms}ヶ所\r最低費用: {cost}",
            {{"rooms", std::to_string(prepared.MinRooms)},
             {"cost", MoneyText(OpeningCost(prepared.MinRooms, prepared.RoomCost))}});
}

// A None entry counts as free even when it still carries a name, while any other kind is free only
// with both no name and no rooms.
bool EntryIsFree(const Company& entry) {
  return entry.Kind == CompanyKind::None || (entry.Name.empty() && entry.Rooms == 0);
}

// Entries are scanned upward from FirstPlayerCompany, so the lowest free entry wins, and entries
// outside FirstPlayerCompany..LastPlayerCompany are never offered.
std::optional<int> FirstFreeEntry(const GameState& state) {
  const auto& companies = state.Building.Companies;
  for (int i = FirstPlayerCompany; i <= LastPlayerCompany; ++i)
    if (EntryIsFree(companies[static_cast<std::size_t>(i)])) return i;
  return std::nullopt;
}

std::optional<std::string> NoFreeEntryRefusal(const GameState& state) {
  // The same scan as FirstFreeEntry, so on an unchanged state the two always agree.
  if (FirstFreeEntry(state)) return std::nullopt;
  return Tr("これ以上会社を作ることはできません（最大25社）");
}

std::optional<std::string> StoreFoundedCompany(GameSession& session, const Company& prepared) {
  const auto entry = FirstFreeEntry(session.State);
  if (!entry) return NoFreeEntryRefusal(session.State);
  session.CurrentCompany = static_cast<std::int16_t>(*entry);
  // The whole entry is overwritten by the prepared copy, including whatever an unnamed leftover
  // company held there.
  session.State.Building.Companies[static_cast<std::size_t>(*entry)] = prepared;
  return std::nullopt;
}

void RollMonthlyProfit(GameSession& session, CompanyScope scope, Money bonus) {
  auto& companies = session.State.Building.Companies;
  // The scope is checked as a whole: if either end falls outside the table, no company is rolled
  // and nothing is announced.
  if (scope.First < 0 || scope.Last >= CompanyEntries) return;

  for (int i = scope.First; i <= scope.Last; ++i) {
    Company& company = companies[static_cast<std::size_t>(i)];
    // Unnamed entries, such as a company founded but never placed, keep their old Profit
    // untouched.
    if (company.Name.empty()) continue;
    if (company.Status == CompanyStatus::Open) {
      company.Profit = RollOpenCompanyProfit(session.Random, company.Rooms, company.RoomCost, company.MinRooms,
                                             company.Expectation, bonus);
    } else {
      // The cap and the bonus sit inside the room loop; any other company passes through them once.
      company.Profit = 0;
      const double cap = ProfitCap(company.Rooms, company.RoomCost);
      // Only a negative cap can be below the 0 just set; then that rounded cap becomes the profit
      // before the bonus is added.
      if (cap < company.Profit) company.Profit = RoundHalfEven(cap);
      company.Profit = SaturatingAdd(company.Profit, bonus);
    }
  }
  // Announced after the loop even when the scope is empty (First above Last) or every company in
  // it was skipped.
  session.Observer.CompaniesChanged();
}

}  // namespace velmora
