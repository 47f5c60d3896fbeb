// The one rule for a name the player types: it may not be left empty, nor made of blanks only.
#pragma once

#include <optional>
#include <string>

namespace velmora {

enum class NamedThing { Building, Company };

// "ビル名が入力されていません" or "会社名が入力されていません" for a name that is empty or holds nothing but
// half-width and full-width spaces (it would show as nothing in every window), else nothing. Whether the save file
// can hold the name is StoredTextRefusal's question.
std::optional<std::string> MissingNameRefusal(const std::string& name, NamedThing what);

}  // namespace velmora
