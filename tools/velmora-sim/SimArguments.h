// The command line of velmora-sim: [--seed N] --weeks K FILE.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora::sim {

struct SimArguments {
  std::optional<std::uint64_t> Seed;  // none: seeded from the time of day, as the game is
  long Weeks = 0;
  std::string File;
};

inline constexpr const char* UsageText = "usage: velmora-sim [--seed N] --weeks K FILE";
// What --help adds below the usage line.
inline constexpr const char* HelpText =
    "Plays the saved game in FILE K weeks forward through the game's own clock and saves it back.\n"
    "  --weeks K  weeks to play (0 to 1000000); the game stops early when it ends\n"
    "  --seed N   seed of the random numbers, so the same seed plays the same weeks\n"
    "Prints year,month,P,U,N,funds for each settled month (P the business result, U the upkeep, N the net\n"
    "result) and every event message on standard error.\n"
    "Exit codes: 0 done, 1 FILE could not be read or written, 2 bad arguments, 3 the game was lost\n"
    "(FILE is then left as it was).\n";

// The arguments after the program's name, or nothing when they do not fit the usage.
std::optional<SimArguments> ParseSimArguments(const std::vector<std::string>& args);

}  // namespace velmora::sim
