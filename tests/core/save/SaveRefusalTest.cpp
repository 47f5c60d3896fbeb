// Guards what holds no game: the all-zero record is neither loaded nor offered for saving, and a game is.
#include <gtest/gtest.h>

#include <memory>

#include "core/actions/NewGameAction.h"
#include "core/save/SaveFile.h"
#include "core/save/SaveRefusal.h"
#include "core/state/GameSession.h"

using namespace velmora;

namespace {

TEST(NoGame, TheAllZeroRecordIsRefusedByTheLoader) {
  std::vector<std::uint8_t> bytes;
  ASSERT_EQ(SerializeGameState(GameState{}, bytes), std::nullopt);
  auto running = std::make_unique<GameState>();
  running->Building.BuildingName = "今のゲーム";
  const GameState before = *running;
  EXPECT_EQ(ParseGameState(bytes, *running), std::string(NoGameInFileText));
  EXPECT_TRUE(*running == before);

  // One value other than zero is a game (the checks decide whether a sound one).
  GameState almost;
  almost.Building.Funds = 1;
  ASSERT_EQ(SerializeGameState(almost, bytes), std::nullopt);
  EXPECT_EQ(ParseGameState(bytes, *running), std::nullopt);
}

TEST(NoGame, SavingNeedsARunningGame) {
  auto state = std::make_unique<GameState>();
  RandomSource random(1);
  GameObserver observer;
  GameSession session(*state, random, observer);
  EXPECT_EQ(SaveRefusal(session), std::string("保存するゲームがありません"));
  NewGameAction("ビル", "会社").Execute(session);
  EXPECT_EQ(SaveRefusal(session), std::nullopt);
}

}  // namespace

// A refused load reads as one sentence with one level of brackets at most, whatever the loader's reason holds.
TEST(LoadRefusal, OneSentenceWithoutNestedBrackets) {
  const struct {
    std::string reason;
    const char* sentence;
  } cases[] = {
      {NoGameInFileText, "セーブファイルを読み込めません：ゲームを始める前に保存されたファイルです"},
      {"セーブファイルの内容が正しくありません：日付が正しくありません",
       "セーブファイルを読み込めません：日付が正しくありません"},
      {"セーブファイルが短すぎます（記録の途中で終わっています）",
       "セーブファイルを読み込めません：記録の途中で終わっています"},
      {"通常のファイルではありません（フォルダです）", "セーブファイルを読み込めません：フォルダです"},
      {"セーブファイルがありません", "セーブファイルを読み込めません：セーブファイルがありません"},
      {"アクセスが許可されていません", "セーブファイルを読み込めません：アクセスが許可されていません"},
  };
  for (const auto& c : cases) {
    const std::string sentence = LoadRefusalSentence(c.reason);
    EXPECT_EQ(sentence, c.sentence) << c.reason;
    EXPECT_EQ(sentence.find("（"), std::string::npos) << sentence;
  }
}
