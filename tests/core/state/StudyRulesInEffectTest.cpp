// Guards that a study's numbers are what the core plays by once velmora-sim has replaced them: the events, the
// upkeep, a new game, the level-up threshold and the prices all follow them. The whole program runs with the
// study's numbers, replaced once before its first test, as velmora-sim replaces them before its first game.
#include <gtest/gtest.h>

#include "SimulationFixture.h"
#include "core/actions/LevelUpAction.h"
#include "core/companies/Business.h"
#include "core/companies/Consultation.h"
#include "core/simulation/MonthlySettlement.h"
#include "core/simulation/RandomEvents.h"
#include "core/state/Balance.h"
#include "core/state/StudyRules.h"

using namespace velmora;
using velmora::testing::LinesOf;
using velmora::testing::SimulationFixture;

namespace {

BalanceRules Study() {
  BalanceRules rules;
  rules.StartingFunds = 7777;
  rules.EventChanceLimit = -1;
  rules.FundsAfterBankFailure = 5000;
  rules.TradingLossCost = 123;
  rules.MonthlyUpkeepPerFloorAndLevel = 20;
  rules.AnnualUpkeepPerFloorAndLevel = 400;
  rules.FundsForLevelTwo = 2000;
  rules.OpeningMonths = 3;
  rules.ConsultationCostPerRoom = 10;
  // Numbers that were constants beside the study's set: the core reads them from the set in force too.
  rules.LobbyProfitAtLevel2 = 777;
  rules.RestaurantFactorOfGenre1 = 10;
  rules.ConsultationRoomsFactor = 1.0;
  return rules;
}

class StudyRulesEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { ASSERT_TRUE(ReplaceRulesForStudy(Study())); }
};

const ::testing::Environment* const Environment = ::testing::AddGlobalTestEnvironment(new StudyRulesEnvironment);

TEST(StudyRulesInEffect, AreTheStudysAndCannotBeReplacedAgain) {
  EXPECT_EQ(CurrentRules(), Study());
  BalanceRules other = Study();
  other.TradingLossCost = 1;
  EXPECT_FALSE(ReplaceRulesForStudy(other));
  EXPECT_EQ(CurrentRules(), Study());
}

TEST(StudyRulesInEffect, EventsTakeTheStudysAmounts) {
  const struct {
    EventCode Event;
    Money Before;
    Money After;
    const char* Message;
  } cases[] = {
      {EventCode::BankFailure, 100'000, 5000, "銀行の倒産です。資金が5000万円になってしまいました…"},
      {EventCode::BankFailure, 10, 5000, "銀行の倒産です。資金が5000万円になってしまいました…"},
      {EventCode::TradingLoss, 1000, 877, "社員が株式売買のミスをして損失123万円…"},
  };
  for (const auto& c : cases) {
    SimulationFixture fresh;
    fresh.state.Building.Funds = c.Before;
    ApplyEvent(fresh.session, c.Event);
    EXPECT_EQ(fresh.state.Building.Funds, c.After) << c.Message;
    EXPECT_EQ(fresh.observer.Messages, std::vector<std::string>{c.Message});
  }
}

TEST(StudyRulesInEffect, TheFiscalYearEndChargesTheStudysUpkeep) {
  // Five floors and the lobby's 1000 a month: 1000 less 5 × 20, then 5 × 400 at the end of March.
  SimulationFixture game;
  game.Building().Funds = 20000;
  game.Building().Today = GameDate{2, 3, 5};
  const MonthSettlement settled = SettleMonth(game.session);
  EXPECT_EQ(settled.Upkeep, 100);
  EXPECT_EQ(settled.FundsAfter, 20000 + 900 - 2000);
  EXPECT_EQ(LinesOf(game.Building().Ledger.YearReport)[21], " 推定年間維持費 2000万円");
}

TEST(StudyRulesInEffect, ANewGameStartsWithTheStudysFundsAndOdds) {
  velmora::testing::SessionFixture<> game;
  EXPECT_EQ(game.state.Building.Funds, 7777);
  EXPECT_EQ(game.state.Building.Ledger.LastYearFunds, 7777);
  // Events that never happen leave the hundred years without one.
  EXPECT_EQ(game.state.EventCalendar, EventCalendarTable{});
}

TEST(StudyRulesInEffect, ThresholdAndPricesAreTheStudys) {
  velmora::testing::SessionFixture<> game;
  game.state.Building.Funds = 1999;
  EXPECT_EQ(LevelUpAction().Execute(game.session), "資金が2000万円にならないとレベルアップできません");
  game.state.Building.Funds = 2000;
  EXPECT_EQ(LevelUpAction().Execute(game.session), std::nullopt);
  EXPECT_EQ(game.state.Building.BuildingLevel, 2);
  EXPECT_EQ(game.state.Building.Companies[LobbyCompany].Profit, 777);
  EXPECT_EQ(OpeningCost(2, 100), 2 * 100 * 3);
  Company company;
  company.Rooms = 4;
  EXPECT_EQ(ConsultationCost(company), 40);
  // (1 − 0.8) × 10 × 2 = 4 a room.
  EXPECT_EQ(PreparedCompany(1, 1, CompanyKind::Restaurant).RoomCost, 4);
  // As many rooms as the minimum are enough for a consultation at a factor of 1.
  company.MinRooms = 4;
  EXPECT_EQ(ConsultationCannotHelp(company), std::nullopt);
}

}  // namespace
