// Guards velmora-sim's command line at its limits: the most games, weeks and threads and the last seed are taken
// as given (the refusals just past them are in VelmoraSimTest, through the program).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SimArguments.h"

using namespace velmora;

namespace {

TEST(SimArguments, TheLimitsThemselvesAreAccepted) {
  const struct {
    std::vector<std::string> Args;
    long Games;
    std::uint64_t Seed;
  } cases[] = {
      {{"--games", "10000000", "--player", "idle"}, sim::MostGames, sim::FirstSeedOfGames},
      {{"--games", "1", "--player", "idle", "--seed", "18446744073709551615"}, 1, 18446744073709551615U},
      {{"--seed", "18446744073699551616", "--games", "10000000", "--player", "steady", "--jobs", "1024"},
       sim::MostGames,
       18446744073699551616U},
  };
  for (const auto& c : cases) {
    std::string refusal;
    const auto parsed = sim::ParseSimArguments(c.Args, refusal);
    ASSERT_TRUE(parsed.has_value()) << c.Args[1] << ": " << refusal;
    EXPECT_EQ(refusal, "");
    EXPECT_EQ(parsed->Games, c.Games);
    EXPECT_EQ(parsed->Seed.value_or(sim::FirstSeedOfGames), c.Seed);
  }
  std::string refusal;
  const auto weeks = sim::ParseSimArguments({"--weeks", "1000000", "--seed", "0", "Save.Oxil"}, refusal);
  ASSERT_TRUE(weeks.has_value()) << refusal;
  EXPECT_EQ(weeks->Weeks, sim::MostWeeks);
  EXPECT_EQ(weeks->File, "Save.Oxil");
}

}  // namespace
