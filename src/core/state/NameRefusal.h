// The one rule for a name the player types: it may not be left empty.
#pragma once

#include <optional>
#include <string>

namespace velmora {

enum class NamedThing { Building, Company };

// "ビル名が入力されていません" or "会社名が入力されていません" for an empty name, else nothing. Whether the save file
// can hold the name is StoredTextRefusal's question.
std::optional<std::string> MissingNameRefusal(const std::string& name, NamedThing what);

}  // namespace velmora
