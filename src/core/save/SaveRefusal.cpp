// Whether the player's save command has a game to save, and how a refused load reads.
#include "core/save/SaveRefusal.h"

#include "core/save/SaveFile.h"
#include "core/state/GameSession.h"

namespace velmora {

std::optional<std::string> SaveRefusal(const GameSession& session) {
  if (!session.GameRunning || HoldsNoGame(session.State)) return std::string(NoGameToSaveText);
  return std::nullopt;
}

std::string LoadRefusalSentence(const std::string& reason) {
  static const std::string Colon = "：";
  static const std::string Open = "（";
  static const std::string Close = "）";
  std::string detail = reason;
  if (const std::size_t colon = reason.rfind(Colon); colon != std::string::npos) {
    detail = reason.substr(colon + Colon.size());
  } else if (const std::size_t open = reason.rfind(Open); open != std::string::npos && reason.ends_with(Close)) {
    detail = reason.substr(open + Open.size(), reason.size() - open - Open.size() - Close.size());
  }
  return "セーブファイルを読み込めません" + Colon + detail;
}

}  // namespace velmora
