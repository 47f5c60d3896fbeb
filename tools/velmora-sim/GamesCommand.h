// velmora-sim --games: plays many new games with a player and prints their summary.
#pragma once

#include "SimArguments.h"

namespace velmora::sim {

// Prints the summary on standard output and a progress bar on standard error when it is a terminal; returns the
// exit code.
int RunGamesCommand(const SimArguments& arguments);

}  // namespace velmora::sim
