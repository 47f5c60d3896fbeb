// The rule set's mark in the record's reserved flags.
#include "core/state/RecordRules.h"

#include <cstdint>

#include "core/language/Translation.h"

namespace velmora {

namespace {

enum Flag : std::size_t { Signature, SetNumber, InstalmentHigh, InstalmentLow, MonthsLeft, TakenThisMonth, Check };
static_assert(Check < ReservedFlagCount);

// "VL": the mark of a game by another set than the game's own.
constexpr std::int16_t MarkSignature = 0x564C;
// Mixed into the check so that flags that are all zero past the signature do not pass it.
constexpr std::uint16_t CheckSeed = 0xA5C3;
constexpr int HalfBits = 16;
constexpr std::uint32_t LowHalf = 0xFFFF;
// The check rotates left by one bit before each flag.
constexpr unsigned RotateBits = 1;
// Whether the loan was taken this month: no or yes, nothing else.
constexpr std::int16_t FlagNo = 0;
constexpr std::int16_t FlagYes = 1;

std::uint16_t Bits(std::int16_t flag) { return static_cast<std::uint16_t>(flag); }

std::int16_t CheckOf(const GameState& state) {
  std::uint16_t check = CheckSeed;
  for (std::size_t flag = Signature; flag < Check; ++flag) {
    // Rotating before each flag makes the check depend on where a value sits, not only on the values.
    check = static_cast<std::uint16_t>((check << RotateBits) | (check >> (HalfBits - RotateBits)));
    check ^= Bits(state.ReservedFlags[flag]);
  }
  return static_cast<std::int16_t>(check);
}

bool Marked(const GameState& state) { return state.ReservedFlags[Signature] == MarkSignature; }

Money InstalmentIn(const GameState& state) {
  const std::uint32_t bits = (static_cast<std::uint32_t>(Bits(state.ReservedFlags[InstalmentHigh])) << HalfBits) |
                             Bits(state.ReservedFlags[InstalmentLow]);
  return static_cast<Money>(bits);
}

}  // namespace

std::optional<std::string> RuleMarkRefusal(const GameState& state) {
  if (!Marked(state)) return std::nullopt;
  if (state.ReservedFlags[Check] != CheckOf(state))
    return Tr("どのルールで遊ぶゲームか分かりません（ルールの印が壊れています）");
  const int number = state.ReservedFlags[SetNumber];
  if (number != static_cast<int>(RuleSet::Standard) && number != static_cast<int>(RuleSet::Gentle))
    return Tr("どのルールで遊ぶゲームか分かりません（知らないルールの番号 {number} です）",
              {{"number", std::to_string(number)}});
  const BankLoan loan = LoanOf(state);
  if (loan.Instalment < 0 || loan.MonthsLeft < 0 || loan.MonthsLeft > RulesOf(RuleSet::Gentle).LoanRepaymentMonths ||
      (loan.Instalment == 0) != (loan.MonthsLeft == 0) || (loan.TakenThisMonth && loan.MonthsLeft == 0) ||
      (state.ReservedFlags[TakenThisMonth] != FlagNo && state.ReservedFlags[TakenThisMonth] != FlagYes))
    return Tr("融資の返済の記録が壊れています");
  return std::nullopt;
}

RuleSet RuleSetOfRecord(const GameState& state) {
  return Marked(state) && state.ReservedFlags[SetNumber] == static_cast<int>(RuleSet::Gentle) ? RuleSet::Gentle
                                                                                              : RuleSet::Standard;
}

void MarkRuleSet(GameState& state, RuleSet set) {
  if (set == RuleSet::Standard) return;
  state.ReservedFlags[Signature] = MarkSignature;
  state.ReservedFlags[SetNumber] = static_cast<std::int16_t>(set);
  SetLoan(state, BankLoan{});
}

BankLoan LoanOf(const GameState& state) {
  if (!Marked(state)) return BankLoan{};
  return BankLoan{InstalmentIn(state), state.ReservedFlags[MonthsLeft], state.ReservedFlags[TakenThisMonth] != FlagNo};
}

void SetLoan(GameState& state, const BankLoan& loan) {
  // Only a study gives the game's own set a bank; its record is marked as the game's own set with a loan.
  if (!Marked(state)) {
    state.ReservedFlags[Signature] = MarkSignature;
    state.ReservedFlags[SetNumber] = static_cast<std::int16_t>(RuleSet::Standard);
  }
  const auto bits = static_cast<std::uint32_t>(loan.Instalment);
  state.ReservedFlags[InstalmentHigh] = static_cast<std::int16_t>(bits >> HalfBits);
  state.ReservedFlags[InstalmentLow] = static_cast<std::int16_t>(bits & LowHalf);
  state.ReservedFlags[MonthsLeft] = static_cast<std::int16_t>(loan.MonthsLeft);
  state.ReservedFlags[TakenThisMonth] = loan.TakenThisMonth ? FlagYes : FlagNo;
  state.ReservedFlags[Check] = CheckOf(state);
}

}  // namespace velmora
