// Guards which entries of the history count as disasters: the four disaster messages as the events write them,
// and nothing else, whatever its kind or however close its text.
#include <gtest/gtest.h>

#include "HistoryEntryMaker.h"
#include "core/simulation/DisasterMessages.h"
#include "core/state/GameHistory.h"

using namespace velmora;
using velmora::testing::MakeHistoryEntry;

TEST(DisasterMessagesTest, TheFourDisastersAndNothingElse) {
  const struct {
    HistoryKind kind;
    std::string text;
    bool disaster;
  } cases[] = {
      {HistoryKind::Event, "地震です！資金が半分になってしまいました…", true},
      {HistoryKind::Event, "火事です！この火事により37％が燃えてしまいました…", true},
      {HistoryKind::Event, "銀行の倒産です。資金が1000万円になってしまいました…", true},
      {HistoryKind::Event, "社員が株式売買のミスをして損失1億円…", true},
      {HistoryKind::Event, FireMessage(5), true},
      {HistoryKind::Event, "火事です！この火事により％が燃えてしまいました…", false},
      {HistoryKind::Event, "火事です！この火事により3a％が燃えてしまいました…", false},
      {HistoryKind::Event, "社員がやる気満々で仕事がはかどり利益アップ！", false},
      {HistoryKind::Event, "ビルが5階建てになりました", false},
      {HistoryKind::Warning, "地震です！資金が半分になってしまいました…", false},
      {HistoryKind::Action, "社員が株式売買のミスをして損失1億円…", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IsDisaster(MakeHistoryEntry(c.kind, {1, 4, 1}, c.text, 0, 0, 0)), c.disaster) << c.text;
}
