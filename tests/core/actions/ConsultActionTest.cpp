// Guards the consultation of a room's company: what its query refuses, prices and asks, and what its execution
// pays and, with luck, raises.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "RoomCompanyFixture.h"
#include "core/actions/ConsultAction.h"
#include "core/companies/Consultation.h"
#include "core/state/FiscalYearOutlook.h"
#include "core/state/GameHistory.h"
#include "core/state/GameSession.h"
#include "core/state/RandomSource.h"

using namespace velmora;

namespace {

// Every test starts from the room-company fixture's session, state, observer, generator and
// company(); as the assertions show, the funds start at 10000.
class ConsultActionTest : public ::testing::Test, protected velmora::testing::RoomCompanyFixture {};

// Room 1 of a floor: the restaurant's on floors 2 to 4, the lobby's on the ground floor.
constexpr ConsultAction RestaurantRoom{2, 1};
// The lobby's room is used only to show that consulting it charges 100 and fails.
constexpr ConsultAction LobbyRoom{GroundFloor, 1};

}  // namespace

// Three refusals: the rooftop, an empty slot on a tenant floor, and a floor with no company in its
// first room. The query and the execution give the same text, and neither pays.
TEST_F(ConsultActionTest, RooftopAndEmptyRoomAreRefusedWithoutPaying) {
  const struct {
    ConsultAction room;
    const char* refusal;
  } cases[] = {
      {{RooftopFloor, 1}, "屋上には相談できる会社がありません"},
      {{2, 2}, "空き部屋には相談できる会社がありません"},
      {{5, 1}, "空き部屋には相談できる会社がありません"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.refusal);
    EXPECT_EQ(c.room.Query(session).Refusal, c.refusal);
    // A refused room gives no reason the consultation cannot help; the refusal alone answers the
    // player.
    EXPECT_EQ(c.room.CannotHelp(session), std::nullopt);
    EXPECT_EQ(c.room.Execute(session), c.refusal);
  }
  // After all three refusals the funds, the empty entry's expectation and the messages are
  // untouched.
  EXPECT_EQ(state.Building.Funds, 10000);
  EXPECT_EQ(state.Building.Companies[NoCompany].Expectation, 0);
  EXPECT_TRUE(observer.Messages.empty());
  // Shows that the refusals come from the rooms and not from the session: a room with a company in
  // it is allowed.
  EXPECT_TRUE(RestaurantRoom.Query(session).Allowed());
}

// The cost is 100 per room, so 255 rooms give 25500, written as 2億5500万円. A reason is appended on
// a new line when consulting cannot raise the expectation. With MinRooms 10 the company needs 15
// rooms, and has 3. With an expectation of 100 it is already at the top.
TEST_F(ConsultActionTest, CostsAHundredPerRoomAndAsksWithTheReasonItCannotHelpUnderTheQuestion) {
  const struct {
    int minRooms, rooms, expectation;
    Money cost;
    std::string question;
  } cases[] = {
      {2, 3, 40, 300, "費用300万円かかりますが良いですか？"},
      {2, 14, 40, 1400, "費用1400万円かかりますが良いですか？"},
      {2, 255, 40, 25500, "費用2億5500万円かかりますが良いですか？"},
      {10, 3, 40, 300,
       "費用300万円かかりますが良いですか？\n部屋が15ヶ所以上ないと相談しても期待度は上がりません（今は3ヶ所）"},
      {2, 3, 100, 300, "費用300万円かかりますが良いですか？\n期待度はすでに最高の100です。相談しても上がりません"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.question);
    // The casts fit because every value in the table is at most 255.
    company().MinRooms = static_cast<std::uint8_t>(c.minRooms);
    company().Rooms = static_cast<std::uint8_t>(c.rooms);
    company().Expectation = static_cast<std::uint8_t>(c.expectation);
    const ActionQuery query = RestaurantRoom.Query(session);
    EXPECT_EQ(query.Cost, c.cost);
    EXPECT_EQ(query.Change.Spending, c.cost);
    EXPECT_EQ(query.FundsAfter, 10000 - c.cost);
    ASSERT_FALSE(query.Questions.empty());
    // The false flag is what sets this question apart from the spending question tested below,
    // which defaults to No.
    EXPECT_EQ(query.Questions.front(), (ActionQuestion{c.question, false}));
    const std::optional<std::string> reason = ConsultationCannotHelp(company());
    // The action's reason must be exactly the one the company itself gives, so the query and the
    // helper cannot drift apart.
    EXPECT_EQ(RestaurantRoom.CannotHelp(session), reason);
  }
}

// With only 100 in funds, a spending of 300 makes SpendingQuestion produce a question. The query
// must append that same text as its last question, flagged true.
TEST_F(ConsultActionTest, TheSpendingQuestionComesLastWithNoAsTheDefault) {
  state.Building.Today = {2, 6, 3};
  state.Building.Funds = 100;
  const auto spending = SpendingQuestion(state, PlannedChange{300, 0, 0, 0, {}});
  ASSERT_TRUE(spending.has_value());
  const ActionQuery query = RestaurantRoom.Query(session);
  ASSERT_EQ(query.Questions.size(), 2U);
  EXPECT_EQ(query.Questions.back(), (ActionQuestion{*spending, true}));
}

// 14 rooms is below 15, which is 1.5 × 10. Each of the 20 tries charges 1400 and fails. The funds
// reach 10000 − 28000 = −18000, so payment is not limited by the funds.
TEST_F(ConsultActionTest, TooFewRoomsAlwaysFailsAfterPaying) {
  company().MinRooms = 10;
  company().Rooms = 14;  // 14 < 10 x 1.5
  for (int i = 0; i < 20; ++i) ASSERT_FALSE(RestaurantRoom.Execute(session).has_value());
  EXPECT_EQ(state.Building.Funds, 10000 - 20 * 1400);
  EXPECT_EQ(company().Expectation, 40);
  ASSERT_EQ(observer.Messages.size(), 20u);
  for (const auto& m : observer.Messages) EXPECT_EQ(m, "失敗！期待度上がらず…");
}

// The lobby's single room costs 100, and the consultation fails.
TEST_F(ConsultActionTest, LobbyCanBeConsultedButAlwaysFails) {
  ASSERT_FALSE(LobbyRoom.Execute(session).has_value());
  EXPECT_EQ(state.Building.Funds, 9900);
  EXPECT_EQ(observer.Messages.back(), "失敗！期待度上がらず…");
}

// Each consultation adds one Action entry with the date, −300 moved and the running funds: 9700
// after the first, then 9400, and so on. The text must put the result right after the company's
// name in brackets. Success is read from the matching observer message.
TEST_F(ConsultActionTest, EachConsultationIsKeptWithItsCostAndResult) {
  company().MinRooms = 2;
  company().Rooms = 3;
  state.Building.Today = {2, 6, 3};
  for (int i = 0; i < 10; ++i) ASSERT_FALSE(RestaurantRoom.Execute(session).has_value());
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
    // The found position must equal the byte length of 「会社3, so the result phrase follows the name
    // directly.
    EXPECT_EQ(entry.Text.find(success ? "」に相談：成功 期待度 " : "」に相談：失敗 期待度 "),
              std::string("「会社3").size())
        << entry.Text;
  }
}

// The draws of a copy of the generator tell what the consultation must do with the same seed.
TEST_F(ConsultActionTest, EnoughRoomsFollowsTheDrawsAndCapsAt100) {
  company().MinRooms = 10;
  // 15 rooms is exactly 1.5 × 10, the first count that lets a consultation succeed.
  company().Rooms = 15;
  int successes = 0;
  for (int i = 0; i < 200; ++i) {
    // The copy is taken before each execution. It predicts a Chance draw and, only on success, a
    // gain from 1 to 20. The consultation must make the same draws in the same order.
    RandomSource predicted = random;
    const bool success = Chance(predicted, 500);
    const int gain = success ? RandomBetween(predicted, 1, 20) : 0;
    const int before = company().Expectation;
    ASSERT_FALSE(RestaurantRoom.Execute(session).has_value());
    // A gain past 100 is cut back to 100.
    EXPECT_EQ(company().Expectation, std::min(before + gain, 100));
    EXPECT_EQ(observer.Messages.back(), success ? "成功！期待度アップ！" : "失敗！期待度上がらず…");
    if (success) {
      ++successes;
      EXPECT_GE(gain, 1);
      EXPECT_LE(gain, 20);
    }
  }
  // These loose bounds on 200 tries catch a chance that never or always succeeds without depending
  // on the seed.
  EXPECT_GT(successes, 60);
  EXPECT_LT(successes, 140);
  // Roughly a hundred successes of about ten points each reach the cap from 40 well before the
  // end.
  EXPECT_EQ(company().Expectation, 100);
  // 15 rooms cost 1500 each time: 200 × 1500 = 300000, so the funds end at −290000.
  EXPECT_EQ(state.Building.Funds, 10000 - 200 * 1500);
}
