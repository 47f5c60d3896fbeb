// What the player is told when a game ends: lost to negative funds, or the hundred years played to their end.
#pragma once

#include <string>

#include "core/state/GameObserver.h"

namespace velmora {

struct GameState;

struct GameEndNotice {
  std::string Title;  // empty: the message box has no title of the game's own
  std::string Text;   // lines kept apart by a carriage return
};

// The notice for an end the core has announced through GameOver; a finished calendar names the final funds as
// the record holds them when asked.
GameEndNotice NoticeOfGameEnd(const GameState& state, GameEnd why);

}  // namespace velmora
