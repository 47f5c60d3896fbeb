// What a system error number says to the player, in the language in use.
#pragma once

#include <string>

namespace velmora {

// The reason behind a failed system call, from its errno: the errors the core meets worded in the language in
// use, any other by its number.
std::string SystemErrorReason(int error);

}  // namespace velmora
