// Guards the confirmation: the proposed name, "待機" placing without paying, "営業" paying twelve months.
#include <gtest/gtest.h>

#include <limits>

#include "SessionFixture.h"
#include "core/building/Placement.h"
#include "core/companies/CompanyConfirmation.h"

using namespace velmora;

namespace {

class ConfirmationTest : public ::testing::Test, protected velmora::testing::SessionFixture<> {
 protected:
  ConfirmationTest() : SessionFixture(12345) {}

  void SetUp() override {
    StartPlacement(session);
    session.CurrentFloor = 2;
    ToggleRoom(session, 0);
    session.CurrentFloor = 4;
    ToggleRoom(session, 0);
    CommitPlacement(session);
  }
};

}  // namespace

TEST_F(ConfirmationTest, ProposedNameIsKindAndEntry) {
  EXPECT_EQ(ProposedCompanyName(session), "オフィス - 1");
  session.CurrentCompany = 3;
  state.Building.Companies[3].Kind = KindRestaurant;
  EXPECT_EQ(ProposedCompanyName(session), "レストラン - 3");
}

TEST_F(ConfirmationTest, WaitingPlacesTheRoomsAndPaysNothing) {
  const Money funds = state.Building.Funds;
  PlaceCompanyClosed(session, "");
  EXPECT_EQ(state.Building.Funds, funds);
  EXPECT_EQ(Current().Name, "");  // an erased name is stored as it is
  EXPECT_EQ(Current().Status, StatusClosed);
  EXPECT_EQ(state.RoomGrid[2][0], (RoomCell{KindOffice, 1}));
  EXPECT_EQ(state.RoomGrid[4][0], (RoomCell{KindOffice, 1}));
  EXPECT_EQ(state.RoomGrid[3][0], RoomCell{});
  EXPECT_GT(observer.Count("companies"), 0);
}

TEST_F(ConfirmationTest, OpeningPaysTwelveMonthsAndOpens) {
  const Money funds = state.Building.Funds;
  OpenCompany(session, "会社");
  EXPECT_EQ(state.Building.Funds, funds - 2 * 100 * 12);
  EXPECT_EQ(Current().Name, "会社");
  EXPECT_EQ(Current().Status, StatusOpen);
  EXPECT_GT(Current().Profit, 0);  // worked out at once, with the bonus
  EXPECT_EQ(state.RoomGrid[4][0], (RoomCell{KindOffice, 1}));
}

TEST_F(ConfirmationTest, HugeOpeningCostDoesNotWrap) {
  Current().RoomCost = std::numeric_limits<Money>::max() / 4;
  state.Building.Funds = 0;
  OpenCompany(session, "高額");
  EXPECT_EQ(state.Building.Funds, -std::numeric_limits<Money>::max());
}

TEST_F(ConfirmationTest, DamagedRoomListIsNotWrittenOutsideTheGrid) {
  Current().RoomFloors[1] = 200;
  PlaceCompanyClosed(session, "X");
  EXPECT_EQ(state.RoomGrid[2][0].Company, 1);
}
