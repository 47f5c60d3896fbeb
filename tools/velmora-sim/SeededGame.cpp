// A new game made from a seed.
#include "SeededGame.h"

#include "core/state/NewGame.h"

namespace velmora::sim {

SeededGame::SeededGame(std::uint64_t seed) : Random(seed) { SetUpNewGame(Session, SimBuildingName, SimCompanyName); }

}  // namespace velmora::sim
