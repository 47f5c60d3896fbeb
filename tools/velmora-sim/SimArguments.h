// The command line of velmora-sim: [--seed N] [--player NAME] --weeks K FILE, or --games N --player NAME [--rules
// SET|FILE.json].
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/language/Translation.h"

namespace velmora::sim {

struct SimArguments {
  std::optional<std::uint64_t> Seed;  // none: seeded from the time of day, as the game is (FILE), or 1 (--games)
  long Weeks = 0;
  std::string File;
  std::string Player = "idle";
  long Games = 0;  // 0: play FILE; more: play this many new games
  int Jobs = 0;    // threads for --games; 0: one per processor
  bool Json = false;
  std::string Rules;  // --rules: a rule set's name or a file of balance numbers for the games; empty: the game's own
};

// More weeks than a whole game has change nothing, but they are still a sane request; this only keeps a typing slip
// from spinning for hours. The same goes for games and threads. The games' summary holds counts, not the games,
// so any number of games up to the most takes the same memory.
inline constexpr long MostWeeks = 1'000'000;
inline constexpr long MostGames = 10'000'000;
inline constexpr int MostJobs = 1024;
// The seed of the first of many games unless --seed says otherwise.
inline constexpr std::uint64_t FirstSeedOfGames = 1;

inline constexpr const char* UsageText = Untranslated(
    "使い方: velmora-sim [--seed N] --weeks K FILE\n"
    "   または: velmora-sim [--seed N] --player NAME --weeks K FILE\n"
    "   または: velmora-sim --games N --player NAME [--seed S] [--jobs J] [--json] [--rules SET|FILE.json]");
// What --help adds below the usage lines.
inline constexpr const char* HelpText = Untranslated(
    "FILE の保存されたゲームを、ゲーム自身の時計で K 週進めて保存し直します。ルールはそのゲームを始めた\n"
    "ときのルールセットです。\n"
    "  --weeks K  進める週の数（0〜1000000）。ゲームが終われば途中で止まります\n"
    "  --seed N   乱数の種。同じ種なら同じ週になります\n"
    "  --player NAME  台本どおりのプレイヤーが毎週、その週の前に、ゲーム自身の操作で決めます:\n"
    "             idle（何もしない、既定）、cautious、builder、steady、grower\n"
    "決算した月ごとに year,month,P,U,N,funds を書き（P は営業成績、U は維持費、N は差し引き）、\n"
    "イベントのメッセージはすべて標準エラー出力に書きます。\n"
    "終了コード: 0 完了、1 FILE を読み書きできなかったか出力を書けなかった、2 引数の誤り（最初に誤った\n"
    "引数を理由とともに使い方の上に示します）、3 ゲームに負けた（FILE はそのまま残ります）。\n"
    "\n"
    "--games N（1〜10000000）では、プレイヤーが新しいゲームを N 回終わりまで遊び、まとめを一つ書きます:\n"
    "ルールセット、勝ったゲームの数、負けた年（四分位数とヒストグラム）、負けた原因、勝ったゲームの最後の\n"
    "資金と階数。k 番目（0 から）のゲームは種 S + k の新しいゲームです。種はゲームの乱数の種で、百年の\n"
    "イベントと遊びのすべての抽選を決めます（S は指定がなければ 1。最後の種 S + N - 1 は\n"
    "18446744073709551615 を超えてはいけません）。\n"
    "  --jobs J   遊ぶスレッドの数（1〜1024。既定はプロセッサーごとに一つ）\n"
    "  --json     まとめを JSON で書きます\n"
    "  --rules SET  プレイヤーが選べるルールセットで遊びます: standard（ゲーム本来のルール、既定）\n"
    "             または gentle\n"
    "  --rules FILE.json  研究のため、ほかのバランス数値で遊びます: キーがコードでの数値の名前である\n"
    "             JSON オブジェクト（例 {\"FundsAfterBankFailure\": 5000}）。名前のない数値はゲームの\n"
    "             値のままです。通常のファイル（パイプやデバイスではなく）で、65536 バイト以下のもの\n"
    "標準エラー出力が端末なら進み具合のバーを表示します。終了コード: 0 完了、1 まとめを書けなかった、\n"
    "2 引数の誤り、または読めないか、知らない名前や誤った値を持つルールファイル。\n");

// The arguments after the program's name, or nothing when they do not fit the usage, and then refusal says which
// argument is wrong and why ("--games abc: not a number").
std::optional<SimArguments> ParseSimArguments(const std::vector<std::string>& args, std::string& refusal);

}  // namespace velmora::sim
