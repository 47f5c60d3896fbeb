// Whether the building window may open the construction window.
#include "core/building/ConstructionGate.h"

#include "core/language/Translation.h"
#include "core/state/GameState.h"

namespace velmora {

std::optional<std::string> ConstructionRefusal(const GameState& state) {
  // Any non-zero flag counts as true: a record edited by hand may hold 1 instead of -1.
  if (state.Building.UnderConstruction != false) return Tr("現在工事中です");
  return std::nullopt;
}

}  // namespace velmora
