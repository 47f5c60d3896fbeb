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

// The arguments after the program's name, or nothing when they do not fit the usage.
std::optional<SimArguments> ParseSimArguments(const std::vector<std::string>& args);

}  // namespace velmora::sim
