// Guards which entries of the history count as disasters: the events of the four disasters, recorded as what they
// were, and nothing else, whatever its kind or its text.
#include <gtest/gtest.h>

#include "HistoryEntryMaker.h"
#include "SimulationFixture.h"
#include "core/simulation/DisasterMessages.h"
#include "core/simulation/RandomEvents.h"
#include "core/state/GameHistory.h"

using namespace velmora;
using velmora::testing::MakeHistoryEntry;

TEST(DisasterMessagesTest, EachEventRecordsWhichDisasterItWas) {
  const struct {
    EventCode code;
    DisasterKind disaster;
  } cases[] = {
      {EventCode::Earthquake, DisasterKind::Earthquake},   {EventCode::Fire, DisasterKind::Fire},
      {EventCode::BankFailure, DisasterKind::BankFailure}, {EventCode::TradingLoss, DisasterKind::TradingLoss},
      {EventCode::MotivationBoost, DisasterKind::None},    {CompletionEvent(6), DisasterKind::None},
  };
  for (const auto& c : cases) {
    velmora::testing::SimulationFixture game;
    ApplyEvent(game.session, c.code);
    ASSERT_EQ(game.session.History.Entries.size(), 1U) << static_cast<int>(c.code);
    const HistoryEntry& entry = game.session.History.Entries.back();
    EXPECT_EQ(entry.Disaster, c.disaster) << entry.Text;
    EXPECT_EQ(IsDisaster(entry), c.disaster != DisasterKind::None) << entry.Text;
  }
}

// The text plays no part: a disaster's words in a warning or an action, or an event that recorded no disaster, is
// not one.
TEST(DisasterMessagesTest, OnlyAnEventThatRecordedADisasterIsOne) {
  const struct {
    HistoryKind kind;
    std::string text;
    DisasterKind disaster;
    bool isDisaster;
  } cases[] = {
      {HistoryKind::Event, "地震です！資金が半分になってしまいました…", DisasterKind::Earthquake, true},
      {HistoryKind::Event, "Fire!", DisasterKind::Fire, true},
      {HistoryKind::Event, "地震です！資金が半分になってしまいました…", DisasterKind::None, false},
      {HistoryKind::Warning, "地震です！資金が半分になってしまいました…", DisasterKind::Earthquake, false},
      {HistoryKind::Action, "社員が株式売買のミスをして損失1億円…", DisasterKind::TradingLoss, false},
      {HistoryKind::MonthEnd, "", DisasterKind::BankFailure, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IsDisaster(MakeHistoryEntry(c.kind, {1, 4, 1}, c.text, 0, 0, 0, std::nullopt, c.disaster)), c.isDisaster)
        << c.text;
}
