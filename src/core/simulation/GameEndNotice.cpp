// What the player is told when a game ends: lost to negative funds, or the hundred years played to their end.
#include "core/simulation/GameEndNotice.h"

#include "core/language/Translation.h"
#include "core/state/GameState.h"
#include "core/state/MoneyText.h"

namespace velmora {

GameEndNotice NoticeOfGameEnd(const GameState& state, GameEnd why) {
  if (why == GameEnd::FundsNegative) return {Tr("ゲームオーバー"), Tr("資金がマイナスです。")};
  return {"", Tr("100年間の経営、お疲れさまでした。\rこれでゲームは終わりです。\r\r最終資金は{funds}です。\r\r"
                 "新しく始めるか、保存したゲームを読み込んでください。",
                 {{"funds", MoneyText(state.Building.Funds)}})};
}

}  // namespace velmora
