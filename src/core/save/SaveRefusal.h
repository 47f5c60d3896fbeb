// Whether the player's save command has a game to save.
#pragma once

#include <optional>
#include <string>

namespace velmora {

class GameSession;

// Nothing when a game is running; otherwise the notice for the player. Before any game the record is all
// zero, and writing it would wipe the game saved in the file.
std::optional<std::string> SaveRefusal(const GameSession& session);

}  // namespace velmora
