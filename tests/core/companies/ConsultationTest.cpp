// Guards what a consultation costs, what it refuses, and when it raises the expectation.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "RoomCompanyFixture.h"
#include "core/companies/Consultation.h"
#include "core/state/GameHistory.h"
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

TEST_F(ConsultationTest, SaysBeforePayingWhenItCannotHelp) {
  const struct {
    int minRooms, rooms, expectation;
    std::optional<std::string> advice;
  } cases[] = {
      {10, 14, 40, "部屋が15ヶ所以上ないと相談しても期待度は上がりません（今は14ヶ所）"},
      {3, 4, 40, "部屋が5ヶ所以上ないと相談しても期待度は上がりません（今は4ヶ所）"},  // 4.5 rounds up
      {10, 15, 40, std::nullopt},
      {10, 15, 100, "期待度はすでに最高の100です。相談しても上がりません"},
      {1, 1, 30, "部屋が2ヶ所以上ないと相談しても期待度は上がりません（今は1ヶ所）"},  // the lobby's case
  };
  for (const auto& c : cases) {
    Company company;
    company.MinRooms = static_cast<std::uint8_t>(c.minRooms);
    company.Rooms = static_cast<std::uint8_t>(c.rooms);
    company.Expectation = static_cast<std::uint8_t>(c.expectation);
    EXPECT_EQ(ConsultationCannotHelp(company), c.advice) << c.minRooms << " " << c.rooms << " " << c.expectation;
  }
}

TEST_F(ConsultationTest, EachConsultationIsKeptWithItsCostAndResult) {
  company().MinRooms = 2;
  company().Rooms = 3;
  state.Building.Today = {2, 6, 3};
  for (int i = 0; i < 10; ++i) ASSERT_FALSE(Consult(session, 2, 3).has_value());
  ASSERT_EQ(session.History.Entries.size(), 10U);
  Money funds = 10000;
  for (std::size_t i = 0; i < 10; ++i) {
    const HistoryEntry& entry = session.History.Entries[i];
    funds -= 300;
    EXPECT_EQ(entry.Kind, HistoryKind::Action);
    EXPECT_EQ(entry.Date, (GameDate{2, 6, 3}));
    EXPECT_EQ(entry.Moved, -300);
    EXPECT_EQ(entry.Funds, funds);
    const bool success = observer.Messages[i] == "成功！期待度アップ！";
    EXPECT_EQ(entry.Text.find(success ? "」に相談：成功 期待度 " : "」に相談：失敗 期待度 "),
              std::string("「会社3").size())
        << entry.Text;
  }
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
