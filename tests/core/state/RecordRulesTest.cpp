// The rule set and the bank loan a record carries in its reserved flags: a game by the game's own rules leaves them
// as they are, a gentle game reads back as gentle, and a mark that cannot say its set is refused by every load.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "SessionFixture.h"
#include "core/save/LoadGame.h"
#include "core/save/RecordCheck.h"
#include "core/save/SaveFile.h"
#include "core/state/RecordRules.h"

using namespace velmora;
using velmora::testing::SessionFixture;

namespace {

std::vector<std::uint8_t> Bytes(const GameState& state) {
  std::vector<std::uint8_t> bytes;
  EXPECT_EQ(SerializeGameState(state, bytes), std::nullopt);
  return bytes;
}

TEST(RecordRules, AStandardGameLeavesTheFlagsAndAGentleOneReadsBackAsGentle) {
  SessionFixture<GameObserver> standard(3);
  EXPECT_EQ(standard.state.ReservedFlags, (std::array<std::int16_t, ReservedFlagCount>{}));
  EXPECT_EQ(RuleSetOfRecord(standard.state), RuleSet::Standard);
  EXPECT_EQ(RuleSetInForce(), RuleSet::Standard);

  SessionFixture<GameObserver> gentle(3, RuleSet::Gentle);
  EXPECT_EQ(RuleSetInForce(), RuleSet::Gentle);
  EXPECT_EQ(&CurrentRules(), &RulesOf(RuleSet::Gentle));
  // Only the flags differ: the same seed rolls the same calendar whatever the set.
  GameState unmarked = gentle.state;
  unmarked.ReservedFlags = {};
  EXPECT_EQ(unmarked, standard.state);

  GameState read;
  ASSERT_EQ(ParseGameState(Bytes(gentle.state), read), std::nullopt);
  EXPECT_EQ(RuleSetOfRecord(read), RuleSet::Gentle);
  EXPECT_EQ(LoanOf(read), BankLoan{});
}

TEST(RecordRules, ALoadedGamePlaysByItsOwnSetWhicheverWasInForce) {
  SessionFixture<GameObserver> gentle(5, RuleSet::Gentle);
  const std::vector<std::uint8_t> saved = Bytes(gentle.state);
  SessionFixture<GameObserver> other(6);
  ASSERT_EQ(RuleSetInForce(), RuleSet::Standard);
  GameState read;
  ASSERT_EQ(ParseGameState(saved, read), std::nullopt);
  ResumeLoadedGame(other.session, read);
  EXPECT_EQ(RuleSetInForce(), RuleSet::Gentle);

  // And back: a standard save puts the game's own numbers in force again.
  ASSERT_EQ(ParseGameState(Bytes(SessionFixture<GameObserver>(7).state), read), std::nullopt);
  PlayBy(RuleSet::Gentle);
  ResumeLoadedGame(other.session, read);
  EXPECT_EQ(RuleSetInForce(), RuleSet::Standard);
}

TEST(RecordRules, ALoanKeepsEveryBitOfItsInstalmentWhateverTheSet) {
  // The game's own set has no bank, but a study may give it one: its record then keeps the loan as well.
  for (const RuleSet rules : AllRuleSets) {
    SessionFixture<GameObserver> game(1, rules);
    for (const BankLoan loan : {BankLoan{1, 1, false}, BankLoan{92, 12, true}, BankLoan{65536, 3, false},
                                BankLoan{2'000'000'000, 12, false}, BankLoan{}}) {
      SetLoan(game.state, loan);
      EXPECT_EQ(RuleMarkRefusal(game.state), std::nullopt);
      EXPECT_EQ(LoanOf(game.state), loan);
      EXPECT_EQ(RuleSetOfRecord(game.state), rules);
    }
  }
}

// Each damage to a gentle game's mark, and the refusal every load gives for it.
struct DamagedMark {
  const char* What;
  std::size_t Flag;
  std::int16_t Value;
  bool FixCheck;  // write the check again after the damage, as a program that knew the layout would
  const char* Refusal;
};

TEST(RecordRules, AMarkThatCannotSayItsSetIsRefusedByEveryLoad) {
  constexpr const char* Damaged = "どのルールで遊ぶゲームか分かりません（ルールの印が壊れています）";
  constexpr const char* LoanDamaged = "融資の返済の記録が壊れています";
  const DamagedMark cases[] = {
      {"a changed set number", 1, 0, false, Damaged},
      {"a changed instalment", 3, 7, false, Damaged},
      {"a changed check", 6, 1, false, Damaged},
      {"an unknown set", 1, 9, true, "どのルールで遊ぶゲームか分かりません（知らないルールの番号 9 です）"},
      {"a negative set", 1, -1, true, "どのルールで遊ぶゲームか分かりません（知らないルールの番号 -1 です）"},
      {"months left without an instalment", 4, 3, true, LoanDamaged},
      {"more months than a loan has", 4, 13, true, LoanDamaged},
      {"negative months", 4, -1, true, LoanDamaged},
      {"taken this month but repaid", 5, 1, true, LoanDamaged},
      {"a flag that is neither yes nor no", 5, 2, false, Damaged},
  };
  for (const DamagedMark& c : cases) {
    SCOPED_TRACE(c.What);
    SessionFixture<GameObserver> game(1, RuleSet::Gentle);
    game.state.ReservedFlags[c.Flag] = c.Value;
    if (c.FixCheck) {
      // SetLoan writes the check of whatever the flags hold; the loan it writes back is the one they held.
      const auto flags = game.state.ReservedFlags;
      SetLoan(game.state, LoanOf(game.state));
      ASSERT_TRUE(std::equal(flags.begin(), flags.begin() + 6, game.state.ReservedFlags.begin()));
    }
    EXPECT_EQ(RuleMarkRefusal(game.state), c.Refusal);
    EXPECT_EQ(FindInvariantBreach(game.state), c.Refusal);
    GameState read;
    EXPECT_EQ(ParseGameState(Bytes(game.state), read),
              "セーブファイルの内容が正しくありません：" + std::string(c.Refusal));
  }
}

TEST(RecordRules, FlagsWithoutTheSignatureAreAStandardGamesAndCarriedAsTheyAre) {
  SessionFixture<GameObserver> game(1);
  game.state.ReservedFlags = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, -1};
  EXPECT_EQ(RuleMarkRefusal(game.state), std::nullopt);
  EXPECT_EQ(RuleSetOfRecord(game.state), RuleSet::Standard);
  EXPECT_EQ(LoanOf(game.state), BankLoan{});
  GameState read;
  ASSERT_EQ(ParseGameState(Bytes(game.state), read), std::nullopt);
  EXPECT_EQ(read.ReservedFlags, game.state.ReservedFlags);
}

}  // namespace
