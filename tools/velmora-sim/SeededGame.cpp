// A new game made from a seed.
#include "SeededGame.h"

#include "core/actions/NewGameAction.h"

namespace velmora::sim {

SeededGame::SeededGame(std::uint64_t seed, RuleSet rules) : Random(seed) {
  NewGameAction(SimBuildingName, SimCompanyName, rules).Execute(Session);
}

}  // namespace velmora::sim
