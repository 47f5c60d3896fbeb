// Guards the creation window's stepping without wrap-around, its title, and founding with its refusals.
#include <gtest/gtest.h>

#include <optional>

#include "SessionFixture.h"
#include "core/actions/FoundCompanyAction.h"
#include "core/building/FloorLayout.h"
#include "core/companies/CompanyTypeChoice.h"
#include "core/state/GameSession.h"

using namespace velmora;

TEST(CompanyTypeChoice, NothingMovesBeforeAKindIsChosen) {
  CompanyTypeChoice c;
  EXPECT_FALSE(c.KindChosen());
  EXPECT_FALSE(c.LevelUp(3));
  EXPECT_FALSE(c.LevelDown());
  EXPECT_FALSE(c.GenreBack());
  EXPECT_FALSE(c.GenreNext());
  EXPECT_EQ(c.Level, 1);
  EXPECT_EQ(c.Genre, 0);
}

TEST(CompanyTypeChoice, RestaurantGenresStopAtBothEnds) {
  CompanyTypeChoice c;
  c.ChooseKind(CompanyKind::Restaurant);
  EXPECT_FALSE(c.GenreBack());
  std::vector<std::string> titles{c.Title()};
  while (c.GenreNext()) titles.push_back(c.Title());
  EXPECT_EQ(titles, (std::vector<std::string>{" Lv.1 洋風レストラン", " Lv.1 中華レストラン", " Lv.1 和風レストラン",
                                              " Lv.1 高級レストラン"}));
  EXPECT_EQ(c.Genre, 4);
}

TEST(CompanyTypeChoice, AnotherKindStartsAtGenreOneAndKeepsTheLevel) {
  CompanyTypeChoice c;
  c.ChooseKind(CompanyKind::Restaurant);
  ASSERT_TRUE(c.LevelUp(2));
  c.GenreNext();
  c.GenreNext();
  c.ChooseKind(CompanyKind::Hotel);
  EXPECT_EQ(c.Title(), " Lv.2 ビジネスホテル");
  c.ChooseKind(CompanyKind::Office);
  EXPECT_EQ(c.Title(), " Lv.2 オフィス");
  EXPECT_FALSE(c.GenreNext());
  EXPECT_FALSE(c.GenreBack());
}

TEST(CompanyTypeChoice, LevelRunsFromOneToTheBuildingLevel) {
  struct Case {
    std::uint8_t buildingLevel;
    int highest;
  };
  for (const Case k : {Case{1, 1}, Case{2, 2}, Case{3, 3}}) {
    CompanyTypeChoice c;
    c.ChooseKind(CompanyKind::Hotel);
    while (c.LevelUp(k.buildingLevel)) {
    }
    EXPECT_EQ(c.Level, k.highest);
    while (c.LevelDown()) {
    }
    EXPECT_EQ(c.Level, 1);
  }
  CompanyTypeChoice c;
  c.ChooseKind(CompanyKind::Hotel);
  for (int i = 0; i < 3; ++i) c.GenreNext();
  c.LevelUp(3);
  c.LevelUp(3);
  EXPECT_EQ(c.Title(), " Lv.3 スイートホテル");
}

TEST(CompanyTypeChoice, UnknownKindIsIgnored) {
  CompanyTypeChoice c;
  c.ChooseKind(CompanyKind::None);
  c.ChooseKind(CompanyKind::Lobby);
  EXPECT_FALSE(c.KindChosen());
  EXPECT_EQ(GenreCountOf(CompanyKind::Restaurant), 4);
  EXPECT_EQ(GenreCountOf(CompanyKind::Hotel), 4);
  EXPECT_EQ(GenreCountOf(CompanyKind::Office), 1);
}

namespace {

class FoundingTest : public ::testing::Test, protected velmora::testing::SessionFixture<> {
 protected:
  FoundingTest() : SessionFixture(1, velmora::testing::EmptyRecord) {}
};

}  // namespace

TEST_F(FoundingTest, StoresTheChosenTypeInTheLowestFreeEntry) {
  Company& first = state.Building.Companies[1];
  first.Kind = CompanyKind::Office;
  first.Name = "第一商事";  // named in the new-game dialog, before its rooms are placed: taken
  CompanyTypeChoice c;
  c.ChooseKind(CompanyKind::Restaurant);
  ASSERT_FALSE(FoundCompanyAction(c, FoundCompanyAction::Placing::Later).Execute(session).has_value());
  const Company& e = state.Building.Companies[2];
  EXPECT_EQ(e.Kind, CompanyKind::Restaurant);
  EXPECT_EQ(e.Genre, 1);
  EXPECT_EQ(e.Level, 1);
  EXPECT_EQ(e.RoomCost, 22);
  EXPECT_EQ(e.MinRooms, 3);
  EXPECT_TRUE(e.Name.empty());
  EXPECT_EQ(session.CurrentCompany, 2);
  EXPECT_EQ(first.Name, "第一商事");
}

// "会社作成" stores a company with no name and no rooms, which can never be listed, placed or removed: pressed
// often enough, it used every entry for good and no company could be founded again.
TEST_F(FoundingTest, UnnamedCompaniesWithoutRoomsLeaveTheirEntryToTheNextCompany) {
  CompanyTypeChoice c;
  c.ChooseKind(CompanyKind::Hotel);
  for (int press = 0; press < 30; ++press)
    ASSERT_FALSE(FoundCompanyAction(c, FoundCompanyAction::Placing::Later).Execute(session).has_value()) << press;
  EXPECT_EQ(session.CurrentCompany, 1);
  for (int i = 2; i <= LastPlayerCompany; ++i)
    EXPECT_EQ(state.Building.Companies[static_cast<std::size_t>(i)].Kind, CompanyKind::None) << i;
  EXPECT_EQ(
      FoundWithoutPlacingText(session),
      "No.1に会社を作成しました。\r部屋に配置されていないため一覧には出ず、\r次に会社を作成するとこの枠が使われます");

  // An unnamed company that holds rooms (an older game's confirmation stored one) keeps its entry.
  state.Building.Companies[1].Rooms = 2;
  ASSERT_FALSE(FoundCompanyAction(c, FoundCompanyAction::Placing::Later).Execute(session).has_value());
  EXPECT_EQ(session.CurrentCompany, 2);
  EXPECT_EQ(state.Building.Companies[1].Rooms, 2);
}

TEST_F(FoundingTest, RefusesWithoutAKindOrAFreeEntryAndStoresNothing) {
  CompanyTypeChoice c;
  EXPECT_TRUE(FoundCompanyAction(c, FoundCompanyAction::Placing::Later).Execute(session).has_value());
  EXPECT_EQ(state.Building.Companies[1].Kind, CompanyKind::None);

  for (int i = FirstPlayerCompany; i <= LastPlayerCompany; ++i) {
    state.Building.Companies[static_cast<std::size_t>(i)].Kind = CompanyKind::Hotel;
    state.Building.Companies[static_cast<std::size_t>(i)].Name = "ホテル" + std::to_string(i);
  }
  const GameState before = state;
  c.ChooseKind(CompanyKind::Office);
  const auto refusal = FoundCompanyAction(c, FoundCompanyAction::Placing::Later).Execute(session);
  ASSERT_TRUE(refusal.has_value());
  EXPECT_FALSE(refusal->empty());
  EXPECT_EQ(state, before);
  EXPECT_EQ(FoundCompanyRefusal(session, c), refusal);
}

// "会社作成・配置" is refused before anything is stored when the type's minimum rooms are more than the free rooms;
// a type that cannot fit even an empty building of its floors is one the creation window greys out.
TEST_F(FoundingTest, ATypeThatCannotBePlacedIsRefusedBeforeItIsStored) {
  state.Building.BuildingLevel = 1;
  state.Building.FloorCount = 5;                                  // four tenant floors of one room each at level 1
  AddCompany(1, CompanyKind::Office, 1, 1, CompanyStatus::Open);  // takes one of them
  ASSERT_EQ(TenantRoomCount(state), 4);
  ASSERT_EQ(FreeRoomCount(state), 3);

  CompanyTypeChoice restaurant;  // three rooms: fits the three free rooms
  restaurant.ChooseKind(CompanyKind::Restaurant);
  EXPECT_EQ(FoundAndPlaceRefusal(session, restaurant), std::nullopt);
  EXPECT_TRUE(FitsBuilding(state, restaurant.Prepared()));

  CompanyTypeChoice hotel;  // ten rooms at least: never on four floors
  hotel.ChooseKind(CompanyKind::Hotel);
  const GameState before = state;
  EXPECT_EQ(FoundCompanyAction(hotel, FoundCompanyAction::Placing::AtOnce).Execute(session),
            "空き部屋が足りません。この会社には最低10部屋必要ですが、空きは3部屋です");
  EXPECT_EQ(state, before);
  EXPECT_FALSE(FitsBuilding(state, hotel.Prepared()));
  EXPECT_FALSE(KindFitsBuilding(state, CompanyKind::Hotel));
  EXPECT_TRUE(KindFitsBuilding(state, CompanyKind::Restaurant));
  EXPECT_TRUE(KindFitsBuilding(state, CompanyKind::Office));
  // "会社作成" alone still stores it, as it always has.
  EXPECT_EQ(FoundCompanyAction(hotel, FoundCompanyAction::Placing::Later).Execute(session), std::nullopt);

  // Eleven floors hold ten rooms: the hotel fits the building, and founding it to place is allowed once they are
  // free.
  state = before;
  state.Building.FloorCount = 12;
  EXPECT_TRUE(KindFitsBuilding(state, CompanyKind::Hotel));
  EXPECT_EQ(FoundCompanyAction(hotel, FoundCompanyAction::Placing::AtOnce).Execute(session), std::nullopt);
  EXPECT_EQ(session.CurrentCompany, 2);
}
