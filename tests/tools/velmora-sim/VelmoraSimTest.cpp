// Guards velmora-sim: on a crafted save it prints what the game's own tick settles, saves what the game would save, and
// refuses bad input with its exit codes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "JapaneseCharacters.h"
#include "Player.h"
#include "SessionFixture.h"
#include "core/save/LoadGame.h"
#include "core/save/SaveFile.h"
#include "core/simulation/ClockTick.h"
#include "core/state/GameSession.h"
#include "core/state/NewGame.h"
#include "core/state/RecordRules.h"
#include "storage/SlotLock.h"

using namespace velmora;

namespace {

// An observer that keeps every event message in order; the tests compare it line for line with
// velmora-sim's standard error, so the program must report the same events as the game's own
// session.
class MessageLog : public GameObserver {
 public:
  void EventMessage(const std::string& text) override { Lines.push_back(text); }
  std::vector<std::string> Lines;
};

// ExitCode stays -1 when the process did not exit on its own, for example when a signal ended it;
// Out and Err hold the captured streams split into lines.
struct RunResult {
  int ExitCode = -1;
  std::vector<std::string> Out;
  std::vector<std::string> Err;
};

// Reads the whole file as raw bytes; a file that cannot be opened yields an empty vector rather
// than an error.
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Truncates first, so a shorter save fully replaces a longer one left by an earlier step.
void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Opened in text mode; getline drops each newline, and an empty or missing file gives no lines,
// which the tests read as nothing printed.
std::vector<std::string> LinesOfFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// SerializeGameState returns an error value on failure; EXPECT_FALSE records that against the
// calling test without stopping it, since a fatal assert cannot be used in a function that returns
// a value.
std::vector<std::uint8_t> Serialized(const GameState& state) {
  std::vector<std::uint8_t> bytes;
  EXPECT_FALSE(SerializeGameState(state, bytes).has_value());
  return bytes;
}

// A game in its second year: company 1 open on floors 2 and 3, company 2 closed on floor 4.
GameState CraftedGame() {
  velmora::testing::SessionFixture<GameObserver> game(5, "テストビル", "一号社");
  GameState& state = game.state;
  Company& one = state.Building.Companies[1];
  one.Status = CompanyStatus::Open;
  one.Rooms = 2;
  one.Expectation = 40;
  Company& two = state.Building.Companies[2];
  // Company 2 starts as a copy of company 1, so every field not overwritten below matches company
  // 1.
  two = one;
  two.Name = "二号社";
  two.Kind = CompanyKind::Restaurant;
  two.Genre = 2;
  two.RoomCost = 22;
  two.MinRooms = 3;
  two.Status = CompanyStatus::Closed;
  two.Rooms = 1;
  const std::uint8_t floors[] = {2, 3, 4};
  // Gives each room a floor and a grid cell that agree: k 0 and 1 put company 1 in slots 0 and 1
  // of its lists, on floors 2 and 3; k 2 puts company 2 in its slot 0, on floor 4; each cell sits
  // in column 0 of the grid.
  for (int k = 0; k < 3; ++k) {
    Company& owner = k < 2 ? one : two;
    const int index = k < 2 ? 1 : 2;
    const auto slotInList = static_cast<std::size_t>(k < 2 ? k : 0);
    owner.RoomFloors[slotInList] = floors[k];
    owner.RoomSlots[slotInList] = 0;
    state.RoomGrid[floors[k]][0] = RoomCell{owner.Kind, static_cast<std::int16_t>(index)};
  }
  // Year 1, month 11, week 2: three weeks from here cross exactly one month end, which
  // LinesCanBeReadByAProgram counts on.
  state.Building.Today = GameDate{1, 11, 2};
  return state;
}

class VelmoraSimTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep each test's folder apart, so concurrent runs never
    // share a save; TearDown removes the folder.
    dir_ = std::filesystem::temp_directory_path() / ("velmora-sim-test-" + std::to_string(::getpid()) + "-" +
                                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    save_ = dir_ / "Save.Oxil";
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // environment is put before the command ("LANGUAGE=en").
  RunResult Run(const std::string& arguments, const std::string& environment = "") {
    const auto out = dir_ / "out.txt";
    const auto err = dir_ / "err.txt";
    // The command runs through the shell, so quoting inside arguments takes effect: '' passes an
    // empty argument, and a quoted name keeps its bytes as one argument.
    const std::string command =
        environment + " " + VELMORA_SIM_PATH + " " + arguments + " >" + out.string() + " 2>" + err.string();
    const int status = std::system(command.c_str());
    RunResult result;
    if (WIFEXITED(status)) result.ExitCode = WEXITSTATUS(status);
    result.Out = LinesOfFile(out);
    result.Err = LinesOfFile(err);
    return result;
  }

  std::filesystem::path dir_;
  std::filesystem::path save_;
};

// A file name is bytes: a save under a name that is not UTF-8 (Latin-1 "café") is played and saved back there.
TEST_F(VelmoraSimTest, AFileNameThatIsNotUtf8IsTakenAsItsBytes) {
  // Byte 0xE9 on its own is not valid UTF-8; the single quotes in the command keep the name as one
  // shell argument.
  const auto odd = dir_ / "caf\xe9.Oxil";
  const auto bytes = Serialized(CraftedGame());
  WriteBytes(odd, bytes);
  const RunResult run = Run("--seed 42 --weeks 5 '" + odd.string() + "'");
  ASSERT_EQ(run.ExitCode, 0) << (run.Err.empty() ? "" : run.Err.front());
  EXPECT_NE(ReadBytes(odd), bytes) << "the weeks played were saved back under the same name";
  // The backup is made under the same bytes of name, with .bak after them.
  EXPECT_TRUE(std::filesystem::exists(dir_ / "caf\xe9.Oxil.bak"));
}

TEST_F(VelmoraSimTest, MatchesTheGamesOwnTick) {
  const auto bytes = Serialized(CraftedGame());
  WriteBytes(save_, bytes);
  const RunResult run = Run("--seed 42 --weeks 100 " + save_.string());
  ASSERT_EQ(run.ExitCode, 0);

  // The same file loaded as the game loads it, ticked with the same seed.
  GameState loaded;
  // A returned value is an error; none means the bytes parsed into loaded.
  ASSERT_FALSE(ParseGameState(bytes, loaded).has_value());
  GameState state;
  RandomSource random(42);
  MessageLog messages;
  GameSession session(state, random, messages);
  ResumeLoadedGame(session, loaded);
  std::vector<std::string> expected;
  for (int i = 0; i < 100; ++i) {
    // ClockTickSettling yields a settlement only on a tick that closes a month; its six fields are
    // joined with commas, in the order velmora-sim prints them.
    if (auto s = ClockTickSettling(session)) {
      std::ostringstream line;
      line << s->Year << ',' << s->Month << ',' << s->Business << ',' << s->Upkeep << ',' << s->Net << ','
           << s->FundsAfter;
      expected.push_back(line.str());
    }
  }
  // 100 weeks at four a month make 25 month ends: starting from year 1, month 11, week 2, adding
  // 25 months lands on year 3, month 12, week 2, as the last check confirms.
  EXPECT_EQ(expected.size(), 25U);
  EXPECT_EQ(run.Out, expected);
  EXPECT_EQ(run.Err, messages.Lines);
  // The file velmora-sim saved back holds the same bytes as this session's state serialized, so
  // both ticked alike.
  EXPECT_EQ(ReadBytes(save_), Serialized(state));
  EXPECT_EQ(state.Building.Today, (GameDate{3, 12, 2}));
}

// A scripted player on a saved game acts before every week exactly as it does on the game's own session.
TEST_F(VelmoraSimTest, APlayerPlaysTheSavedGameAsOnTheGamesOwnSession) {
  const auto bytes = Serialized(CraftedGame());
  WriteBytes(save_, bytes);
  const RunResult run = Run("--seed 42 --player builder --weeks 60 " + save_.string());
  ASSERT_EQ(run.ExitCode, 0);

  GameState loaded;
  ASSERT_FALSE(ParseGameState(bytes, loaded).has_value());
  GameState state;
  RandomSource random(42);
  MessageLog messages;
  GameSession session(state, random, messages);
  ResumeLoadedGame(session, loaded);
  const auto builder = sim::MakePlayer("builder");
  std::vector<std::string> expected;
  for (int i = 0; i < 60; ++i) {
    // The player acts before each tick; velmora-sim must keep the same order for the lines and the
    // save to match.
    builder->Act(session);
    if (auto s = ClockTickSettling(session)) {
      std::ostringstream line;
      line << s->Year << ',' << s->Month << ',' << s->Business << ',' << s->Upkeep << ',' << s->Net << ','
           << s->FundsAfter;
      expected.push_back(line.str());
    }
  }
  EXPECT_EQ(run.Out, expected);
  EXPECT_EQ(run.Err, messages.Lines);
  EXPECT_EQ(ReadBytes(save_), Serialized(state));
  EXPECT_GT(state.Building.FloorCount, 5) << "the builder built";
}

// A gentle game plays by its own set through velmora-sim: a bank failure in March leaves the outlook negative and
// the steady player borrows (the game's own rules have no bank), and the save it writes back is still gentle.
TEST_F(VelmoraSimTest, AGentleSaveGoesOnByItsOwnSet) {
  for (const RuleSet rules : AllRuleSets) {
    SCOPED_TRACE(std::string(RuleSetKey(rules)));
    velmora::testing::SessionFixture<GameObserver> game(5, rules);
    // The game starts in March, week 1, and the calendar holds only a bank failure in week 2, so
    // the two weeks played reach the failure with no other event in the way.
    game.state.Building.Today = GameDate{1, 3, 1};
    game.state.EventCalendar = EventCalendarTable{};
    game.state.EventCalendar.At(1, 3, 2) = EventCode::BankFailure;
    WriteBytes(save_, Serialized(game.state));
    PlayBy(RuleSet::Standard);

    const RunResult run = Run("--seed 1 --player steady --weeks 2 " + save_.string());
    ASSERT_EQ(run.ExitCode, 0) << (run.Err.empty() ? "" : run.Err.front());
    GameState after;
    ASSERT_EQ(ParseGameState(ReadBytes(save_), after), std::nullopt);
    EXPECT_EQ(RuleSetOfRecord(after), rules);
    // Outstanding() is compared with a bool: a loan exists after the two weeks exactly when the
    // set is Gentle.
    EXPECT_EQ(LoanOf(after).Outstanding(), rules == RuleSet::Gentle);
  }
}

TEST_F(VelmoraSimTest, LinesCanBeReadByAProgram) {
  WriteBytes(save_, Serialized(CraftedGame()));
  const RunResult run = Run("--weeks 3 --seed 7 " + save_.string());
  ASSERT_EQ(run.ExitCode, 0);
  ASSERT_EQ(run.Out.size(), 1U);  // week 2 to week 1 of the next month crosses one month end
  std::istringstream fields(run.Out[0]);
  std::vector<long long> values;
  // std::stoll throws on a field that is not a number, which fails the test as an uncaught
  // exception.
  for (std::string field; std::getline(fields, field, ',');) values.push_back(std::stoll(field));
  ASSERT_EQ(values.size(), 6U);
  EXPECT_EQ(values[0], 1);
  EXPECT_EQ(values[1], 11);
  // The fields are year, month, business, upkeep, net and funds after, as MatchesTheGamesOwnTick
  // builds them, so net must be business less upkeep.
  EXPECT_EQ(values[4], values[2] - values[3]);
}

TEST_F(VelmoraSimTest, LostGameWritesNothing) {
  GameState game = CraftedGame();
  game.EventCalendar = EventCalendarTable{};  // no bank failure to rescue the funds
  // With funds at minus a million and no event to raise them, the game is lost at the first March
  // settlement, in year 2.
  game.Building.Funds = -1000000;
  const auto bytes = Serialized(game);
  WriteBytes(save_, bytes);
  const RunResult run = Run("--seed 1 --weeks 400 " + save_.string());
  // Exit code 3 marks a lost game, apart from 1 for a bad file and 2 for bad arguments in the
  // other tests.
  EXPECT_EQ(run.ExitCode, 3);
  ASSERT_FALSE(run.Out.empty());
  EXPECT_EQ(run.Out.back(), "ゲームオーバー");
  EXPECT_EQ(run.Out[run.Out.size() - 2].rfind("2,3,", 0), 0U);  // lost at the end of March of year 2
  EXPECT_EQ(ReadBytes(save_), bytes);
}

TEST_F(VelmoraSimTest, FinishedGameStaysFinished) {
  GameState game = CraftedGame();
  // Year 100, month 12, week 3: the month end within the ten weeks is the last settlement, printed
  // once, after which the game is finished.
  game.Building.Today = GameDate{100, 12, 3};
  WriteBytes(save_, Serialized(game));
  RunResult run = Run("--seed 1 --weeks 10 " + save_.string());
  ASSERT_EQ(run.ExitCode, 0);
  ASSERT_EQ(run.Out.size(), 1U);
  EXPECT_EQ(run.Out[0].rfind("100,12,", 0), 0U);

  // The saved finished game loads again and is never settled twice.
  const auto finished = ReadBytes(save_);
  run = Run("--seed 1 --weeks 10 " + save_.string());
  EXPECT_EQ(run.ExitCode, 0);
  EXPECT_TRUE(run.Out.empty());
  // Same bytes: further weeks on a finished game leave its save as it was.
  EXPECT_EQ(ReadBytes(save_), finished);
}

TEST_F(VelmoraSimTest, RefusesBadFiles) {
  // A missing file and a file too short to parse both exit with 1, and the bad file is left as it
  // was.
  EXPECT_EQ(Run("--weeks 1 " + (dir_ / "missing.Oxil").string()).ExitCode, 1);
  WriteBytes(save_, {1, 2, 3});
  const RunResult run = Run("--weeks 1 " + save_.string());
  EXPECT_EQ(run.ExitCode, 1);
  EXPECT_FALSE(run.Err.empty());
  EXPECT_EQ(ReadBytes(save_), (std::vector<std::uint8_t>{1, 2, 3}));
}

// The help is in the language in use, Japanese under a Japanese desktop; every number a rules file may set is
// listed from its row, with its value, range, unit and help.
TEST_F(VelmoraSimTest, HelpPrintsTheUsageOnStandardOutput) {
  const std::vector<std::string> japanese = {
      "使い方: velmora-sim [--seed N] --weeks K FILE",
      "FILE の保存されたゲームを、ゲーム自身の時計で K 週進めて保存し直します。ルールはそのゲームを始めた",
      "  ProfitCapFactor  1.5 factor、0から10まで: a company's month's profit is at most its rooms' charge times this",
      "  EventChanceLimit  2 chance in 1000、-1から1000まで: each random event's chance a week",
      "  StartWeek  1 week、固定: the week a new game starts in"};
  const std::vector<std::string> english = {
      "usage: velmora-sim [--seed N] --weeks K FILE",
      "Plays the saved game in FILE K weeks forward through the game's own clock and saves it back, by the rule",
      "  ProfitCapFactor  1.5 factor, from 0 to 10: a company's month's profit is at most its rooms' charge times this",
      "  EventChanceLimit  2 chance in 1000, from -1 to 1000: each random event's chance a week",
      "  StartWeek  1 week, fixed: the week a new game starts in"};
  // In the second and fourth cases, LANGUAGE, LC_ALL and LC_MESSAGES are emptied so that LANG
  // decides: ja_JP gives Japanese, and de_DE falls to English.
  const struct {
    std::string Environment;
    const std::vector<std::string>& Lines;
  } cases[] = {
      {"LANGUAGE=ja", japanese},
      {"LANGUAGE= LC_ALL= LC_MESSAGES= LANG=ja_JP.UTF-8", japanese},
      {"LANGUAGE=en", english},
      {"LANGUAGE= LC_ALL= LC_MESSAGES= LANG=de_DE.UTF-8", english},
  };
  for (const auto& c : cases) {
    const RunResult run = Run("--help", c.Environment);
    EXPECT_EQ(run.ExitCode, 0) << c.Environment;
    // More than four lines, so that Out[3] can be read; the first two expected lines are checked
    // at the fixed places Out[0] and Out[3].
    ASSERT_GT(run.Out.size(), 4U) << c.Environment;
    EXPECT_EQ(run.Out[0], c.Lines[0]) << c.Environment;
    EXPECT_EQ(run.Out[3], c.Lines[1]) << c.Environment;
    EXPECT_TRUE(run.Err.empty()) << c.Environment;
    // From index 2 on, the expected lines are rows of numbers, each a whole line found anywhere in
    // the help: name, value, unit, range and help, in the language's punctuation.
    for (std::size_t i = 2; i < c.Lines.size(); ++i)
      EXPECT_NE(std::find(run.Out.begin(), run.Out.end(), c.Lines[i]), run.Out.end()) << c.Environment << c.Lines[i];
  }
}

// Refusals are in the language in use too.
TEST_F(VelmoraSimTest, JapaneseRefusalsUnderAJapaneseDesktop) {
  const RunResult run = Run("--weeks x", "LANGUAGE=ja");
  EXPECT_EQ(run.ExitCode, 2);
  // Four lines: the reason, then the three lines of usage, as
  // RefusesBadArgumentsNamingTheFirstWrongOne also requires.
  ASSERT_EQ(run.Err.size(), 4U);
  EXPECT_EQ(run.Err[0], "--weeks x: 数ではありません");
  EXPECT_EQ(run.Err[1], "使い方: velmora-sim [--seed N] --weeks K FILE");
}

// In English the help, the usage and the refusals say nothing in Japanese.
TEST_F(VelmoraSimTest, EnglishMessagesHoldNoJapanese) {
  const std::string rules = (dir_ / "rules.json").string();
  // 90 puts FireLeastBurntPercent above FireMostBurntPercent, so the file is refused, and that
  // refusal is also checked for Japanese.
  std::ofstream(rules) << R"({"FireLeastBurntPercent": 90})";
  for (const std::string& arguments :
       std::vector<std::string>{"--help", "--weeks", "--weeks 1 " + (dir_ / "missing.Oxil").string(),
                                "--games 1 --player idle --rules " + rules}) {
    const RunResult run = Run(arguments, "LANGUAGE=en");
    std::string said;
    // Standard output and standard error are joined, so a Japanese character in either stream
    // fails the case; said must not be empty, so each case prints something.
    for (const auto& lines : {run.Out, run.Err})
      for (const std::string& line : lines) said += line + "\n";
    EXPECT_FALSE(said.empty()) << arguments;
    EXPECT_EQ(velmora::testing::FirstJapaneseCharacter(said), "") << arguments << ": " << said;
  }
}

TEST_F(VelmoraSimTest, RefusesASlotThatARunningGameHolds) {
  WriteBytes(save_, Serialized(CraftedGame()));
  const auto before = ReadBytes(save_);
  // The lock, taken in this process, stands for a running game that holds the slot; Held is the
  // outcome the test needs before it runs velmora-sim.
  velmora::SlotLock lock(QString::fromStdString(save_.string()));
  ASSERT_EQ(lock.Take(), velmora::SlotLock::Claim::Held);
  const RunResult run = Run("--seed 1 --weeks 8 " + save_.string());
  EXPECT_EQ(run.ExitCode, 1);
  ASSERT_FALSE(run.Err.empty());
  EXPECT_NE(run.Err[0].find(velmora::SlotInUseText), std::string::npos) << run.Err[0];
  EXPECT_TRUE(run.Out.empty()) << "no week was played";
  EXPECT_EQ(ReadBytes(save_), before);
}

// Each bad argument is named with why, on the line above the usage.
TEST_F(VelmoraSimTest, RefusesBadArgumentsNamingTheFirstWrongOne) {
  WriteBytes(save_, Serialized(CraftedGame()));
  const std::string file = save_.string();
  // The player list is part of the expected refusal, word for word and in this order.
  const std::string players = "the players are idle, cautious, builder, steady, grower";
  // The last two cases reach past the largest 64-bit seed: from 18446744073709551614, three games
  // need 614, 615 and one seed past; from 615, two games need one seed past.
  const struct {
    std::string Arguments;
    std::string Says;
  } cases[] = {
      {"", "--weeks K: missing, the weeks to play"},
      {file, "--weeks K: missing, the weeks to play"},
      {"--weeks " + file, "--weeks " + file + ": not a number"},
      {"--weeks -1 " + file, "--weeks -1: must be from 0 to 1000000"},
      {"--weeks 1000001 " + file, "--weeks 1000001: must be from 0 to 1000000"},
      {"--weeks x " + file, "--weeks x: not a number"},
      {"--weeks 1", "FILE: missing, the saved game to play"},
      {"--weeks 1 ''", "FILE: the file name is empty"},
      {"--weeks 1 --seed " + file, "--seed " + file + ": not a number"},
      {"--seed 1 --seed 2 --weeks 1 " + file, "--seed: given twice"},
      {"--weeks 1 " + file + " " + file, file + ": a second FILE, where one is played"},
      {"--weeks 1 -- " + file + " " + file, "--: FILE alone must follow"},
      {"--week 1 " + file, "--week: no such option"},
      {"--weeks 1 --seed -3 " + file, "--seed -3: must be from 0 to 18446744073709551615"},
      {"--weeks 1 --seed 18446744073709551616 " + file,
       "--seed 18446744073709551616: must be from 0 to "
       "18446744073709551615"},
      {"--help --weeks 1 " + file, "--help: alone, without other arguments"},
      {"--player nobody --weeks 1 " + file, "--player nobody: no such player; " + players},
      {"--player idle --player idle --weeks 1 " + file, "--player: given twice"},
      {"--weeks 1 --jobs 2 " + file, "--jobs: only with --games"},
      {"--weeks 1 --json " + file, "--json: only with --games"},
      {"--games 3", "--games: --player must say who plays"},
      {"--games 0 --player idle", "--games 0: must be from 1 to 10000000"},
      {"--games 10000001 --player idle", "--games 10000001: must be from 1 to 10000000"},
      {"--games 99999999999999999999 --player idle", "--games 99999999999999999999: must be from 1 to 10000000"},
      {"--games x --player idle", "--games x: not a number"},
      {"--games '' --player idle", "--games : not a number"},
      {"--games 3 --player idle --weeks 2", "--weeks: not with --games, whose games are played to their end"},
      {"--games 3 --player idle " + file, file + ": no FILE with --games, which plays new games"},
      {"--games 3 --player idle --jobs 0", "--jobs 0: must be from 1 to 1024"},
      {"--games 3 --player idle --jobs 1025", "--jobs 1025: must be from 1 to 1024"},
      {"--games 3 --games 3 --player idle", "--games: given twice"},
      {"--games 3 --player idle --json --json", "--json: given twice"},
      {"--games 3 --player idle --rules ''", "--rules: the file name is empty"},
      {"--games 3 --player", "--player: a value must follow"},
      // The seeds of the games would wrap round to 0.
      {"--games 3 --player idle --seed 18446744073709551614",
       "--seed 18446744073709551614: 3 games would need seeds past 18446744073709551615"},
      {"--seed 18446744073709551615 --player idle --games 2",
       "--seed 18446744073709551615: 2 games would need seeds past 18446744073709551615"},
  };
  for (const auto& c : cases) {
    const RunResult run = Run(c.Arguments, "LANGUAGE=en");
    EXPECT_EQ(run.ExitCode, 2) << c.Arguments;
    ASSERT_EQ(run.Err.size(), 4U) << c.Arguments << ": the reason and the three lines of the usage";
    // Err[0] must be the reason exactly, so the argument named is the first wrong one, even when
    // later ones are wrong too.
    EXPECT_EQ(run.Err[0], c.Says) << c.Arguments;
    EXPECT_EQ(run.Err[1].rfind("usage: velmora-sim", 0), 0U) << c.Arguments;
    EXPECT_TRUE(run.Out.empty()) << c.Arguments;
  }
}

// The last seed that is still a seed, and the most games, are asked for without complaint.
TEST_F(VelmoraSimTest, TheLastSeedIsPlayed) {
  const RunResult run = Run("--games 3 --player builder --seed 18446744073709551613", "LANGUAGE=en");
  EXPECT_EQ(run.ExitCode, 0);
  ASSERT_FALSE(run.Out.empty());
  // Seeds 613, 614 and 615 end exactly at the largest 64-bit value, so three games fit without
  // wrapping.
  EXPECT_EQ(run.Out[0], "player builder, 3 games, seeds 18446744073709551613 to 18446744073709551615");
}

// Output that cannot be written (a full disk) is a failure, said on standard error, whatever was asked.
TEST_F(VelmoraSimTest, LostOutputIsAFailure) {
  WriteBytes(save_, Serialized(CraftedGame()));
  // --help is included too, since its usage also goes to standard output and must fail the same
  // way.
  for (const std::string& arguments :
       std::vector<std::string>{"--seed 42 --weeks 20 " + save_.string(), "--games 10 --player idle",
                                "--games 10 --player idle --json", "--help"}) {
    const auto err = dir_ / "err.txt";
    // /dev/full fails every write with no space left, standing for a full disk; standard error
    // still goes to a file, where the failure message is read.
    const int status = std::system(
        ("LANGUAGE=en " + std::string(VELMORA_SIM_PATH) + " " + arguments + " >/dev/full 2>" + err.string()).c_str());
    // ASSERT, so that WEXITSTATUS below is read only from a process that exited on its own.
    ASSERT_TRUE(WIFEXITED(status)) << arguments;
    EXPECT_EQ(WEXITSTATUS(status), 1) << arguments;
    const auto said = LinesOfFile(err);
    ASSERT_FALSE(said.empty()) << arguments;
    EXPECT_EQ(said.back().rfind("standard output could not be written", 0), 0U) << arguments << ": " << said.back();
  }
}

}  // namespace
