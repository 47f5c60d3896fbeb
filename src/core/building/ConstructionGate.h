// Whether the building window may open the construction window.
#pragma once

#include <optional>
#include <string>

namespace velmora {

struct GameState;

// "現在工事中です" while a floor is being built, otherwise nothing.
std::optional<std::string> ConstructionRefusal(const GameState& state);

}  // namespace velmora
