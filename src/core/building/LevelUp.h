// Raising the building's level when the funds reach the thresholds, and the window captions it changes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace velmora {

class GameSession;

// Raises the level by one and gives the lobby its new Expectation and Profit, or returns the message
// that refuses it. Costs nothing.
std::optional<std::string> LevelUp(GameSession& session);

// "最大4つのテナントを置くことが出来ます": the building window's caption when it becomes active.
std::string TenantLimitCaption(int level);

// "1フロアに最大4つのテナントを置くことが出来ます": after a level-up, and the placement window's caption.
std::string TenantsPerFloorCaption(int level);

}  // namespace velmora
