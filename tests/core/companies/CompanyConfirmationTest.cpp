// Guards the confirmation: the proposed name, "待機" placing without paying, "営業" paying twelve months.
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "SessionFixture.h"
#include "core/building/Placement.h"
#include "core/companies/CompanyConfirmation.h"
#include "core/state/TextCodec.h"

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

TEST_F(ConfirmationTest, NamesTheSaveFileCannotHoldAreRefusedAndNothingChanges) {
  using Action = std::optional<std::string> (*)(GameSession&, const std::string&);
  const struct {
    const char* what;
    Action action;
  } actions[] = {{"待機", &PlaceCompanyClosed}, {"営業", &OpenCompany}};
  const std::string names[] = {"A〜B", std::string(MaxStoredTextBytes + 1, 'a')};
  for (const auto& a : actions) {
    for (const std::string& name : names) {
      SCOPED_TRACE(std::string(a.what) + " " + name.substr(0, 8));
      const GameState before = state;
      const auto refusal = a.action(session, name);
      ASSERT_TRUE(refusal.has_value());
      EXPECT_EQ(refusal, StoredTextRefusal(name));
      EXPECT_EQ(state, before);
    }
  }
  EXPECT_EQ(OpenCompany(session, "会社"), std::nullopt);
}

TEST_F(ConfirmationTest, OpeningAnnouncesTheChangeOfTheCompaniesOnce) {
  const int before = observer.Count("companies");
  ASSERT_EQ(OpenCompany(session, "会社"), std::nullopt);
  EXPECT_EQ(observer.Count("companies"), before + 1);
}
