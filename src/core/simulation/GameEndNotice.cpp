// What the player is told when a game ends: lost to negative funds, or the hundred years played to their end.
#include "core/simulation/GameEndNotice.h"

#include "core/state/GameState.h"
#include "core/state/MoneyText.h"

namespace velmora {

GameEndNotice NoticeOfGameEnd(const GameState& state, GameEnd why) {
  if (why == GameEnd::FundsNegative) return {"ゲームオーバー", "資金がマイナスです。"};
  return {"", "100年間の経営、お疲れさまでした。\rこれでゲームは終わりです。\r\r最終資金は" +
                  MoneyText(state.Building.Funds) + "です。\r\r新しく始めるか、保存したゲームを読み込んでください。"};
}

}  // namespace velmora
