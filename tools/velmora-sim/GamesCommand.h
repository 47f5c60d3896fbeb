// velmora-sim --games: plays many new games with a player and prints their summary.
#pragma once

#include <string>

#include "SimArguments.h"
#include "core/state/RuleSet.h"

namespace velmora::sim {

// Plays the new games by the rule set (rulesName names it, or the study's file, in the summary). Prints the summary
// on standard output and a progress bar on standard error when it is a terminal; returns the exit code.
int RunGamesCommand(const SimArguments& arguments, RuleSet rules, const std::string& rulesName);

}  // namespace velmora::sim
