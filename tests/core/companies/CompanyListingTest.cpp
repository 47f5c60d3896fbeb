// Guards the company list's rows, scroll range and row-following selection, and the building summary.
#include <gtest/gtest.h>

#include "core/companies/CompanyListing.h"
#include "core/state/MoneyText.h"

using namespace velmora;

namespace {

// Named sets only the name, kind and genre, and every other field keeps Company's defaults. The
// rows below therefore read 0 rooms and 0万円.
Company Named(const std::string& name, CompanyKind kind, std::uint8_t genre = 0) {
  Company c;
  c.Name = name;
  c.Kind = kind;
  c.Genre = genre;
  return c;
}

// Each test starts from a fresh GameState and an empty listing. AddCompanies fills entries 1 to
// count, so an entry number is always one more than its list position.
class ListingTest : public ::testing::Test {
 protected:
  void AddCompanies(int count) {
    for (int i = 1; i <= count; ++i)
      state.Building.Companies[static_cast<std::size_t>(i)] = Named("C" + std::to_string(i), CompanyKind::Office);
  }
  GameState state;
  CompanyListing list;
};

}  // namespace

// Row numbers count list positions, while RowCompany keeps the entry each row shows. Entry 2 has a
// kind but no name, so it is skipped, and row 1 shows entry 3. The lobby in entry 26 is not listed
// either. After Rebuild, the first listed company is the selection.
TEST_F(ListingTest, ListsNamedPlayerCompaniesByPositionNotIndex) {
  state.Building.Companies[1] = Named("A", CompanyKind::Restaurant, 3);
  state.Building.Companies[3] = Named("B", CompanyKind::Hotel, 4);
  state.Building.Companies[4] = Named("C", CompanyKind::Office);
  state.Building.Companies[2].Kind = CompanyKind::Restaurant;  // founded but never named: not listed
  state.Building.Companies[26] = Named("Lobby", CompanyKind::Lobby);
  list.Rebuild(state);

  ASSERT_EQ(list.ListedCount(), 3);
  EXPECT_EQ(list.Row(0), (ListRowTexts{"1", "レストラン", "和風", "0", "0万円"}));
  EXPECT_EQ(list.Row(1).Number, "2");
  EXPECT_EQ(list.Row(1).Genre, "スイート");
  EXPECT_EQ(list.Row(2).Number, "3");
  EXPECT_EQ(list.Row(2).Kind, "オフィス");
  EXPECT_EQ(list.Row(2).Genre, "");  // an office has no genre
  // Rows past the listed companies compare equal to a default ListRowTexts, with every text empty.
  for (int r = 3; r < CompanyListing::VisibleRows; ++r) EXPECT_EQ(list.Row(r), ListRowTexts{});
  EXPECT_EQ(list.RowCompany[1], 3);
  EXPECT_EQ(list.SelectedCompany, 1);
  EXPECT_FALSE(list.ScrollEnabled());
}

// A closed company with no profit shows only its room charges: 0 − 3 × 22 = −66. The expected text
// comes from the same MoneyText, so only the amount is checked here.
TEST_F(ListingTest, ResultColumnIsProfitLessRoomCharges) {
  Company c = Named("A", CompanyKind::Restaurant, 1);
  c.Status = CompanyStatus::Closed;
  c.Rooms = 3;
  c.RoomCost = 22;
  state.Building.Companies[1] = c;
  list.Rebuild(state);
  EXPECT_EQ(list.Row(0).Result, MoneyText(-66));
  EXPECT_EQ(list.Row(0).Rooms, "3");
}

// Row 2 selects entry 3. Rows 5 and 8 lie past the three listed companies and -1 lies before the
// first, so none of them changes the selected row or the selected company.
TEST_F(ListingTest, ClickOnBlankRowKeepsTheSelection) {
  AddCompanies(3);
  list.Rebuild(state);
  list.SelectRow(2);
  EXPECT_EQ(list.SelectedCompany, 3);
  EXPECT_EQ(list.SelectedRow, 2);
  for (std::int16_t blank : {std::int16_t{5}, std::int16_t{-1}, std::int16_t{8}}) {
    list.SelectRow(blank);
    EXPECT_EQ(list.SelectedCompany, 3);
    EXPECT_EQ(list.SelectedRow, 2);
  }
}

// A name alone is enough to be listed here. The maximum is the listed count less the eight visible
// rows, and never below 0: 9 companies give 1 and 25 give 17. Scrolling is enabled only when the
// maximum is above 0.
TEST_F(ListingTest, ScrollRangeFollowsTheNumberOfCompanies) {
  struct Case {
    int companies;
    bool enabled;
    int maximum;
  };
  for (const Case c : {Case{0, false, 0}, Case{8, false, 0}, Case{9, true, 1}, Case{25, true, 17}}) {
    GameState fresh;
    for (int i = 1; i <= c.companies; ++i) fresh.Building.Companies[static_cast<std::size_t>(i)].Name = "x";
    CompanyListing l;
    l.Rebuild(fresh);
    EXPECT_EQ(l.ScrollEnabled(), c.enabled) << c.companies;
    EXPECT_EQ(l.ScrollMaximum(), c.maximum) << c.companies;
  }
}

// Before the scroll, screen row 3 shows entry 4. After ScrollTo(1), rows 0 to 7 show entries 2 to
// 9, so row 3 now holds entry 5, and the selection follows the row rather than the company.
TEST_F(ListingTest, ScrollingKeepsTheHighlightOnTheSameScreenRow) {
  AddCompanies(9);
  list.Rebuild(state);
  list.SelectRow(3);
  ASSERT_EQ(list.SelectedCompany, 4);
  list.ScrollTo(1, state);
  EXPECT_EQ(list.Row(0).Number, "2");
  EXPECT_EQ(list.Row(7).Number, "9");
  EXPECT_EQ(list.SelectedRow, 3);
  EXPECT_EQ(list.SelectedCompany, 5);  // the company that scrolled into the highlighted row
}

// With 10 companies the maximum is 2, so 7 is clamped to 2 and -3 to 0. Rebuild clamps the stored
// FirstRow again: 9 companies bring it from 2 down to 1, and 8 bring it to 0 with scrolling off.
TEST_F(ListingTest, ScrollPositionIsClampedToTheRange) {
  AddCompanies(10);
  list.Rebuild(state);
  list.ScrollTo(7, state);
  EXPECT_EQ(list.FirstRow, 2);
  list.ScrollTo(-3, state);
  EXPECT_EQ(list.FirstRow, 0);

  list.ScrollTo(2, state);
  state.Building.Companies[10].Name.clear();  // one fewer: the maximum drops to 1
  list.Rebuild(state);
  EXPECT_EQ(list.FirstRow, 1);
  EXPECT_EQ(list.Row(7).Number, "9");
  state.Building.Companies[9].Name.clear();
  list.Rebuild(state);
  EXPECT_EQ(list.FirstRow, 0);
  EXPECT_FALSE(list.ScrollEnabled());
}

// When a rebuild empties the selected row, SelectedRow and SelectedCompany keep their values, and
// RowFilled shows which rows hold a company. Clicking the empty row 1 changes nothing, while row 0
// selects the new entry 1.
TEST_F(ListingTest, SelectionOnARowThatEmptiesKeepsTheLastCompany) {
  AddCompanies(3);
  list.Rebuild(state);
  list.SelectRow(2);
  state = GameState{};  // a new game with a single company
  state.Building.Companies[1] = Named("New", CompanyKind::Office);
  list.Rebuild(state);
  EXPECT_EQ(list.SelectedRow, 2);
  EXPECT_EQ(list.SelectedCompany, 3);
  EXPECT_FALSE(list.RowFilled[1]);
  list.SelectRow(1);
  EXPECT_EQ(list.SelectedCompany, 3);
  list.SelectRow(0);
  EXPECT_EQ(list.SelectedCompany, 1);
}

// At level 3, 20 floors give 180 room slots, which is 9 per floor. At level 1, 5 floors give 5,
// which is one per floor.
TEST(BuildingSummary, CountsRoomSlotsOfEveryFloor) {
  GameState state;
  state.Building.BuildingName = "ベルモア";
  state.Building.BuildingLevel = 3;
  state.Building.FloorCount = 20;
  const BuildingSummaryTexts s = BuildingSummary(state);
  EXPECT_EQ(s.Name, "ベルモア");
  EXPECT_EQ(s.Level, "3");
  EXPECT_EQ(s.RoomSlots, "180");
  state.Building.BuildingLevel = 1;
  state.Building.FloorCount = 5;
  EXPECT_EQ(BuildingSummary(state).RoomSlots, "5");
}
