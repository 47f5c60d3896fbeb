// Guards what opening and closing do to a company and its profit, and which statuses they refuse.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "RoomCompanyFixture.h"
#include "core/actions/OpenCloseAction.h"
#include "core/state/CatalogNames.h"
#include "core/state/GameSession.h"

using namespace velmora;

namespace {

// Gives the tests the fixture's session, state, observer and company().
class OpenCloseActionTest : public ::testing::Test, protected velmora::testing::RoomCompanyFixture {};

// Company entry 3 is the one company() returns, so the status set through company() is the one the
// action sees.
constexpr OpenCloseAction Restaurant{3};

}  // namespace

// Only Open and Closed are offered a question, and neither costs anything. CannotOperate and
// LobbyOpen are refused with 営業できません and no question.
TEST_F(OpenCloseActionTest, QuestionOrRefusalDependsOnStatus) {
  struct Case {
    CompanyStatus status;
    const char* question;  // nothing: refused
  };
  for (const Case c : {Case{CompanyStatus::Open, "休業しますか？休業すると利益がなくなります"},
                       Case{CompanyStatus::Closed, "営業しますか？営業すると利益が生まれます"},
                       Case{CompanyStatus::CannotOperate, nullptr}, Case{CompanyStatus::LobbyOpen, nullptr}}) {
    SCOPED_TRACE(StatusName(c.status));
    company().Status = c.status;
    const ActionQuery query = Restaurant.Query(session);
    EXPECT_EQ(query.Cost, 0);
    if (c.question == nullptr) {
      EXPECT_EQ(query.Refusal, "営業できません");
      EXPECT_TRUE(query.Questions.empty());
    } else {
      EXPECT_EQ(query.Refusal, std::nullopt);
      EXPECT_EQ(query.Questions, (std::vector<ActionQuestion>{{c.question, false}}));
    }
  }
  // The empty entry, the lobby and the two indexes just outside the table are refused without
  // reading outside it.
  for (const int entry : {NoCompany, LobbyCompany, -1, CompanyEntries})
    EXPECT_EQ(OpenCloseAction{static_cast<std::int16_t>(entry)}.Query(session).Refusal, "営業できません") << entry;
}

// Closing drops the profit to 0 and costs nothing. The companies view is notified at least once.
TEST_F(OpenCloseActionTest, ClosingRecomputesProfitWithoutBonus) {
  company().Status = CompanyStatus::Open;
  company().Profit = 500;
  EXPECT_EQ(Restaurant.Execute(session), std::nullopt);
  EXPECT_EQ(company().Status, CompanyStatus::Closed);
  EXPECT_EQ(company().Profit, 0);
  EXPECT_EQ(state.Building.Funds, 10000);
  EXPECT_GE(observer.Count("companies"), 1);
}

// Opening sets the status and leaves the profit at 0. The view is notified exactly once.
TEST_F(OpenCloseActionTest, OpeningCostsNothingAndKeepsTheProfit) {
  company().Status = CompanyStatus::Closed;
  company().Profit = 0;
  EXPECT_EQ(Restaurant.Execute(session), std::nullopt);
  EXPECT_EQ(company().Status, CompanyStatus::Open);
  EXPECT_EQ(company().Profit, 0);
  EXPECT_EQ(state.Building.Funds, 10000);
  EXPECT_EQ(observer.Count("companies"), 1);
}

// Each refusal here leaves the whole record equal to the copy, with no notification and no history
// entry.
TEST_F(OpenCloseActionTest, OtherStatusesAreRefusedAndLeftAlone) {
  const GameState before = state;
  EXPECT_EQ(OpenCloseAction{LobbyCompany}.Execute(session), "営業できません");
  EXPECT_EQ(Restaurant.Execute(session), "営業できません");  // status 0
  EXPECT_EQ(OpenCloseAction{99}.Execute(session), "営業できません");
  EXPECT_EQ(state, before);
  EXPECT_EQ(observer.Count("companies"), 0);
  EXPECT_TRUE(session.History.Entries.empty());
}
