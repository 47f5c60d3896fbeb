// Guards the confirmation: the proposed name, the names it refuses, "待機" placing without paying, "営業" paying
// twelve months.
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "SessionFixture.h"
#include "core/actions/CompletePlacementAction.h"
#include "core/actions/MarkRoomAction.h"
#include "core/building/Placement.h"
#include "core/companies/CompanyConfirmation.h"
#include "core/companies/ExpectedResult.h"
#include "core/state/GameHistory.h"
#include "core/state/TextCodec.h"

using namespace velmora;

namespace {

class ConfirmationTest : public ::testing::Test, protected velmora::testing::SessionFixture<> {
 protected:
  ConfirmationTest() : SessionFixture(12345) {}

  void SetUp() override {
    StartPlacement(session);
    session.CurrentFloor = 2;
    MarkRoomAction(0).Execute(session);
    session.CurrentFloor = 4;
    MarkRoomAction(0).Execute(session);
    CompletePlacementAction().Execute(session);
  }
};

}  // namespace

TEST_F(ConfirmationTest, ProposedNameIsTheCompanysOwnElseKindAndEntry) {
  // The first company was named in the new-game dialog: that name is kept, not replaced by "オフィス - 1".
  ASSERT_EQ(Current().Name, "会社");
  EXPECT_EQ(ProposedCompanyName(session), "会社");
  session.CurrentCompany = 3;
  state.Building.Companies[3].Kind = CompanyKind::Restaurant;
  EXPECT_EQ(ProposedCompanyName(session), "レストラン - 3");
}

TEST_F(ConfirmationTest, WaitingPlacesTheRoomsAndPaysNothing) {
  const Money funds = state.Building.Funds;
  ASSERT_EQ(PlaceCompanyClosed(session, "待機商事"), std::nullopt);
  EXPECT_EQ(state.Building.Funds, funds);
  EXPECT_EQ(Current().Name, "待機商事");
  EXPECT_EQ(Current().Status, CompanyStatus::Closed);
  EXPECT_EQ(state.RoomGrid[2][0], (RoomCell{CompanyKind::Office, 1}));
  EXPECT_EQ(state.RoomGrid[4][0], (RoomCell{CompanyKind::Office, 1}));
  EXPECT_EQ(state.RoomGrid[3][0], RoomCell{});
  EXPECT_GT(observer.Count("companies"), 0);
  ASSERT_EQ(session.History.Entries.size(), 1U);
  EXPECT_EQ(HistoryLine(session.History.Entries[0]),
            "1年目 4月 1週  「待機商事」を待機で配置しました（オフィス 2部屋）  0万円  資金 10億0000万円");
}

TEST_F(ConfirmationTest, OpeningPaysTwelveMonthsAndOpens) {
  const Money funds = state.Building.Funds;
  OpenCompany(session, "会社");
  EXPECT_EQ(state.Building.Funds, funds - 2 * 100 * 12);
  EXPECT_EQ(Current().Name, "会社");
  EXPECT_EQ(Current().Status, CompanyStatus::Open);
  EXPECT_GT(Current().Profit, 0);  // worked out at once, with the bonus
  EXPECT_EQ(state.RoomGrid[4][0], (RoomCell{CompanyKind::Office, 1}));
  // The log shows what the opening cost and what was left.
  ASSERT_EQ(session.History.Entries.size(), 1U);
  EXPECT_EQ(HistoryLine(session.History.Entries[0]),
            "1年目 4月 1週  「会社」を開業しました（オフィス 2部屋、開業費）  -2400万円  資金 9億7600万円");
}

TEST_F(ConfirmationTest, OpeningIsCountedForTheOutlookWithItsCostAndItsWorstMonths) {
  const PlannedChange change = OpeningChange(session);
  EXPECT_EQ(change.Spending, 2 * 100 * 12);
  // Two rooms of room cost 100 at the worst draws earn the range's least plus the rooms' charge, already counted.
  const auto range = ExpectedMonthlyResult(Current(), Current().Rooms, Current().Expectation);
  EXPECT_EQ(change.MonthlyResultChange, range.Least + 200);
  EXPECT_EQ(change.TargetFloors, 0);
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

// An empty name made a company that paid for its rooms every month, earned nothing and was never listed; a
// name the save file cannot hold would be lost at the next save.
TEST_F(ConfirmationTest, EmptyNamesAndNamesTheSaveFileCannotHoldAreRefusedAndNothingChanges) {
  using Action = std::optional<std::string> (*)(GameSession&, const std::string&);
  const struct {
    const char* what;
    Action action;
  } actions[] = {{"待機", &PlaceCompanyClosed}, {"営業", &OpenCompany}};
  const struct {
    std::string name;
    std::optional<std::string> refusal;
  } names[] = {{"", "会社名が入力されていません"},
               {"  \u3000", "会社名が入力されていません"},
               {"A〜B", StoredTextRefusal("A〜B")},
               {std::string(MaxStoredTextBytes + 1, 'a'), StoredTextRefusal(std::string(MaxStoredTextBytes + 1, 'a'))}};
  for (const auto& a : actions) {
    for (const auto& n : names) {
      SCOPED_TRACE(std::string(a.what) + " \"" + n.name.substr(0, 8) + "\"");
      ASSERT_TRUE(n.refusal.has_value());
      const GameState before = state;
      EXPECT_EQ(a.action(session, n.name), n.refusal);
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
