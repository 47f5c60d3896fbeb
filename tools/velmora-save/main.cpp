// velmora-save: checks, prints and creates save files with the game's own code, for players and tests.
#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "OutputCheck.h"
#include "RecordDump.h"
#include "core/actions/NewGameAction.h"
#include "core/language/Translation.h"
#include "core/state/GameSession.h"
#include "storage/SaveSlot.h"

namespace {

// Status 1 means the command was understood but failed and printed a reason; status 2 means the
// arguments did not fit any form of the usage.
constexpr int ExitOk = 0;
constexpr int ExitRefused = 1;
constexpr int ExitUsage = 2;

constexpr const char* UsageText = velmora::Untranslated(
    "使い方: velmora-save check FILE\n"
    "        velmora-save dump FILE\n"
    "        velmora-save new --building NAME --company NAME [--seed N] [--rules SET] FILE\n"
    "        velmora-save --help\n"
    "  check  ゲームが FILE を読み込めるなら ok と書いて終了コード 0、読み込めなければ理由を書いて 1\n"
    "  dump   FILE の記録を一つの JSON オブジェクトとして書きます。ゲーム本来のルール以外のルールセットの\n"
    "         ゲームには RuleSet（その名前）と BankLoan（返済中の融資）も付きます\n"
    "  new    新しいゲームの記録を、最初の配置の前の状態で、ルールセット SET で書きます: standard（ゲーム\n"
    "         本来のルール、既定）または gentle。遊んでいるゲームが FILE を使っている間は断ります（終了コード 1）\n"
    "  出力を書けなかったとき（ディスクがいっぱい、閉じたパイプ）も終了コード 1\n");

// A usage error prints the text to stderr. Only a lone --help prints it to stdout and exits with
// 0.
int Usage() {
  std::fputs(velmora::Tr(UsageText).c_str(), stderr);
  return ExitUsage;
}

int Refused(const std::string& why) {
  std::fprintf(stderr, "%s\n", why.c_str());
  return ExitRefused;
}

// A file name is the bytes it was given as, whatever the locale makes of them.
velmora::FilePath PathArgument(const std::string& argument) { return velmora::FilePath(argument); }

// The state is only a target for the read. Any reason returned by ReadSaveFile becomes the refusal
// message, and "ok" is printed only when there is none.
int Check(const std::string& file) {
  velmora::GameState state;
  if (auto why = velmora::ReadSaveFile(PathArgument(file), state)) return Refused(*why);
  std::puts(velmora::Tr("ok").c_str());
  return ExitOk;
}

int Dump(const std::string& file) {
  velmora::GameState state;
  if (auto why = velmora::ReadSaveFile(PathArgument(file), state)) return Refused(*why);
  // The JSON is written without a trailing newline.
  std::fputs(velmora::DumpGameState(state).c_str(), stdout);
  return ExitOk;
}

std::optional<std::uint64_t> ParseSeed(std::string_view text) {
  std::uint64_t seed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
  // The whole text must be consumed: "12x" stops at the x, and "-1" or "+1" is rejected by the
  // unsigned parse. An empty text fails, and a value beyond 64 bits gives an out-of-range error.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return seed;
}

// Options may come in any order, and each may be given only once. A repeated option, an option
// with no value after it, or a second file name all fall through to Usage. The argument after an
// option is always taken as its value, even when it begins with "--".
int New(const std::vector<std::string>& arguments) {
  std::optional<std::string> building, company, file;
  std::optional<std::uint64_t> seed;
  std::optional<velmora::RuleSet> rules;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    const bool hasValue = i + 1 < arguments.size();
    if (argument == "--building" && hasValue && !building) {
      building = arguments[++i];
    } else if (argument == "--company" && hasValue && !company) {
      company = arguments[++i];
    } else if (argument == "--seed" && hasValue && !seed) {
      seed = ParseSeed(arguments[++i]);
      if (!seed) return Usage();
    } else if (argument == "--rules" && hasValue && !rules) {
      rules = velmora::RuleSetFromKey(arguments[++i]);
      if (!rules) return Usage();
    } else if (!argument.starts_with("--") && !file) {
      file = argument;
    } else {
      return Usage();
    }
  }
  if (!building || !company || !file) return Usage();
  velmora::GameState state;
  // value_or evaluates its argument first, so a time-and-entropy seed is drawn even when --seed
  // was given; it is then discarded.
  velmora::RandomSource random(seed.value_or(velmora::RandomSource::SeedFromTimeAndEntropy()));
  velmora::GameObserver observer;
  velmora::GameSession session(state, random, observer);
  if (auto why =
          velmora::NewGameAction(*building, *company, rules.value_or(velmora::RuleSet::Standard)).Execute(session))
    return Refused(*why);
  // The file is written only after the new game has been set up without error, so a refused game
  // never creates or replaces a file.
  if (auto why = velmora::WriteSaveFile(PathArgument(*file), state)) return Refused(*why);
  return ExitOk;
}

int Run(const std::vector<std::string>& arguments) {
  if (arguments.empty()) return Usage();
  const std::string& command = arguments[0];
  // --help counts only when it is the sole argument; check and dump each need exactly one file
  // name.
  if (command == "--help" && arguments.size() == 1) {
    std::fputs(velmora::Tr(UsageText).c_str(), stdout);
    return ExitOk;
  }
  const std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
  if (command == "check" && rest.size() == 1) return Check(rest[0]);
  if (command == "dump" && rest.size() == 1) return Dump(rest[0]);
  if (command == "new") return New(rest);
  return Usage();
}

}  // namespace

int main(int argc, char** argv) {
  // The language is chosen before Run, so every Tr call, including the usage text, uses the one
  // from the environment.
  velmora::UseLanguage(velmora::LanguageFromEnvironment());
  return velmora::tools::StatusAfterOutput(Run(std::vector<std::string>(argv + 1, argv + argc)));
}
