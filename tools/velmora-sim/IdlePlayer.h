// The player who does nothing: the game left to run on its own, company 1 never placed.
#pragma once

#include "Player.h"

namespace velmora::sim {

class IdlePlayer : public Player {
 public:
  void Act(GameSession& /*session*/) override {}
};

}  // namespace velmora::sim
