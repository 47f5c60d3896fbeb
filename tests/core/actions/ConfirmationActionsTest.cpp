// Guards the confirmation's two actions: "待機" placing without paying, "営業" paying twelve months and opening,
// and what their queries refuse: a name that cannot be stored, a company that cannot operate, no company at all.
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "PlacedCompanyFixture.h"
#include "core/actions/ConfirmOpeningAction.h"
#include "core/actions/ConfirmStandbyAction.h"
#include "core/companies/CompanyConfirmation.h"
#include "core/state/FiscalYearOutlook.h"
#include "core/state/GameHistory.h"
#include "core/state/TextCodec.h"

using namespace velmora;

namespace {

using ConfirmationActionsTest = velmora::testing::PlacedCompanyFixture;

}  // namespace

TEST_F(ConfirmationActionsTest, WaitingPlacesTheRoomsAndPaysNothing) {
  const Money funds = state.Building.Funds;
  const ActionQuery query = ConfirmStandbyAction{"待機商事"}.Query(session);
  EXPECT_EQ(query.Cost, 0);
  EXPECT_TRUE(query.Questions.empty());
  ASSERT_EQ(ConfirmStandbyAction{"待機商事"}.Execute(session), std::nullopt);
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

TEST_F(ConfirmationActionsTest, OpeningIsPricedAtTwelveMonthsAndAsksBeforeSpendingWithNoAsTheDefault) {
  ActionQuery query = ConfirmOpeningAction{"会社"}.Query(session);
  EXPECT_EQ(query.Cost, 2 * 100 * 12);
  EXPECT_EQ(query.Change.MonthlyResultChange, OpeningChange(session).MonthlyResultChange);
  EXPECT_TRUE(query.Questions.empty());  // 10億円 of funds leave nothing to ask

  state.Building.Funds = 100;
  const auto spending = SpendingQuestion(state, OpeningChange(session));
  ASSERT_TRUE(spending.has_value());
  query = ConfirmOpeningAction{"会社"}.Query(session);
  EXPECT_EQ(query.Questions, (std::vector<ActionQuestion>{{*spending, true}}));
}

TEST_F(ConfirmationActionsTest, OpeningPaysTwelveMonthsAndOpens) {
  const Money funds = state.Building.Funds;
  ASSERT_EQ(ConfirmOpeningAction{"会社"}.Execute(session), std::nullopt);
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

TEST_F(ConfirmationActionsTest, HugeOpeningCostDoesNotWrap) {
  Current().RoomCost = std::numeric_limits<Money>::max() / 4;
  state.Building.Funds = 0;
  ASSERT_EQ(ConfirmOpeningAction{"高額"}.Execute(session), std::nullopt);
  EXPECT_EQ(state.Building.Funds, -std::numeric_limits<Money>::max());
}

TEST_F(ConfirmationActionsTest, DamagedRoomListIsNotWrittenOutsideTheGrid) {
  Current().RoomFloors[1] = 200;
  ASSERT_EQ(ConfirmStandbyAction{"X"}.Execute(session), std::nullopt);
  EXPECT_EQ(state.RoomGrid[2][0].Company, 1);
}

// An empty name made a company that paid for its rooms every month, earned nothing and was never listed; a
// name the save file cannot hold would be lost at the next save. Opening a company whose rooms do not let it
// operate succeeded when the core was called without the window's disabled button; a confirmation with no
// company to confirm did nothing and said nothing.
TEST_F(ConfirmationActionsTest, RefusedNamesCompaniesThatCannotOperateAndNoCompanyChangeNothing) {
  const struct {
    const char* what;
    std::string name;
    CompanyStatus status;
    std::int16_t current;
    std::optional<std::string> openingRefusal;
    std::optional<std::string> standbyRefusal;
  } cases[] = {
      {"empty", "", CompanyStatus::Closed, 1, "会社名が入力されていません", "会社名が入力されていません"},
      {"blanks", "  \u3000", CompanyStatus::Closed, 1, "会社名が入力されていません", "会社名が入力されていません"},
      {"unstorable", "A〜B", CompanyStatus::Closed, 1, StoredTextRefusal("A〜B"), StoredTextRefusal("A〜B")},
      {"too long", std::string(MaxStoredTextBytes + 1, 'a'), CompanyStatus::Closed, 1,
       StoredTextRefusal(std::string(MaxStoredTextBytes + 1, 'a')),
       StoredTextRefusal(std::string(MaxStoredTextBytes + 1, 'a'))},
      {"cannot operate", "会社", CompanyStatus::CannotOperate, 1, "営業できません", std::nullopt},
      {"no company", "会社", CompanyStatus::Closed, NoCompany, "配置する会社がありません", "配置する会社がありません"},
      {"the lobby", "会社", CompanyStatus::Closed, LobbyCompany, "配置する会社がありません",
       "配置する会社がありません"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Entry(1).Status = c.status;
    session.CurrentCompany = c.current;
    const GameState before = state;
    EXPECT_EQ(ConfirmOpeningAction{c.name}.Query(session).Refusal, c.openingRefusal);
    EXPECT_EQ(ConfirmOpeningAction{c.name}.Execute(session), c.openingRefusal);
    EXPECT_EQ(state, before);
    if (c.standbyRefusal) {
      EXPECT_EQ(ConfirmStandbyAction{c.name}.Query(session).Refusal, c.standbyRefusal);
      EXPECT_EQ(ConfirmStandbyAction{c.name}.Execute(session), c.standbyRefusal);
      EXPECT_EQ(state, before);
    }
  }
  EXPECT_TRUE(session.History.Entries.empty());
  // A company that cannot operate may still be placed closed.
  session.CurrentCompany = 1;
  Entry(1).Status = CompanyStatus::CannotOperate;
  EXPECT_EQ(ConfirmStandbyAction{"会社"}.Execute(session), std::nullopt);
  EXPECT_EQ(Entry(1).Status, CompanyStatus::CannotOperate);
}

TEST_F(ConfirmationActionsTest, OpeningAnnouncesTheChangeOfTheCompaniesOnce) {
  const int before = observer.Count("companies");
  ASSERT_EQ(ConfirmOpeningAction{"会社"}.Execute(session), std::nullopt);
  EXPECT_EQ(observer.Count("companies"), before + 1);
}
