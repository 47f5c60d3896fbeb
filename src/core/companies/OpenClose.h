// Opening and closing a company for business: the question asked first, and the change itself.
#pragma once

#include <cstdint>
#include <string>

namespace velmora {

class GameSession;
struct GameState;

// What the "営業" / "休業" button asks before it acts.
struct OpenCloseQuestion {
  bool CanAct = false;  // false: the text is a notice with an OK button, and nothing is changed
  std::string Text;
};

// Closing an open company or opening a closed one asks a yes/no question; any other company (status 0,
// the lobby, entry 0) cannot be opened or closed and gets the notice "営業できません".
OpenCloseQuestion AskOpenClose(const GameState& state, std::int16_t company);

// The answer was yes. An open company closes and its profit for the month is recomputed with no bonus;
// a closed company opens at no cost and earns from the next profit roll. Anything else is left alone.
void CarryOutOpenClose(GameSession& session, std::int16_t company);

// Whether the room tenant window offers the button at all: only for a closed or an open company.
bool CanOpenOrClose(const GameState& state, std::int16_t company);

}  // namespace velmora
