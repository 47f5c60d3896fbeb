// The one rule for a name the player types: it may not be left empty, nor made of blanks only.
#include "core/state/NameRefusal.h"

#include <string_view>

#include "core/language/Translation.h"

namespace velmora {

namespace {

// Whether the UTF-8 text holds anything but half-width (U+0020) and full-width (U+3000) spaces.
bool HoldsMoreThanBlanks(std::string_view text) {
  constexpr std::string_view halfWidthSpace = " ";
  constexpr std::string_view fullWidthSpace = "\u3000";
  while (!text.empty()) {
    if (text.starts_with(halfWidthSpace)) {
      text.remove_prefix(halfWidthSpace.size());
    } else if (text.starts_with(fullWidthSpace)) {
      text.remove_prefix(fullWidthSpace.size());
    } else {
      return true;
    }
  }
  return false;
}

}  // namespace

std::optional<std::string> MissingNameRefusal(const std::string& name, NamedThing what) {
  if (HoldsMoreThanBlanks(name)) return std::nullopt;
  return what == NamedThing::Building ? Tr("ビル名が入力されていません") : Tr("会社名が入力されていません");
}

}  // namespace velmora
