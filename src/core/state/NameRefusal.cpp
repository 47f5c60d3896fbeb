// The one rule for a name the player types: it may not be left empty.
#include "core/state/NameRefusal.h"

namespace velmora {

std::optional<std::string> MissingNameRefusal(const std::string& name, NamedThing what) {
  if (!name.empty()) return std::nullopt;
  return std::string(what == NamedThing::Building ? "ビル名" : "会社名") + "が入力されていません";
}

}  // namespace velmora
