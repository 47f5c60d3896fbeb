// Guards what the player reads at the end of a game: how long it lasted, a lost game's cause, month and funds, a
// finished calendar's final funds, and the game's place in the table of games played when the table holds it.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/simulation/GameEndNotice.h"
#include "core/state/GameState.h"
#include "core/state/MoneyText.h"

using namespace velmora;

namespace {

PlayedGame LostGame() {
  PlayedGame game;
  game.EndYear = 7;
  game.EndMonth = 3;
  game.FinalFunds = -1234;
  game.Cause = {LossCauseKind::TradingLoss, 12};
  return game;
}

TEST(GameEndNoticeTest, ALostGameSaysWhenWhyAndWithWhatFunds) {
  const GameEndNotice notice = NoticeOfGameEnd(LostGame(), TablePlace{3, 12});
  EXPECT_EQ(notice.Title, "ゲームオーバー");
  EXPECT_EQ(notice.Text, "資金がマイナスです。\r\r7年目3月の年度末に、資金が" + MoneyText(-1234) +
                             "になりました。\r原因：12月の取引の損失\r経営期間：6年\r成績：3位／12ゲーム");
}

TEST(GameEndNoticeTest, AFinishedCalendarNamesTheFinalFunds) {
  PlayedGame game;
  game.Won = true;
  game.EndYear = MaxYear;
  game.EndMonth = MonthsPerYear;
  for (const Money funds : {Money{0}, Money{123'456}, Money{-5}}) {
    game.FinalFunds = funds;
    const GameEndNotice notice = NoticeOfGameEnd(game, TablePlace{1, 4});
    EXPECT_EQ(notice.Title, "");
    EXPECT_EQ(notice.Text, "100年間の経営、お疲れさまでした。\rこれでゲームは終わりです。\r\r最終資金は" +
                               MoneyText(funds) + "です。\r経営期間：99年9か月\r成績：1位／4ゲーム");
  }
}

// A table that could not be read or written has no place to name; the rest of the notice stands.
TEST(GameEndNoticeTest, WithoutATableThePlaceIsLeftOut) {
  const std::string text = NoticeOfGameEnd(LostGame(), std::nullopt).Text;
  EXPECT_EQ(text.find("成績"), std::string::npos) << text;
  EXPECT_NE(text.find("原因：12月の取引の損失\r経営期間：6年"), std::string::npos) << text;
}

TEST(GameEndNoticeTest, TheDurationLeavesOutAnEmptyPart) {
  EXPECT_EQ(DurationText(12), "1年");
  EXPECT_EQ(DurationText(9), "9か月");
  EXPECT_EQ(DurationText(1197), "99年9か月");
}

}  // namespace
