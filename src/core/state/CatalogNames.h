// The names of kinds, genres and statuses as the player reads them.
#pragma once

#include <cstdint>
#include <string>

namespace velmora {

std::string KindName(std::uint8_t kind);
// Only restaurants and hotels have genres; everything else gives the empty text.
std::string GenreName(std::uint8_t genre, std::uint8_t kind);
std::string StatusName(int status);
// A tenant's type as shown everywhere: the genre text followed directly by the kind text.
std::string TypeName(std::uint8_t genre, std::uint8_t kind);

}  // namespace velmora
