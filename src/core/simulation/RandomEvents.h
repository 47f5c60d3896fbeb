// What the code of the week's calendar entry does: the five random events and the end of a construction.
#pragma once

#include <cstdint>

namespace velmora {

class GameSession;

// Applies one calendar code: 1 earthquake, 2 fire, 3 bank failure, 4 trading loss, 5 motivation boost,
// 6..100 a construction finished with that many floors; 0 and codes above 100 do nothing. Each event
// tells the player through the observer's EventMessage, and every change of the funds shows at once.
void ApplyEvent(GameSession& session, std::uint8_t code);

}  // namespace velmora
