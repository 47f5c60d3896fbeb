// The cautious player: spends only what leaves the coming annual upkeep and a reserve, fills free rooms with the
// type expected to bring the most per room (and never with one expected to lose), and builds a floor only when no
// room is free, the outlook after it stays positive and a type would fill it without losing.
#pragma once

#include "Player.h"

namespace velmora::sim {

class CautiousPlayer : public Player {
 public:
  void Act(GameSession& session) override;
};

}  // namespace velmora::sim
