// Whether the player's save command has a game to save.
#include "core/save/SaveRefusal.h"

#include "core/language/Translation.h"
#include "core/save/SaveFile.h"
#include "core/state/GameSession.h"

namespace velmora {

std::optional<std::string> SaveRefusal(const GameSession& session) {
  if (!session.GameRunning || HoldsNoGame(session.State)) return Tr(NoGameToSaveText);
  return std::nullopt;
}

}  // namespace velmora
