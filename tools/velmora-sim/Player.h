// A scripted player of velmora-sim: decides once a week, before the clock ticks, through the core's own actions.
#pragma once

#include <array>
#include <memory>
#include <string_view>

namespace velmora {
class GameSession;
}

namespace velmora::sim {

// A player sees what the windows show (the record's fields, the outlook, the expected results) and acts through
// the functions the windows call. It never reads the pre-rolled event calendar, except the completion of a
// construction it started itself: a player cannot see the future.
class Player {
 public:
  virtual ~Player() = default;
  // One week's decisions, made before the week is played.
  virtual void Act(GameSession& session) = 0;
};

// The players --player accepts, in the order the help lists them.
inline constexpr std::array<std::string_view, 5> PlayerNames{"idle", "cautious", "builder", "steady", "grower"};

// The player of that name, or nothing when there is none.
std::unique_ptr<Player> MakePlayer(std::string_view name);

}  // namespace velmora::sim
