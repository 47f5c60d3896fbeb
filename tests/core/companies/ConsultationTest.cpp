// Guards what a consultation costs, what it refuses, and when it raises the expectation.
#include <gtest/gtest.h>

#include "RoomCompanyFixture.h"
#include "core/companies/Consultation.h"
#include "core/state/GameSession.h"
#include "core/state/RandomSource.h"

using namespace velmora;

namespace {

class ConsultationTest : public ::testing::Test, protected velmora::testing::RoomCompanyFixture {};

}  // namespace
TEST(ConsultationTexts, CostAndQuestion) {
  Company c;
  c.Rooms = 14;
  EXPECT_EQ(ConsultationCost(c), 1400);
  c.Rooms = 255;
  EXPECT_EQ(ConsultationCost(c), 25500);
  EXPECT_EQ(ConsultationQuestion(1400), "費用1400万円かかりますが良いですか？");
}

TEST_F(ConsultationTest, RooftopAndEmptyRoomAreRefusedWithoutPaying) {
  EXPECT_TRUE(Consult(session, RooftopFloor, 3).has_value());
  EXPECT_TRUE(Consult(session, 2, NoCompany).has_value());
  EXPECT_EQ(state.Building.Funds, 10000);
  EXPECT_EQ(state.Building.Companies[NoCompany].Expectation, 0);
  EXPECT_TRUE(observer.Messages.empty());
  EXPECT_FALSE(ConsultationRefusal(2, 3).has_value());
}

TEST_F(ConsultationTest, TooFewRoomsAlwaysFailsAfterPaying) {
  company().MinRooms = 10;
  company().Rooms = 14;  // 14 < 10 x 1.5
  for (int i = 0; i < 20; ++i) ASSERT_FALSE(Consult(session, 2, 3).has_value());
  EXPECT_EQ(state.Building.Funds, 10000 - 20 * 1400);
  EXPECT_EQ(company().Expectation, 40);
  ASSERT_EQ(observer.Messages.size(), 20u);
  for (const auto& m : observer.Messages) EXPECT_EQ(m, "失敗！期待度上がらず…");
}

TEST_F(ConsultationTest, LobbyCanBeConsultedButAlwaysFails) {
  ASSERT_FALSE(Consult(session, 1, LobbyCompany).has_value());
  EXPECT_EQ(state.Building.Funds, 9900);
  EXPECT_EQ(observer.Messages.back(), "失敗！期待度上がらず…");
}

// The draws of a copy of the generator tell what the consultation must do with the same seed.
TEST_F(ConsultationTest, EnoughRoomsFollowsTheDrawsAndCapsAt100) {
  company().MinRooms = 10;
  company().Rooms = 15;
  int successes = 0;
  for (int i = 0; i < 200; ++i) {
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
  EXPECT_EQ(company().Expectation, 100);
  EXPECT_EQ(state.Building.Funds, 10000 - 200 * 1500);
}
