// The names of kinds, genres and statuses as the player reads them.
#pragma once

#include <cstdint>
#include <string>

#include "core/state/GameState.h"

namespace velmora {

std::string KindName(CompanyKind kind);

// Only restaurants and hotels have genres; everything else gives the empty text.
std::string GenreName(std::uint8_t genre, CompanyKind kind);

std::string StatusName(CompanyStatus status);

// A tenant's type as shown everywhere: the genre text followed directly by the kind text.
std::string TypeName(std::uint8_t genre, CompanyKind kind);

}  // namespace velmora
