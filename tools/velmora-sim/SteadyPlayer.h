// The steady player: income first. A bank failure leaves the funds at the same small sum however much was kept, so
// what carries a game through it to the fiscal-year end is the monthly result, not the savings. This player spends
// only on what raises the monthly result for good: it gives company 1 all the rooms it may hold and opens it,
// consults its open companies until their profit reaches the cap, founds a company only where consultations can
// bring it to the cap, and adds a floor only when a floor's rooms at the cap earn more than the floor's upkeep.
// Every spending leaves the coming annual upkeep and a reserve; the level rises as soon as the funds allow. Where
// the bank lends, it borrows whenever the outlook for March turns negative.
#pragma once

#include "Player.h"

namespace velmora::sim {

class SteadyPlayer : public Player {
 public:
  void Act(GameSession& session) override;
};

}  // namespace velmora::sim
