// The command line of velmora-sim: [--seed N] [--player NAME] --weeks K FILE, or --games N --player NAME [--rules
// SET|FILE.json].
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/language/Translation.h"

namespace velmora::sim {

struct SimArguments {
  std::optional<std::uint64_t> Seed;  // none: seeded from the time of day, as the game is (FILE), or 1 (--games)
  long Weeks = 0;
  std::string File;
  std::string Player = "idle";
  long Games = 0;  // 0: play FILE; more: play this many new games
  int Jobs = 0;    // threads for --games; 0: one per processor
  bool Json = false;
  std::string Rules;  // --rules: a rule set's name or a file of balance numbers for the games; empty: the game's own
};

// More weeks than a whole game has change nothing, but they are still a sane request; this only keeps a typing slip
// from spinning for hours. The same goes for games and threads. The games' summary holds counts, not the games,
// so any number of games up to the most takes the same memory.
inline constexpr long MostWeeks = 1'000'000;
inline constexpr long MostGames = 10'000'000;
inline constexpr int MostJobs = 1024;
// The seed of the first of many games unless --seed says otherwise.
inline constexpr std::uint64_t FirstSeedOfGames = 1;

inline constexpr const char* UsageText = Untranslated(
    "usage: velmora-sim [--seed N] --weeks K FILE\n"
    "   or: velmora-sim [--seed N] --player NAME --weeks K FILE\n"
    "   or: velmora-sim --games N --player NAME [--seed S] [--jobs J] [--json] [--rules SET|FILE.json]");
// What --help adds below the usage lines.
inline constexpr const char* HelpText = Untranslated(
    "Plays the saved game in FILE K weeks forward through the game's own clock and saves it back, by the rule\n"
    "set the game was started with.\n"
    "  --weeks K  weeks to play (0 to 1000000); the game stops early when it ends\n"
    "  --seed N   seed of the random numbers, so the same seed plays the same weeks\n"
    "  --player NAME  a scripted player decides once a week, before the week is played, through the\n"
    "             game's own actions: idle (does nothing, the default), cautious, builder, steady or grower\n"
    "Prints year,month,P,U,N,funds for each settled month (P the business result, U the upkeep, N the net\n"
    "result) and every event message on standard error.\n"
    "Exit codes: 0 done, 1 FILE could not be read or written or the output could not be written, 2 bad\n"
    "arguments (the first one wrong is named, with why, above the usage), 3 the game was lost (FILE is then\n"
    "left as it was).\n"
    "\n"
    "With --games N (1 to 10000000), plays N new games to their end with the player and prints one summary:\n"
    "the rule set, games won, the year of loss (quartiles and a histogram), the causes of loss, and the final funds "
    "and\n"
    "floors of the games won. Game k (from 0) is the new game of seed S + k: the seed seeds the game's\n"
    "random numbers, which roll the hundred years of events and every draw of play (S is 1 unless given;\n"
    "the last seed, S + N - 1, must not pass 18446744073709551615).\n"
    "  --jobs J   threads to play on (1 to 1024; default one per processor)\n"
    "  --json     the summary as JSON\n"
    "  --rules SET  plays the games by a rule set a player can choose: standard (the game's own, the\n"
    "             default) or gentle\n"
    "  --rules FILE.json  plays the games by other balance numbers, for a study: a JSON object whose keys\n"
    "             are the numbers' names in the code, e.g. {\"FundsAfterBankFailure\": 5000}; a number not\n"
    "             named keeps the game's own value; it must be a regular\n"
    "             file (not a pipe or a device) of at most 65536 bytes\n"
    "A progress bar goes to standard error when it is a terminal. Exit codes: 0 done, 1 the summary could not\n"
    "be written, 2 bad arguments or a rules file that cannot be read or holds an unknown name or a bad value.\n");

// The arguments after the program's name, or nothing when they do not fit the usage, and then refusal says which
// argument is wrong and why ("--games abc: not a number").
std::optional<SimArguments> ParseSimArguments(const std::vector<std::string>& args, std::string& refusal);

}  // namespace velmora::sim
