// What the player is told when a game ends: lost to negative funds, or the hundred years played to their end.
#pragma once

#include <optional>
#include <string>

#include "core/simulation/PlayedGame.h"

namespace velmora {

struct GameEndNotice {
  std::string Title;  // empty: the message box has no title of the game's own
  std::string Text;   // lines kept apart by a carriage return
};

// The notice for a game that has ended: how long it lasted; a lost game's cause, the month it struck and the funds
// the fiscal-year end left; a won game's final funds; and, when the table of games played holds it, its place there.
GameEndNotice NoticeOfGameEnd(const PlayedGame& game, const std::optional<TablePlace>& place);

// "99年9か月": years and months, each left out when there are none.
std::string DurationText(int months);

}  // namespace velmora
