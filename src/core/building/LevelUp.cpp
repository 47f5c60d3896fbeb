// The window captions that follow the building's level (the level-up itself is LevelUpAction).
#include "core/building/LevelUp.h"

#include "core/building/FloorLayout.h"
#include "core/language/Translation.h"

namespace velmora {

std::string TenantLimitCaption(int level) {
  const int tenants = RoomsOnFloor(level);
  return TrCount("最大{tenants}つのテナントを置くことが出来ます", "最大{tenants}つのテナントを置くことが出来ます",
                 tenants, {{"tenants", std::to_string(tenants)}});
}

std::string TenantsPerFloorCaption(int level) {
  const int tenants = RoomsOnFloor(level);
  return TrCount("1フロアに最大{tenants}つのテナントを置くことが出来ます",
                 "1フロアに最大{tenants}つのテナントを置くことが出来ます", tenants,
                 {{"tenants", std::to_string(tenants)}});
}

}  // namespace velmora
