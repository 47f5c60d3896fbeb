// The command line of velmora-sim: [--seed N] [--player NAME] --weeks K FILE, or --games N --player NAME [--rules
// FILE.json].
#include "SimArguments.h"

#include <algorithm>
#include <charconv>

#include "Player.h"

namespace velmora::sim {

namespace {

// More weeks than a whole game has change nothing, but they are still a sane request; this only keeps
// a typing slip from spinning for hours. The same goes for games and threads.
constexpr long MostWeeks = 1'000'000;
constexpr long MostGames = 10'000'000;
constexpr int MostJobs = 1024;

template <typename Number>
std::optional<Number> WholeNumber(const std::string& text) {
  Number value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace

std::optional<SimArguments> ParseSimArguments(const std::vector<std::string>& args) {
  SimArguments parsed;
  bool haveWeeks = false;
  bool haveFile = false;
  bool havePlayer = false;
  bool haveJobs = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool hasValue = i + 1 < args.size();
    if (arg == "--seed") {
      if (parsed.Seed || !hasValue) return std::nullopt;
      parsed.Seed = WholeNumber<std::uint64_t>(args[++i]);
      if (!parsed.Seed) return std::nullopt;
    } else if (arg == "--weeks") {
      if (haveWeeks || !hasValue) return std::nullopt;
      const auto weeks = WholeNumber<long>(args[++i]);
      if (!weeks || *weeks < 0 || *weeks > MostWeeks) return std::nullopt;
      parsed.Weeks = *weeks;
      haveWeeks = true;
    } else if (arg == "--player") {
      if (havePlayer || !hasValue) return std::nullopt;
      parsed.Player = args[++i];
      if (std::find(PlayerNames.begin(), PlayerNames.end(), parsed.Player) == PlayerNames.end()) return std::nullopt;
      havePlayer = true;
    } else if (arg == "--games") {
      if (parsed.Games != 0 || !hasValue) return std::nullopt;
      const auto games = WholeNumber<long>(args[++i]);
      if (!games || *games < 1 || *games > MostGames) return std::nullopt;
      parsed.Games = *games;
    } else if (arg == "--jobs") {
      if (haveJobs || !hasValue) return std::nullopt;
      const auto jobs = WholeNumber<int>(args[++i]);
      if (!jobs || *jobs < 1 || *jobs > MostJobs) return std::nullopt;
      parsed.Jobs = *jobs;
      haveJobs = true;
    } else if (arg == "--rules") {
      if (!parsed.Rules.empty() || !hasValue || args[i + 1].empty()) return std::nullopt;
      parsed.Rules = args[++i];
    } else if (arg == "--json") {
      if (parsed.Json) return std::nullopt;
      parsed.Json = true;
    } else if (arg == "--") {
      if (haveFile || i + 2 != args.size()) return std::nullopt;
      parsed.File = args[++i];
      haveFile = true;
    } else if (arg.empty() || arg[0] == '-' || haveFile) {
      return std::nullopt;
    } else {
      parsed.File = arg;
      haveFile = true;
    }
  }
  if (parsed.Games != 0) {
    // New games are played to their end, and nothing is read or saved.
    if (haveWeeks || haveFile || !havePlayer) return std::nullopt;
    return parsed;
  }
  // Other numbers are for studies of many games: a saved game is only ever played by the game's own.
  if (!haveWeeks || !haveFile || haveJobs || parsed.Json || !parsed.Rules.empty()) return std::nullopt;
  return parsed;
}

}  // namespace velmora::sim
