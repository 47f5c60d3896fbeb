// Guards what a study may set the balance numbers to: the game's own numbers pass, a number out of its range (a
// fixed one changed at all) or a least above its most is refused, and every row reads and sets its own number.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/state/NumberText.h"
#include "core/state/StudyRules.h"

using namespace velmora;

namespace {

// Without any replacement the rules in force are the game's own, and a default BalanceRules starts
// from them, so those numbers must pass RulesRefusal.
TEST(StudyRules, TheGamesOwnNumbersCanBePlayed) {
  EXPECT_EQ(RulesRefusal(GameRules()), std::nullopt);
  EXPECT_EQ(BalanceRules{}, GameRules()) << "a rule set starts from the game's numbers";
  EXPECT_EQ(CurrentRules(), GameRules()) << "nothing replaced them";
  EXPECT_EQ(CurrentRules().FundsAfterBankFailure, GameRules().FundsAfterBankFailure);
}

TEST(StudyRules, EveryRowReadsAndSetsItsOwnNumberAroundTheGamesValue) {
  std::set<std::string> names;
  // Two rows on one member would leave the earlier one reading the later one's mark.
  BalanceRules marked;
  // Each row is given its position, 1, 2, 3 and so on, through its own setter before anything is
  // read back.
  double mark = 0;
  for (const TunableNumber& number : TunableNumbers()) number.SetIn(marked, ++mark);
  // Resetting mark replays the same sequence in the same order, so the nth row must read back n.
  mark = 0;
  for (const TunableNumber& number : TunableNumbers()) {
    // insert returns false in second for a name already seen, so a repeated row name fails here.
    EXPECT_TRUE(names.insert(number.Name).second) << number.Name;
    EXPECT_EQ(number.ValueIn(marked), ++mark) << number.Name;
    // The game's own value must lie between the row's Least and Most, which is what lets GameRules
    // pass the refusal check above.
    const double game = number.ValueIn(GameRules());
    EXPECT_LE(number.Least, game) << number.Name;
    EXPECT_GE(number.Most, game) << number.Name;
  }
  // A fraction keeps its fraction; a whole number is read as the game reads it.
  BalanceRules rules;
  // The value goes through the table's setter, not the member, so the row itself must keep 2.25
  // unrounded.
  for (const TunableNumber& number : TunableNumbers())
    if (std::string(number.Name) == "ProfitCapFactor") number.SetIn(rules, 2.25);
  EXPECT_EQ(rules.ProfitCapFactor, 2.25);
  // NumberText writes a whole value with no point or exponent and a fraction with only the digits
  // it needs.
  EXPECT_EQ(NumberText(2.25), "2.25");
  EXPECT_EQ(NumberText(1'000'000'000), "1000000000") << "written out, as a study writes it";
  EXPECT_EQ(NumberText(0.2), "0.2");
  EXPECT_EQ(NumberText(-1), "-1");
}

// Range refusals read "must be from Least to Most, not value"; order refusals read "must not be
// above".
TEST(StudyRules, NumbersTheGameCannotBePlayedWithAreRefused) {
  const struct {
    const char* Name;
    void (*Change)(BalanceRules&);
    const char* Refusal;
  } cases[] = {
      {"negative funds after a bank failure", [](BalanceRules& r) { r.FundsAfterBankFailure = -1; },
       "FundsAfterBankFailure must be from 0 to 1000000000, not -1"},
      {"an event chance below never", [](BalanceRules& r) { r.EventChanceLimit = -2; },
       "EventChanceLimit must be from -1 to 1000, not -2"},
      {"an event chance above always", [](BalanceRules& r) { r.EventChanceLimit = 1001; },
       "EventChanceLimit must be from -1 to 1000, not 1001"},
      {"a fire burning more than everything", [](BalanceRules& r) { r.FireMostBurntPercent = 101; },
       "FireMostBurntPercent must be from 0 to 100, not 101"},
      {"a fire's least above its most",
       [](BalanceRules& r) {
         // Both values are inside 0 to 100, so only the least-above-most rule can refuse them.
         r.FireLeastBurntPercent = 50;
         r.FireMostBurntPercent = 40;
       },
       "FireLeastBurntPercent must not be above FireMostBurntPercent"},
      {"a consultation's least gain above its most", [](BalanceRules& r) { r.ConsultationLeastGain = 21; },
       "ConsultationLeastGain must not be above ConsultationMostGain"},
      {"a gain above the highest expectation", [](BalanceRules& r) { r.ConsultationMostGain = MaxExpectation + 1; },
       "ConsultationMostGain must be from 0 to 100, not 101"},
      {"more opening months than the game has", [](BalanceRules& r) { r.OpeningMonths = 1201; },
       "OpeningMonths must be from 0 to 1200, not 1201"},
      {"a fixed number changed", [](BalanceRules& r) { r.StartMonth = 5; }, "StartMonth must be from 4 to 4, not 5"},
      {"a fraction beyond its most", [](BalanceRules& r) { r.ProfitCapFactor = 10.5; },
       "ProfitCapFactor must be from 0 to 10, not 10.5"},
      {"a negative fraction", [](BalanceRules& r) { r.ConsultationRoomsFactor = -0.25; },
       "ConsultationRoomsFactor must be from 0 to 10, not -0.25"},
  };
  // Each case starts from the game's numbers and changes only what its lambda sets, so the
  // expected text is the refusal for that one change.
  for (const auto& c : cases) {
    BalanceRules rules;
    c.Change(rules);
    EXPECT_EQ(RulesRefusal(rules), c.Refusal) << c.Name;
  }
  // Each value sits at an end of its range, and the fire's least equal to its most is allowed,
  // since only a least above the most is refused.
  BalanceRules edges;
  edges.EventChanceLimit = -1;
  edges.FireLeastBurntPercent = 100;
  edges.FireMostBurntPercent = 100;
  edges.TradingLossCost = 0;
  EXPECT_EQ(RulesRefusal(edges), std::nullopt) << "the ends of the ranges can be played";
}

}  // namespace
