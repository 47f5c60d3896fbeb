// Guards what each calendar code does to the record, which message it gives, and that the funds display always follows.
#include <gtest/gtest.h>

#include "SimulationFixture.h"
#include "core/simulation/RandomEvents.h"

using namespace velmora;
using velmora::testing::SimulationFixture;

namespace {

class RandomEventsTest : public ::testing::Test, public SimulationFixture {};

TEST_F(RandomEventsTest, EarthquakeHalvesTheFundsRoundingHalvesToEven) {
  const struct {
    Money before, after;
  } cases[] = {{7, 4}, {5, 2}, {-5, -2}, {-7, -4}, {100000, 50000}, {0, 0}, {1, 0}, {3, 2}};
  for (const auto& c : cases) {
    SimulationFixture fresh;
    fresh.state.Building.Funds = c.before;
    ApplyEvent(fresh.session, EventCode::Earthquake);
    EXPECT_EQ(fresh.state.Building.Funds, c.after) << c.before;
    // Disasters update the funds display first, then show the message, then ask for attention.
    EXPECT_EQ(fresh.observer.Calls, (std::vector<std::string>{"funds", "message", "attention"}));
    EXPECT_EQ(fresh.observer.Messages, std::vector<std::string>{"地震です！資金が半分になってしまいました…"});
  }
}

TEST_F(RandomEventsTest, FireBurnsTheDrawnShare) {
  // Find a seed whose first draw from 10..80 is 30; the copy of the generator shows what the event will draw.
  std::uint64_t seed = 0;
  // The search has no upper bound. It ends at the first seed whose first draw from 10 to 80 is 30.
  for (;; ++seed) {
    RandomSource probe(seed);
    if (RandomBetween(probe, 10, 80) == 30) break;
  }
  SimulationFixture fixture;
  // Resetting the fixture's generator to that seed makes the event's first draw the one the probe
  // saw, so 30% of 1000 burns and 700 is left.
  fixture.random = RandomSource(seed);
  fixture.state.Building.Funds = 1000;
  ApplyEvent(fixture.session, EventCode::Fire);
  EXPECT_EQ(fixture.state.Building.Funds, 700);
  EXPECT_EQ(fixture.observer.Calls, (std::vector<std::string>{"funds", "message", "attention"}));
  EXPECT_EQ(fixture.observer.Messages, std::vector<std::string>{"火事です！この火事により30％が燃えてしまいました…"});
}

TEST_F(RandomEventsTest, FireAlwaysBurnsTenToEightyPercent) {
  // With 10000 funds, burning between 10% and 80% must leave between 9000 and 2000 for each of the
  // 200 seeds.
  for (std::uint64_t seed = 0; seed < 200; ++seed) {
    SimulationFixture fixture(seed);
    fixture.state.Building.Funds = 10000;
    ApplyEvent(fixture.session, EventCode::Fire);
    EXPECT_GE(fixture.state.Building.Funds, 2000);
    EXPECT_LE(fixture.state.Building.Funds, 9000);
  }
}

TEST_F(RandomEventsTest, BankFailureSetsTheFundsWhateverTheyWere) {
  // Funds are set to 1000 rather than reduced, so -5 and 999 rise to it.
  for (Money before : {-5, 0, 999, 1000, 100000}) {
    SimulationFixture fresh;
    fresh.state.Building.Funds = before;
    ApplyEvent(fresh.session, EventCode::BankFailure);
    EXPECT_EQ(fresh.state.Building.Funds, 1000) << before;
    EXPECT_EQ(fresh.observer.Calls, (std::vector<std::string>{"funds", "message", "attention"}));
    EXPECT_EQ(fresh.observer.Messages, std::vector<std::string>{"銀行の倒産です。資金が1000万円になってしまいました…"});
  }
}

TEST_F(RandomEventsTest, TradingLossMayMakeTheFundsNegative) {
  Building().Funds = 5000;
  ApplyEvent(session, EventCode::TradingLoss);
  // The loss is a fixed 10000, so 5000 becomes -5000.
  EXPECT_EQ(Building().Funds, -5000);
  EXPECT_EQ(observer.Calls, (std::vector<std::string>{"funds", "message", "attention"}));
  EXPECT_EQ(observer.Messages, std::vector<std::string>{"社員が株式売買のミスをして損失1億円…"});
  EXPECT_TRUE(observer.Ends.empty());  // only a fiscal-year end judges the funds
}

TEST_F(RandomEventsTest, MotivationBoostRerollsWithABonus) {
  Entry(1).Status = CompanyStatus::Closed;
  Entry(26).Profit = 5000;
  ApplyEvent(session, EventCode::MotivationBoost);
  // Entry 1 is closed and still ends at 1000.
  EXPECT_EQ(Entry(1).Profit, 1000);   // a closed company gets the bonus once
  EXPECT_EQ(Entry(26).Profit, 5000);  // the lobby is never re-rolled
  // A boost touches only companies: there is no funds update and no attention call.
  EXPECT_EQ(observer.Calls, (std::vector<std::string>{"companies", "message"}));
  EXPECT_EQ(observer.Messages, std::vector<std::string>{"社員がやる気満々で仕事がはかどり利益アップ！"});
}

TEST_F(RandomEventsTest, CompletionSetsTheFloorCountAndClearsTheMark) {
  // The floor count taken from the event replaces the old one, even when smaller: 6 is below the
  // 40 set before.
  for (const int floors : {6, 12, 100}) {
    SimulationFixture fresh;
    fresh.state.Building.FloorCount = 40;  // whatever it was before
    fresh.state.Building.UnderConstruction = true;
    ApplyEvent(fresh.session, CompletionEvent(floors));
    EXPECT_EQ(fresh.state.Building.FloorCount, floors);
    EXPECT_EQ(fresh.state.Building.UnderConstruction, false);
    EXPECT_EQ(fresh.observer.Messages,
              std::vector<std::string>{"ビルが" + std::to_string(floors) + "階建てになりました"});
  }
}

TEST_F(RandomEventsTest, EveryEventIsKeptWithTheMoneyItMovedAndTheFundsAfter) {
  const struct {
    EventCode code;
    Money moved;
    bool attention;  // disasters ask for the player's attention
  } cases[] = {
      {EventCode::Earthquake, -2000, true},   {EventCode::BankFailure, -3000, true},
      {EventCode::TradingLoss, -10000, true}, {EventCode::MotivationBoost, 0, false},
      {CompletionEvent(8), 0, false},
  };
  // Moved is the change in funds. With 4000 to start, an earthquake moves -2000 and a bank failure
  // -3000 (down to 1000). Comparing with 0 means events that move no money still hold a zero, not
  // an empty value.
  for (const auto& c : cases) {
    SimulationFixture fresh;
    fresh.state.Building.Funds = 4000;
    fresh.state.Building.Today = {3, 7, 2};
    ApplyEvent(fresh.session, c.code);
    ASSERT_EQ(fresh.session.History.Entries.size(), 1U);
    const HistoryEntry& entry = fresh.session.History.Entries.back();
    EXPECT_EQ(entry.Kind, HistoryKind::Event);
    EXPECT_EQ(entry.Date, (GameDate{3, 7, 2}));
    EXPECT_EQ(entry.Text, fresh.observer.Messages.back());
    EXPECT_EQ(entry.Moved, c.moved) << static_cast<int>(c.code);
    EXPECT_EQ(entry.Funds, 4000 + c.moved);
    EXPECT_EQ(fresh.observer.Count("attention"), c.attention ? 1 : 0);
  }
}

TEST_F(RandomEventsTest, EmptyAndUnknownCodesDoNothing) {
  Building().UnderConstruction = true;
  // UnderConstruction is set first so that any code acting as a completion would show up as a
  // difference in the state comparison.
  const GameState before = state;
  for (int code : {0, 101, 200, 255}) {
    ApplyEvent(session, static_cast<EventCode>(code));
    EXPECT_EQ(state, before) << code;
  }
  // None of the codes reached the observer at all.
  EXPECT_TRUE(observer.Calls.empty());
}

}  // namespace
