// The window captions that follow the building's level (the level-up itself is LevelUpAction).
#pragma once

#include <string>

namespace velmora {

// "最大4つのテナントを置くことが出来ます": the building window's caption when it becomes active.
std::string TenantLimitCaption(int level);

// "1フロアに最大4つのテナントを置くことが出来ます": after a level-up, and the placement window's caption.
std::string TenantsPerFloorCaption(int level);

}  // namespace velmora
