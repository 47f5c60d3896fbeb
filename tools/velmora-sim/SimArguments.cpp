// The command line of velmora-sim: [--seed N] --weeks K FILE.
#include "SimArguments.h"

#include <charconv>

namespace velmora::sim {

namespace {

// More weeks than a whole game has change nothing, but they are still a sane request; this only keeps
// a typing slip from spinning for hours.
constexpr long MostWeeks = 1'000'000;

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
  if (!haveWeeks || !haveFile) return std::nullopt;
  return parsed;
}

}  // namespace velmora::sim
