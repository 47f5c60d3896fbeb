// The grower: the steady player's income first, then a building that grows. It rises a level as soon as the
// funds allow and, where a floor's rooms at the profit cap earn more than the floor costs, adds floors one at a
// time until they hold the company that earns most per room, then founds it. It grows only while the building
// would still pay its March upkeep after a bank failure struck in March (counting what the bank would lend, where
// it lends), and while the floor pays its construction back before the calendar ends. Where a level up needs more
// floors than the building has, it builds up to them, one floor at a time, while the funds left after the
// remaining floors would still reach the level's threshold; and it borrows when the outlook turns negative.
#pragma once

#include "Player.h"

namespace velmora::sim {

class GrowerPlayer : public Player {
 public:
  void Act(GameSession& session) override;
};

}  // namespace velmora::sim
