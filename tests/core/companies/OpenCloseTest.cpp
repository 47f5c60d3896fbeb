// Guards what opening and closing do to a company and its profit, and which statuses they leave alone.
#include <gtest/gtest.h>

#include "RoomCompanyFixture.h"
#include "core/companies/OpenClose.h"
#include "core/state/CatalogNames.h"
#include "core/state/GameSession.h"

using namespace velmora;

namespace {

// The tests act on company index 3 through company(). They check funds and the observer's per-name
// notification counts, both of which come from the fixture.
class OpenCloseTest : public ::testing::Test, protected velmora::testing::RoomCompanyFixture {};

}  // namespace

// Only Open and Closed can be acted on. CannotOperate, the lobby's LobbyOpen, NoCompany and
// indices outside the table all get the same refusal text. CanOpenOrClose must agree with CanAct
// in every case.
TEST_F(OpenCloseTest, QuestionDependsOnStatus) {
  struct Case {
    CompanyStatus status;
    bool canAct;
    const char* text;
  };
  for (const Case c : {Case{CompanyStatus::Open, true, "休業しますか？休業すると利益がなくなります"},
                       Case{CompanyStatus::Closed, true, "営業しますか？営業すると利益が生まれます"},
                       Case{CompanyStatus::CannotOperate, false, "営業できません"},
                       Case{CompanyStatus::LobbyOpen, false, "営業できません"}}) {
    company().Status = c.status;
    const OpenCloseQuestion q = AskOpenClose(state, 3);
    EXPECT_EQ(q.CanAct, c.canAct) << StatusName(c.status);
    EXPECT_EQ(q.Text, c.text);
    EXPECT_EQ(CanOpenOrClose(state, 3), c.canAct);
  }
  EXPECT_EQ(AskOpenClose(state, NoCompany).Text, "営業できません");
  EXPECT_EQ(AskOpenClose(state, -1).Text, "営業できません");
  EXPECT_EQ(AskOpenClose(state, CompanyEntries).Text, "営業できません");
}

// Closing sets profit to 0 and leaves funds unchanged. The companies view is notified at least
// once.
TEST_F(OpenCloseTest, ClosingRecomputesProfitWithoutBonus) {
  company().Status = CompanyStatus::Open;
  company().Profit = 500;
  CarryOutOpenClose(session, 3);
  EXPECT_EQ(company().Status, CompanyStatus::Closed);
  EXPECT_EQ(company().Profit, 0);
  EXPECT_EQ(state.Building.Funds, 10000);
  EXPECT_GE(observer.Count("companies"), 1);
}

// Opening does not roll a new profit, and it costs nothing. It sends exactly one companies
// notification.
TEST_F(OpenCloseTest, OpeningCostsNothingAndKeepsTheProfit) {
  company().Status = CompanyStatus::Closed;
  company().Profit = 0;
  CarryOutOpenClose(session, 3);
  EXPECT_EQ(company().Status, CompanyStatus::Open);
  EXPECT_EQ(company().Profit, 0);
  EXPECT_EQ(state.Building.Funds, 10000);
  EXPECT_EQ(observer.Count("companies"), 1);
}

// The lobby, a company that cannot operate and the out-of-range index 99 are all left as they
// were. None of them sends any companies notification.
TEST_F(OpenCloseTest, OtherStatusesAreLeftAlone) {
  CarryOutOpenClose(session, LobbyCompany);
  EXPECT_EQ(state.Building.Companies[LobbyCompany].Status, CompanyStatus::LobbyOpen);
  CarryOutOpenClose(session, 3);  // status 0
  EXPECT_EQ(company().Status, CompanyStatus::CannotOperate);
  CarryOutOpenClose(session, 99);
  EXPECT_EQ(observer.Count("companies"), 0);
}
