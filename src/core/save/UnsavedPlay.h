// Whether the session holds play the save file does not: a week passed or an action taken since the last save,
// load or new game.
#pragma once

#include <optional>
#include <vector>

#include "core/state/GameHistory.h"
#include "core/state/GameState.h"

namespace velmora {

class GameSession;

class UnsavedPlay {
 public:
  // The session as it stands is what was just saved, loaded or set up by a new game.
  void Mark(const GameSession& session);
  // The game is over: nothing of it is worth saving until the next Mark. Also the state before any game.
  void Forget();
  // Whether the record or the history differs from the marked ones. The placement marks and the floor on view
  // live beside the record and are no play. Cheap after every week: a week or an action changes the record, so
  // the history is compared only while the record is still as marked.
  bool Holds(const GameSession& session) const;

 private:
  struct Marked {
    GameState State;
    std::vector<HistoryEntry> History;
  };
  std::optional<Marked> marked_;
};

}  // namespace velmora
