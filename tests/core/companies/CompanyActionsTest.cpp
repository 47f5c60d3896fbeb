// Guards what opening, closing and consulting do to a company and the funds, and what they refuse.
#include <gtest/gtest.h>

#include "SessionFixture.h"
#include "core/companies/Consultation.h"
#include "core/companies/OpenClose.h"
#include "core/state/CatalogNames.h"
#include "core/state/GameSession.h"

using namespace velmora;

namespace {

class CompanyActionsTest : public ::testing::Test, protected velmora::testing::SessionFixture<> {
 protected:
  // The fixture uses seed 7 and an empty record, with funds of 10000. Company 3 is a level-1
  // restaurant with 3 rooms, minimum 2 and expectation 40, starting as CannotOperate. The lobby
  // entry is filled as an open lobby with one room.
  CompanyActionsTest() : SessionFixture(7, velmora::testing::EmptyRecord) {
    state.Building.Funds = 10000;
    Company& c = AddCompany(3, CompanyKind::Restaurant, 1, 3, CompanyStatus::CannotOperate);
    c.MinRooms = 2;
    c.Expectation = 40;
    Company& lobby = state.Building.Companies[LobbyCompany];
    lobby.Name = "Lobby";
    lobby.Kind = CompanyKind::Lobby;
    lobby.Rooms = 1;
    lobby.MinRooms = 1;
    lobby.Status = CompanyStatus::LobbyOpen;
  }
  Company& company() { return state.Building.Companies[3]; }
};

}  // namespace

// Only Open and Closed can be toggled, each with its own question. Every other status, plus
// NoCompany, −1 and CompanyEntries, gets the refusal text.
TEST_F(CompanyActionsTest, QuestionDependsOnStatus) {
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

TEST_F(CompanyActionsTest, ClosingRecomputesProfitWithoutBonus) {
  company().Status = CompanyStatus::Open;
  company().Profit = 500;
  // Closing recomputes the profit with no bonus, which for this company comes to 0, and leaves the
  // funds alone.
  CarryOutOpenClose(session, 3);
  EXPECT_EQ(company().Status, CompanyStatus::Closed);
  EXPECT_EQ(company().Profit, 0);
  EXPECT_EQ(state.Building.Funds, 10000);
  EXPECT_GE(observer.Count("companies"), 1);
}

TEST_F(CompanyActionsTest, OpeningCostsNothingAndKeepsTheProfit) {
  company().Status = CompanyStatus::Closed;
  company().Profit = 0;
  // Opening only flips the status; funds and profit stay the same, and exactly one notice is sent.
  CarryOutOpenClose(session, 3);
  EXPECT_EQ(company().Status, CompanyStatus::Open);
  EXPECT_EQ(company().Profit, 0);
  EXPECT_EQ(state.Building.Funds, 10000);
  EXPECT_EQ(observer.Count("companies"), 1);
}

// The lobby and a CannotOperate company are left unchanged, index 99 is ignored, and none of the
// three sends a notice.
TEST_F(CompanyActionsTest, OtherStatusesAreLeftAlone) {
  CarryOutOpenClose(session, LobbyCompany);
  EXPECT_EQ(state.Building.Companies[LobbyCompany].Status, CompanyStatus::LobbyOpen);
  CarryOutOpenClose(session, 3);  // status 0
  EXPECT_EQ(company().Status, CompanyStatus::CannotOperate);
  CarryOutOpenClose(session, 99);
  EXPECT_EQ(observer.Count("companies"), 0);
}

TEST(ConsultationTexts, CostAndQuestion) {
  Company c;
  c.Rooms = 14;
  // The fee is 100 per room: 14 rooms cost 1400 and 255 rooms cost 25500.
  EXPECT_EQ(ConsultationCost(c), 1400);
  c.Rooms = 255;
  EXPECT_EQ(ConsultationCost(c), 25500);
  EXPECT_EQ(ConsultationQuestion(1400), "費用1400万円かかりますが良いですか？");
}

// The rooftop and NoCompany are refused before any payment and with no message. Floor 2 with
// company 3 passes the refusal check.
TEST_F(CompanyActionsTest, RooftopAndEmptyRoomAreRefusedWithoutPaying) {
  EXPECT_TRUE(Consult(session, RooftopFloor, 3).has_value());
  EXPECT_TRUE(Consult(session, 2, NoCompany).has_value());
  EXPECT_EQ(state.Building.Funds, 10000);
  EXPECT_EQ(state.Building.Companies[NoCompany].Expectation, 0);
  EXPECT_TRUE(observer.Messages.empty());
  EXPECT_FALSE(ConsultationRefusal(2, 3).has_value());
}

// Success needs Rooms of at least MinRooms × 1.5 (15 here). With 14 rooms every consultation still
// charges 1400 and fails. After 20 tries the funds fall to 10000 − 28000 = −18000, so funds may go
// negative.
TEST_F(CompanyActionsTest, TooFewRoomsAlwaysFailsAfterPaying) {
  company().MinRooms = 10;
  company().Rooms = 14;  // 14 < 10 x 1.5
  for (int i = 0; i < 20; ++i) ASSERT_FALSE(Consult(session, 2, 3).has_value());
  EXPECT_EQ(state.Building.Funds, 10000 - 20 * 1400);
  EXPECT_EQ(company().Expectation, 40);
  ASSERT_EQ(observer.Messages.size(), 20u);
  for (const auto& m : observer.Messages) EXPECT_EQ(m, "失敗！期待度上がらず…");
}

TEST_F(CompanyActionsTest, LobbyCanBeConsultedButAlwaysFails) {
  // The lobby's single room costs 100, leaving 9900, and the consultation fails.
  ASSERT_FALSE(Consult(session, 1, LobbyCompany).has_value());
  EXPECT_EQ(state.Building.Funds, 9900);
  EXPECT_EQ(observer.Messages.back(), "失敗！期待度上がらず…");
}

// The draws of a copy of the generator tell what the consultation must do with the same seed.
TEST_F(CompanyActionsTest, EnoughRoomsFollowsTheDrawsAndCapsAt100) {
  // 15 rooms meets 10 × 1.5, so the outcome now follows the draws.
  company().MinRooms = 10;
  company().Rooms = 15;
  int successes = 0;
  for (int i = 0; i < 200; ++i) {
    // Copying the generator before each call reproduces Consult's draws: the Chance test, then a
    // gain of 1..20 only on success.
    RandomSource predicted = random;
    const bool success = Chance(predicted, 500);
    const int gain = success ? RandomBetween(predicted, 1, 20) : 0;
    const int before = company().Expectation;
    ASSERT_FALSE(Consult(session, 2, 3).has_value());
    EXPECT_EQ(company().Expectation, std::min(before + gain, 100));
    EXPECT_EQ(observer.Messages.back(), success ? "成功！期待度アップ！" : "失敗！期待度上がらず…");
    if (success) {
      ++successes;
      EXPECT_GE(gain, 1);
      EXPECT_LE(gain, 20);
    }
  }
  EXPECT_GT(successes, 60);
  EXPECT_LT(successes, 140);
  // Starting from 40, the successes add far more than the 60 needed, so the expectation ends at
  // the cap of 100.
  EXPECT_EQ(company().Expectation, 100);
  // Each of the 200 consultations costs 15 rooms × 100 = 1500, so 300000 in all.
  EXPECT_EQ(state.Building.Funds, 10000 - 200 * 1500);
}
