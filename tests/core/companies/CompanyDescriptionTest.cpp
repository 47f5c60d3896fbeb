// Guards the description both company views show, and which company a room holds.
#include <gtest/gtest.h>

#include <string>

#include "SessionFixture.h"
#include "core/companies/CompanyDescription.h"

using namespace velmora;

namespace {

// Each status gets a fresh fixture, so no company from one case carries into the next. The caption
// names the action the button would take: a closed company offers 営業, while an open company and
// one that cannot operate both show 休業.
TEST(CompanyDescription, TextsAndTheOpenCloseButtonFollowTheStatus) {
  const struct {
    CompanyStatus status;
    const char* statusText;
    const char* caption;
  } cases[] = {
      {CompanyStatus::CannotOperate, "営業不可", "休業"},
      {CompanyStatus::Closed, "休業中", "営業"},
      {CompanyStatus::Open, "営業中", "休業"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.statusText);
    velmora::testing::SessionFixture<> game;
    Company& e = game.AddCompany(3, CompanyKind::Restaurant, 1, 3, c.status);
    e.Profit = 100;
    e.Expectation = 40;
    // DescribeCompany looks the company up by its index in the state. It returns an optional, so
    // the has_value check comes before any field is read.
    const auto d = DescribeCompany(game.state, 3);
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->Name, "会社3");
    EXPECT_EQ(d->Result, "34万円");  // 100 - 3 × 22
    EXPECT_EQ(d->Rooms, "3");
    EXPECT_EQ(d->Kind, CompanyKind::Restaurant);
    EXPECT_EQ(d->Expectation, 40);
    EXPECT_EQ(d->StatusText, c.statusText);
    EXPECT_EQ(d->OpenCloseCaption, c.caption);
  }
}

// The lobby entry is described even though it is not a player company, and its button reads 休業.
// Both -1 and CompanyEntries, one past the last entry, give no description at all.
TEST(CompanyDescription, TheLobbyAndIndicesOutsideTheTable) {
  velmora::testing::SessionFixture<> game;
  const auto lobby = DescribeCompany(game.state, LobbyCompany);
  ASSERT_TRUE(lobby.has_value());
  EXPECT_EQ(lobby->OpenCloseCaption, "休業");
  EXPECT_FALSE(DescribeCompany(game.state, -1).has_value());
  EXPECT_FALSE(DescribeCompany(game.state, CompanyEntries).has_value());
}

TEST(CompanyDescription, WhichCompanyARoomHolds) {
  velmora::testing::SessionFixture<> game;
  // Grid columns start at zero while room numbers start at one, so column 1 is room 2. Column 2
  // holds company number 99, which is past the table, so CompanyInRoom reports NoCompany for room
  // 3.
  game.state.RoomGrid[3][1] = RoomCell{CompanyKind::Office, 4};
  game.state.RoomGrid[3][2] = RoomCell{CompanyKind::Office, 99};  // a damaged record
  const struct {
    std::int16_t floor;
    std::int16_t room;
    std::int16_t company;
    const char* location;
  } cases[] = {
      {GroundFloor, 1, LobbyCompany, "1階　No.1"},
      {3, 2, 4, "3階　No.2"},
      {3, 3, NoCompany, "3階　No.3"},
      {3, 4, NoCompany, "3階　No.4"},
      {RooftopFloor, 1, NoCompany, "屋上"},
  };
  // The ground floor's room 1 belongs to the lobby, and an empty cell gives NoCompany. The
  // rooftop's location is written without a room number.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.location);
    EXPECT_EQ(CompanyInRoom(game.state, c.floor, c.room), c.company);
    EXPECT_EQ(RoomLocation(c.floor, c.room), c.location);
  }
}

}  // namespace
