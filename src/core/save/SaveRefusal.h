// Whether the player's save command has a game to save, and how a refused load reads.
#pragma once

#include <optional>
#include <string>

namespace velmora {

class GameSession;

// Nothing when a game is running; otherwise the notice for the player. Before any game the record is all
// zero, and writing it would wipe the game saved in the file.
std::optional<std::string> SaveRefusal(const GameSession& session);

// The one sentence that says why a save file could not be loaded, from the loader's reason, without nested
// brackets: "セーブファイルを読み込めません：" and the reason's most telling part: what follows its last "："
// ("…内容が正しくありません：日付が正しくありません" gives the date), else its closing "（…）" ("…入っていません
// （ゲームを始める前に保存されたファイルです）" gives what is in brackets), else the whole reason. A reason in
// English is taken apart the same way at ": " and " (…)".
std::string LoadRefusalSentence(const std::string& reason);

}  // namespace velmora
