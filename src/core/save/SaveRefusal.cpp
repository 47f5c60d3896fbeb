// Whether the player's save command has a game to save, and how a refused load reads.
#include "core/save/SaveRefusal.h"

#include <span>
#include <string_view>
#include <utility>

#include "core/language/Translation.h"
#include "core/save/SaveFile.h"
#include "core/state/GameSession.h"
#include "core/state/TextCodec.h"

namespace velmora {

std::optional<std::string> SaveRefusal(const GameSession& session) {
  if (!session.GameRunning || HoldsNoGame(session.State)) return Tr(NoGameToSaveText);
  return std::nullopt;
}

namespace {

// How a reason sets its detail apart: after a colon, or in brackets at its end; in Japanese or in English.
struct Separators {
  std::string_view Colon;
  std::string_view Open;
  std::string_view Close;
};
constexpr Separators ReasonSeparators[] = {{"：", "（", "）"}, {": ", " (", ")"}};

// The detail of a reason, or nothing when it has no separator of this kind.
std::optional<std::string> DetailOf(const std::string& reason, const Separators& separators) {
  if (const std::size_t colon = reason.rfind(separators.Colon); colon != std::string::npos)
    return reason.substr(colon + separators.Colon.size());
  const std::size_t open = reason.rfind(separators.Open);
  if (open == std::string::npos || !reason.ends_with(separators.Close)) return std::nullopt;
  const std::size_t from = open + separators.Open.size();
  return reason.substr(from, reason.size() - from - separators.Close.size());
}

}  // namespace

std::string LoadRefusalSentence(const std::string& reason) {
  std::string detail = reason;
  // A converter that could not be opened says nothing of the file: its whole message is the detail.
  for (const Separators& separators : IsNoConverterMessage(reason) ? std::span<const Separators>{} : ReasonSeparators) {
    if (auto found = DetailOf(reason, separators)) {
      detail = std::move(*found);
      break;
    }
  }
  return Tr("セーブファイルを読み込めません：{detail}", {{"detail", detail}});
}

}  // namespace velmora
