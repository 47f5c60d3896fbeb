// The builder: raises the building's level as soon as the funds allow, and every week founds a company for the
// free rooms and adds a floor whenever the fiscal-year outlook after it stays at zero or above.
#pragma once

#include "Player.h"

namespace velmora::sim {

class BuilderPlayer : public Player {
 public:
  void Act(GameSession& session) override;
};

}  // namespace velmora::sim
