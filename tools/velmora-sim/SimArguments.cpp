// The command line of velmora-sim: [--seed N] [--player NAME] --weeks K FILE, or --games N --player NAME [--rules
// FILE.json].
#include "SimArguments.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string_view>
#include <utility>

#include "Player.h"

namespace velmora::sim {

namespace {

constexpr std::uint64_t MostSeed = std::numeric_limits<std::uint64_t>::max();

std::string PlayerList() {
  std::string names;
  for (const std::string_view name : PlayerNames) names += (names.empty() ? "" : ", ") + std::string(name);
  return names;
}

// Reads the arguments one by one, keeping the first reason to refuse them.
class Reader {
 public:
  explicit Reader(const std::vector<std::string>& args) : args_(args) {}

  std::optional<SimArguments> Read();

  std::string Refusal;  // why Read gave nothing

 private:
  std::nullopt_t Refuse(std::string why) {
    Refusal = std::move(why);
    return std::nullopt;
  }

  // The value after the option at i, which moves onto it; nothing when the option was given already or is the
  // last argument.
  std::optional<std::string> ValueOf(std::size_t& i, bool& given) {
    const std::string& option = args_[i];
    if (given) return Refuse(Tr("{option}: 二度指定されています", {{"option", option}}));
    if (i + 1 >= args_.size()) return Refuse(Tr("{option}: 値が続いていません", {{"option", option}}));
    given = true;
    return args_[++i];
  }

  // A whole number written in digits, perhaps after a minus, from least to most.
  template <typename Number>
  std::optional<Number> NumberOf(const std::string& option, const std::string& text, Number least, Number most) {
    const std::string_view digits = std::string_view(text).substr(text.starts_with('-') ? 1 : 0);
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
      return Refuse(Tr("{option} {value}: 数ではありません", {{"option", option}, {"value", text}}));
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || std::cmp_less(value, least) || std::cmp_greater(value, most))
      return Refuse(
          Tr("{option} {value}: {least}から{most}まででなければなりません",
             {{"option", option}, {"value", text}, {"least", std::to_string(least)}, {"most", std::to_string(most)}}));
    return value;
  }

  std::optional<SimArguments> Checked(const SimArguments& parsed);

  const std::vector<std::string>& args_;
  bool haveSeed_ = false;
  bool haveWeeks_ = false;
  bool haveFile_ = false;
  bool havePlayer_ = false;
  bool haveGames_ = false;
  bool haveJobs_ = false;
  bool haveRules_ = false;
};

std::optional<SimArguments> Reader::Read() {
  SimArguments parsed;
  for (std::size_t i = 0; i < args_.size(); ++i) {
    const std::string arg = args_[i];
    if (arg == "--seed") {
      const auto text = ValueOf(i, haveSeed_);
      if (!text) return std::nullopt;
      parsed.Seed = NumberOf<std::uint64_t>(arg, *text, 0, MostSeed);
      if (!parsed.Seed) return std::nullopt;
    } else if (arg == "--weeks") {
      const auto text = ValueOf(i, haveWeeks_);
      const auto weeks = text ? NumberOf<long>(arg, *text, 0, MostWeeks) : std::nullopt;
      if (!weeks) return std::nullopt;
      parsed.Weeks = *weeks;
    } else if (arg == "--player") {
      const auto name = ValueOf(i, havePlayer_);
      if (!name) return std::nullopt;
      if (std::find(PlayerNames.begin(), PlayerNames.end(), *name) == PlayerNames.end())
        return Refuse(Tr("--player {name}: そのプレイヤーはいません。プレイヤーは {players} です",
                         {{"name", *name}, {"players", PlayerList()}}));
      parsed.Player = *name;
    } else if (arg == "--games") {
      const auto text = ValueOf(i, haveGames_);
      const auto games = text ? NumberOf<long>(arg, *text, 1, MostGames) : std::nullopt;
      if (!games) return std::nullopt;
      parsed.Games = *games;
    } else if (arg == "--jobs") {
      const auto text = ValueOf(i, haveJobs_);
      const auto jobs = text ? NumberOf<int>(arg, *text, 1, MostJobs) : std::nullopt;
      if (!jobs) return std::nullopt;
      parsed.Jobs = *jobs;
    } else if (arg == "--rules") {
      const auto file = ValueOf(i, haveRules_);
      if (!file) return std::nullopt;
      if (file->empty()) return Refuse(Tr("{option}: ファイル名が空です", {{"option", arg}}));
      parsed.Rules = *file;
    } else if (arg == "--json") {
      if (parsed.Json) return Refuse(Tr("{option}: 二度指定されています", {{"option", arg}}));
      parsed.Json = true;
    } else if (arg == "--help") {
      return Refuse(Tr("--help: ほかの引数なしで、単独で指定します"));
    } else if (arg.starts_with("-") && arg != "--") {
      return Refuse(Tr("{option}: そのオプションはありません", {{"option", arg}}));
    } else {
      // "--" ends the options: what follows is FILE, even when it starts with "-".
      if (arg == "--" && i + 2 != args_.size()) return Refuse(Tr("--: あとに FILE だけが続かなければなりません"));
      const std::string& file = arg == "--" ? args_[++i] : arg;
      if (haveFile_) return Refuse(Tr("{file}: 二つ目の FILE です。遊ぶのは一つです", {{"file", file}}));
      if (file.empty()) return Refuse(Tr("{option}: ファイル名が空です", {{"option", "FILE"}}));
      parsed.File = file;
      haveFile_ = true;
    }
  }
  return Checked(parsed);
}

// What the arguments say together.
std::optional<SimArguments> Reader::Checked(const SimArguments& parsed) {
  if (haveGames_) {
    // New games are played to their end, and nothing is read or saved.
    if (haveWeeks_) return Refuse(Tr("--weeks: --games とは使えません。そのゲームは終わりまで遊びます"));
    if (haveFile_)
      return Refuse(Tr("{file}: --games は新しいゲームを遊ぶので、FILE は付けません", {{"file", parsed.File}}));
    if (!havePlayer_) return Refuse(Tr("--games: 誰が遊ぶかを --player で指定してください"));
    // Game k is the game of seed S + k: the last seed must still be a seed, or the games would start over at 0.
    const std::uint64_t first = parsed.Seed.value_or(FirstSeedOfGames);
    if (MostSeed - first < static_cast<std::uint64_t>(parsed.Games) - 1)
      return Refuse(Tr("--seed {first}: {games}回のゲームには{most}を超える種が要ります",
                       {{"first", std::to_string(first)},
                        {"games", std::to_string(parsed.Games)},
                        {"most", std::to_string(MostSeed)}}));
    return parsed;
  }
  // Other numbers are for studies of many games: a saved game is only ever played by the game's own.
  for (const auto& [given, option] : {std::pair{haveJobs_, "--jobs"}, {parsed.Json, "--json"}, {haveRules_, "--rules"}})
    if (given) return Refuse(Tr("{option}: --games と一緒にだけ使えます", {{"option", option}}));
  if (!haveWeeks_) return Refuse(Tr("--weeks K: 遊ぶ週の数がありません"));
  if (!haveFile_) return Refuse(Tr("FILE: 遊ぶ保存ゲームがありません"));
  return parsed;
}

}  // namespace

std::optional<SimArguments> ParseSimArguments(const std::vector<std::string>& args, std::string& refusal) {
  Reader reader(args);
  auto parsed = reader.Read();
  refusal = parsed ? std::string() : reader.Refusal;
  return parsed;
}

}  // namespace velmora::sim
