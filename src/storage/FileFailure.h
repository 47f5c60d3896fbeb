// What a failed file operation says to the player: the system's error number as a Japanese reason.
#pragma once

#include <string>
#include <sys/types.h>

namespace velmora {

// The reason for errno value `error`: the common ones in the game's own words, any other in the system's text.
std::string FailureReason(int error);

// The kind of a file that is not a regular one ("名前付きパイプ", "デバイス", "フォルダ", ...), from st_mode;
// nothing for a regular file.
const char* IrregularKindName(mode_t mode);

// The refusal for a path whose file is of that kind: only regular files are read or replaced.
std::string NotRegularFileReason(const char* kindName);

}  // namespace velmora
