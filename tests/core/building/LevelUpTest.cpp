// Guards the level-up thresholds, their messages, the lobby's new figures and the captions.
#include <gtest/gtest.h>

#include "SessionFixture.h"
#include "core/actions/LevelUpAction.h"
#include "core/building/ConstructionGate.h"
#include "core/building/LevelUp.h"
#include "core/state/GameHistory.h"

using namespace velmora;

namespace {
class LevelUpTest : public ::testing::Test, protected velmora::testing::SessionFixture<> {
 protected:
  // The fixed seed 12345 keeps every run of these tests the same.
  LevelUpTest() : SessionFixture(12345) {}
};
}  // namespace

TEST_F(LevelUpTest, ThresholdsAndMessages) {
  struct Case {
    std::uint8_t level;
    Money funds;
    std::optional<std::string> refusal;
    std::uint8_t newLevel;
  };
  // Level 1 needs funds of at least 1,000,000 and level 2 at least 10,000,000. One below each
  // threshold is refused with that threshold's message. Level 3 is refused as the top level even
  // with 2,000,000,000.
  const Case cases[] = {
      {1, 999'999, "資金が100億円にならないとレベルアップできません", 1},
      {1, 1'000'000, std::nullopt, 2},
      {2, 9'999'999, "資金が1000億円にならないとレベルアップできません", 2},
      {2, 10'000'000, std::nullopt, 3},
      {3, 2'000'000'000, "最高レベルです", 3},
  };
  // All rows run on one fixture in order, so the history gathers entries across rows; that is why
  // the log holds two entries afterwards.
  for (const Case& c : cases) {
    state.Building.BuildingLevel = c.level;
    state.Building.Funds = c.funds;
    EXPECT_EQ(LevelUpAction().Execute(session), c.refusal) << int{c.level} << " " << c.funds;
    EXPECT_EQ(state.Building.BuildingLevel, c.newLevel);
    EXPECT_EQ(state.Building.Funds, c.funds);  // a level-up costs nothing
  }
  // The two that went through are in the log; the refusals are not.
  ASSERT_EQ(session.History.Entries.size(), 2U);
  EXPECT_EQ(session.History.Entries[0].Text, "ビルがレベル2になりました");
  EXPECT_EQ(session.History.Entries[1].Text, "ビルがレベル3になりました");
  // The level-up entry records Moved as 0.
  EXPECT_EQ(session.History.Entries[1].Moved, 0);
}

// These funds clear both thresholds, so two level-ups in a row raise the building twice. The
// lobby's figures are replaced at each step: 60/5000 after the first and 100/10000 after the
// second. Each level-up adds exactly one "companies" notice.
TEST_F(LevelUpTest, LobbyGetsItsNewFigures) {
  state.Building.Funds = 10'000'000;
  const int notices = observer.Count("companies");
  ASSERT_EQ(LevelUpAction().Execute(session), std::nullopt);
  EXPECT_EQ(state.Building.Companies[LobbyCompany].Expectation, 60);
  EXPECT_EQ(state.Building.Companies[LobbyCompany].Profit, 5000);
  ASSERT_EQ(LevelUpAction().Execute(session), std::nullopt);
  EXPECT_EQ(state.Building.Companies[LobbyCompany].Expectation, 100);
  EXPECT_EQ(state.Building.Companies[LobbyCompany].Profit, 10000);
  EXPECT_EQ(observer.Count("companies"), notices + 2);
}

// Funds of 5 are below every threshold. The whole state is compared with a copy, so a refusal must
// leave every field untouched; the returned optional holds the refusal text.
TEST_F(LevelUpTest, RefusalChangesNothing) {
  state.Building.Funds = 5;
  const GameState before = state;
  EXPECT_TRUE(LevelUpAction().Execute(session));
  EXPECT_EQ(state, before);
}

TEST(LevelUpCaptions, ShowTheTenantsPerFloor) {
  // The count in each caption matches the rooms per floor: 1 at level 1 and 9 at level 3.
  EXPECT_EQ(TenantLimitCaption(1), "最大1つのテナントを置くことが出来ます");
  EXPECT_EQ(TenantsPerFloorCaption(3), "1フロアに最大9つのテナントを置くことが出来ます");
}

TEST(ConstructionGate, RefusedWhileBuilding) {
  GameState state;
  // A default state is not under construction and gets no refusal; setting the flag alone produces
  // the refusal text.
  EXPECT_EQ(ConstructionRefusal(state), std::nullopt);
  state.Building.UnderConstruction = true;
  EXPECT_EQ(ConstructionRefusal(state), "現在工事中です");
}
