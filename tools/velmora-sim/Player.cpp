// The scripted players by name.
#include "Player.h"

#include "BuilderPlayer.h"
#include "CautiousPlayer.h"
#include "GrowerPlayer.h"
#include "IdlePlayer.h"
#include "SteadyPlayer.h"

namespace velmora::sim {

// Compares the name exactly against each of the five names PlayerNames lists and builds a fresh
// player for it; any other name, or a different case, gives nullptr, which the caller must check.
std::unique_ptr<Player> MakePlayer(std::string_view name) {
  if (name == "idle") return std::make_unique<IdlePlayer>();
  if (name == "cautious") return std::make_unique<CautiousPlayer>();
  if (name == "builder") return std::make_unique<BuilderPlayer>();
  if (name == "steady") return std::make_unique<SteadyPlayer>();
  if (name == "grower") return std::make_unique<GrowerPlayer>();
  return nullptr;
}

}  // namespace velmora::sim
