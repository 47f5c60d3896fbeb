// Guards what the player reads at the end of a game: the lost game's title and sentence, and the closing words of
// a finished calendar with the funds it ended on.
#include <gtest/gtest.h>

#include "core/simulation/GameEndNotice.h"
#include "core/state/GameState.h"
#include "core/state/MoneyText.h"

using namespace velmora;

TEST(GameEndNoticeTest, NegativeFundsEndTheGameUnderItsTitle) {
  GameState state;
  state.Building.Funds = -1234;
  const GameEndNotice notice = NoticeOfGameEnd(state, GameEnd::FundsNegative);
  EXPECT_EQ(notice.Title, "ゲームオーバー");
  EXPECT_EQ(notice.Text, "資金がマイナスです。");
}

TEST(GameEndNoticeTest, AFinishedCalendarNamesTheFinalFunds) {
  GameState state;
  for (const Money funds : {Money{0}, Money{123'456}, Money{-5}}) {
    state.Building.Funds = funds;
    const GameEndNotice notice = NoticeOfGameEnd(state, GameEnd::CalendarFinished);
    EXPECT_EQ(notice.Title, "");
    EXPECT_EQ(notice.Text, "100年間の経営、お疲れさまでした。\rこれでゲームは終わりです。\r\r最終資金は" +
                               MoneyText(funds) + "です。\r\r新しく始めるか、保存したゲームを読み込んでください。");
  }
}
