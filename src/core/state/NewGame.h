// Whether a new game can start with the two names the player typed (the new game itself is NewGameAction).
#pragma once

#include <optional>
#include <string>

namespace velmora {

// The message that refuses the names, or nothing when a game can start with them.
std::optional<std::string> NewGameRefusal(const std::string& buildingName, const std::string& companyName);

}  // namespace velmora
