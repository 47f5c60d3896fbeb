// A new game made from a seed.
#include "SeededGame.h"

#include "core/actions/NewGameAction.h"

namespace velmora::sim {

SeededGame::SeededGame(std::uint64_t seed) : Random(seed) {
  NewGameAction(SimBuildingName, SimCompanyName).Execute(Session);
}

}  // namespace velmora::sim
