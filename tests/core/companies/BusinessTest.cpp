// Guards the tenant business: the price of every reachable type, storing a company, moving funds and the monthly
// profit.
#include <gtest/gtest.h>

#include <limits>

#include "SimulationFixture.h"
#include "core/companies/Business.h"
#include "core/state/CatalogNames.h"
#include "core/state/Funds.h"
#include "core/state/MoneyText.h"

using namespace velmora;
using velmora::testing::SimulationFixture;

namespace {

class BusinessTest : public ::testing::Test, public SimulationFixture {
 protected:
};

// Each row gives a kind, the genres that share its prices, and per level the room cost and minimum
// rooms. PriceText must show the minimum rooms and a year's cost at that minimum: cost × minRooms
// × 12.
TEST_F(BusinessTest, PriceOfEveryReachableType) {
  // Costs and minimum rooms for levels 1, 2, 3.
  const struct {
    CompanyKind kind;
    std::vector<std::uint8_t> genres;
    Money cost[3];
    int minRooms[3];
  } rows[] = {
      {CompanyKind::Restaurant, {1, 2, 3}, {22, 132, 242}, {3, 5, 7}},
      {CompanyKind::Restaurant, {4}, {40, 240, 440}, {10, 12, 14}},
      {CompanyKind::Hotel, {1}, {30, 90, 150}, {10, 15, 20}},
      {CompanyKind::Hotel, {2, 3}, {50, 150, 250}, {10, 15, 20}},
      {CompanyKind::Hotel, {4}, {100, 300, 500}, {25, 30, 35}},
      {CompanyKind::Office, {1, 2, 3, 4}, {60, 180, 540}, {1, 7, 25}},  // the genre plays no part for offices
  };
  for (const auto& row : rows) {
    for (std::uint8_t genre : row.genres) {
      for (std::uint8_t level = 1; level <= 3; ++level) {
        const Company p = PreparedCompany(level, genre, row.kind);
        const std::string text = PriceText(p);
        const int i = level - 1;
        SCOPED_TRACE(KindName(row.kind) + " genre " + std::to_string(genre) + " level " + std::to_string(level));
        EXPECT_EQ(p.RoomCost, row.cost[i]);
        EXPECT_EQ(p.MinRooms, row.minRooms[i]);
        EXPECT_EQ(p.Kind, row.kind);
        EXPECT_EQ(p.Genre, genre);
        EXPECT_EQ(p.Level, level);
        EXPECT_EQ(text, "最低部屋数: " + std::to_string(row.minRooms[i]) +
                            "ヶ所\r最低費用: " + MoneyText(row.cost[i] * row.minRooms[i] * 12));
      }
    }
  }
}

TEST_F(BusinessTest, CheapestRestaurantText) {
  // Restaurant genre 1 at level 1: 3 rooms × 22 × 12 = 792.
  EXPECT_EQ(PriceText(PreparedCompany(1, 1, CompanyKind::Restaurant)), "最低部屋数: 3ヶ所\r最低費用: 792万円");
}

// With entry 2 held by a named hotel, the prepared company lands in entry 3, the first free one
// here. It becomes the current company, is stored as prepared and keeps an empty name.
TEST_F(BusinessTest, BuyFillsTheFirstFreeEntry) {
  Entry(2).Kind = CompanyKind::Hotel;
  Entry(2).Name = "ホテル";
  const Company prepared = PreparedCompany(2, 1, CompanyKind::Office);
  ASSERT_FALSE(StoreFoundedCompany(session, prepared).has_value());
  EXPECT_EQ(session.CurrentCompany, 3);
  EXPECT_EQ(Entry(3), prepared);
  EXPECT_EQ(Entry(3).Kind, CompanyKind::Office);
  EXPECT_TRUE(Entry(3).Name.empty());
  EXPECT_EQ(Entry(4).Kind, CompanyKind::None);
}

// An entry is free when it has no kind, or a kind with neither a name nor rooms. A name alone or a
// room alone makes it taken.
TEST_F(BusinessTest, AnEntryIsFreeWithoutACompanyOrWithAnUnnamedCompanyWithoutRooms) {
  const struct {
    CompanyKind kind;
    const char* name;
    std::uint8_t rooms;
    bool free;
  } rows[] = {
      {CompanyKind::None, "", 0, true},
      {CompanyKind::Office, "", 0, true},           // what "会社作成" leaves: never listed, placed or removed
      {CompanyKind::Office, "", 2, false},          // placed without a name by an older confirmation: it holds rooms
      {CompanyKind::Office, "第一商事", 0, false},  // the first company, named before its rooms are placed
      {CompanyKind::Hotel, "駅前ホテル", 3, false},
  };
  for (const auto& row : rows) {
    Company c;
    c.Kind = row.kind;
    c.Name = row.name;
    c.Rooms = row.rooms;
    EXPECT_EQ(EntryIsFree(c), row.free) << KindName(row.kind) << " \"" << row.name << "\" " << int{row.rooms};
  }
}

// Entries 1–25 are the player's. With all of them named, storing returns a non-empty refusal and
// changes neither the state nor the current company.
TEST_F(BusinessTest, BuyRefusesWhenEveryPlayerEntryIsTaken) {
  for (int i = 1; i <= 25; ++i) {
    Entry(i).Kind = CompanyKind::Office;
    Entry(i).Name = "会社" + std::to_string(i);
  }
  session.CurrentCompany = 7;
  const GameState before = state;
  const auto refusal = StoreFoundedCompany(session, PreparedCompany(1, 1, CompanyKind::Restaurant));
  ASSERT_TRUE(refusal.has_value());
  EXPECT_FALSE(refusal->empty());
  EXPECT_EQ(state, before);  // nothing stored, and the lobby in entry 26 untouched
  EXPECT_EQ(session.CurrentCompany, 7);
}

// Paying subtracts and receiving adds, and both clamp to the Money range instead of wrapping. Max
// − 1 + 10 stops at Max, Min + 1 − 10 stops at Min, 0 − Min gives Max, and −1 + Min gives Min.
// Each move, even of 0, sends exactly one "funds" notice.
TEST_F(BusinessTest, FundsMoveAndTheDisplayFollows) {
  constexpr Money Max = std::numeric_limits<Money>::max();
  constexpr Money Min = std::numeric_limits<Money>::min();
  const struct {
    Money funds;
    bool pay;
    Money value;
    Money expected;
  } cases[] = {
      {100, true, 0, 100},       {100, false, 0, 100},     {100, true, 300, -200}, {100, false, 300, 400},
      {Max - 1, false, 10, Max}, {Min + 1, true, 10, Min}, {0, true, Min, Max},    {-1, false, Min, Min},
  };
  for (const auto& c : cases) {
    Building().Funds = c.funds;
    observer.Clear();
    if (c.pay)
      PayMoney(session, c.value);
    else
      ReceiveMoney(session, c.value);
    EXPECT_EQ(Building().Funds, c.expected) << c.funds << (c.pay ? " - " : " + ") << c.value;
    EXPECT_EQ(observer.Calls, std::vector<std::string>{"funds"});
  }
}

TEST_F(BusinessTest, CapAndBonusSitInsideTheRoomLoop) {
  // A level-1 restaurant with 3 open rooms. Its cap is MinRooms × RoomCost × 1.5 = 99.
  Company& company = AddCompany(1, CompanyKind::Restaurant, 1, 3, CompanyStatus::Open);
  company.MinRooms = 3;
  company.Expectation = 100;
  RollMonthlyProfit(session, CompanyScope::Only(1), 0);
  EXPECT_EQ(Entry(1).Profit, 99);  // the cap 3 × 22 × 1.5
  RollMonthlyProfit(session, CompanyScope::Only(1), 1000);
  // Each room's income is added, the sum is capped at 99, and then the bonus is added. The next
  // room's cap removes the earlier bonus, so only the last one survives: 99 + 1000 = 1099.
  EXPECT_EQ(Entry(1).Profit, 1099);  // capped before each addition of the bonus
}

TEST_F(BusinessTest, OpenCompanyGetsTheBonusOncePerRoom) {
  // Income per room 200 - h × 0.1 × 0 = 200; the cap 4 × 200 × 1.5 = 1200 is above the running sum.
  Company& company = AddCompany(1, CompanyKind::Restaurant, 1, 4, CompanyStatus::Open);
  company.RoomCost = 200;
  company.MinRooms = 0;
  company.Expectation = 0;
  RollMonthlyProfit(session, CompanyScope::Only(1), 10);
  // Four rooms of 200 plus four bonuses of 10 give 840, below the 1200 cap.
  EXPECT_EQ(Entry(1).Profit, 4 * (4 * 0 + 200) + 4 * 10);
}

TEST_F(BusinessTest, IncomeVariesWithTheDrawPerRoom) {
  // One room: 100 - 10 × h × 0.1 for h in 1..50.
  Company& company = AddCompany(1, CompanyKind::Restaurant, 1, 1, CompanyStatus::Open);
  company.RoomCost = 100;
  company.MinRooms = 10;
  company.Expectation = 0;
  // Over 200 draws the single room's income must stay between 50 (h = 50) and 99 (h = 1).
  for (int i = 0; i < 200; ++i) {
    RollMonthlyProfit(session, CompanyScope::Only(1), 0);
    EXPECT_GE(Entry(1).Profit, 50);
    EXPECT_LE(Entry(1).Profit, 99);
  }
}

// Companies that are not open skip the room loop but pass once through the cap and bonus. An open
// company with no rooms never runs the loop, so it gets neither. The 777 set before each roll is
// always replaced, never added to.
TEST_F(BusinessTest, CompaniesThatAreNotOpen) {
  const struct {
    CompanyStatus status;
    std::uint8_t rooms;
    Money bonus;
    Money expected;
  } cases[] = {
      {CompanyStatus::Closed, 10, 1000, 1000},  // passes once through the cap and the bonus
      {CompanyStatus::Closed, 10, 0, 0},
      {CompanyStatus::CannotOperate, 0, 100, 100},
      {CompanyStatus::Open, 0, 1000, 0},  // open without rooms: no room, no bonus
  };
  for (const auto& c : cases) {
    // AddCompany rebuilds entry 1 for each row, so rows do not share figures.
    Company& company = AddCompany(1, CompanyKind::Restaurant, 1, c.rooms, CompanyStatus::Open);
    company.RoomCost = 30;
    company.MinRooms = 2;
    company.Expectation = 50;
    company.Status = c.status;
    company.Profit = 777;
    RollMonthlyProfit(session, CompanyScope::Only(1), c.bonus);
    EXPECT_EQ(company.Profit, c.expected) << StatusName(c.status) << " " << c.bonus;
  }
}

// The all-player scope recomputes named entries only. Unnamed entry 3 keeps its 55 and the lobby
// at 26 is left equal to its copy. One "companies" notice covers the whole scope.
TEST_F(BusinessTest, AllPlayerCompaniesSkipUnnamedEntriesAndTheLobby) {
  Company& company = AddCompany(2, CompanyKind::Restaurant, 1, 1, CompanyStatus::Open);
  company.RoomCost = 100;
  company.MinRooms = 0;
  company.Expectation = 0;
  Entry(3).Kind = CompanyKind::Hotel;  // bought but not yet named
  Entry(3).Profit = 55;
  Entry(26).Profit = 5000;
  const Company lobby = Entry(26);
  RollMonthlyProfit(session, CompanyScope::AllPlayerCompanies(), 0);
  EXPECT_EQ(Entry(1).Profit, 0);
  EXPECT_EQ(Entry(2).Profit, 100);
  EXPECT_EQ(Entry(3).Profit, 55);
  EXPECT_EQ(Entry(26), lobby);
  EXPECT_EQ(observer.Calls, std::vector<std::string>{"companies"});
}

// 255 rooms each earning Max, plus a Max bonus, must saturate at Money's maximum.
TEST_F(BusinessTest, ProfitStopsAtThe32BitLimit) {
  constexpr Money Max = std::numeric_limits<Money>::max();
  Company& company = AddCompany(1, CompanyKind::Restaurant, 1, 255, CompanyStatus::Open);
  company.RoomCost = Max;
  company.MinRooms = 0;
  company.Expectation = 100;
  RollMonthlyProfit(session, CompanyScope::Only(1), Max);
  EXPECT_EQ(Entry(1).Profit, Max);
}

}  // namespace
