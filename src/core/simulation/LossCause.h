// What lost a game: the last thing before the losing fiscal-year end that put the funds short of the annual
// upkeep charged there. Negative funds after the upkeep are funds short of it before, so this is what put the funds
// below zero last, counting the upkeep due at the end of March from the start of the fiscal year. A year that never
// stood at the upkeep is put down to the last thing that put the funds themselves below zero.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/state/GameState.h"

namespace velmora {

class GameSession;
struct GameHistory;

enum class LossCauseKind : std::uint8_t {
  BankFailure,
  TradingLoss,
  Earthquake,
  Fire,
  OtherEvent,
  MonthEnd,  // a month's settlement
  Construction,
  Opening,  // the player's spending: a company opened, its opening cost paid
  Consultation,
  OtherAction,
  ShortAllYear  // after the previous fiscal-year end the funds never stood at the upkeep and never fell below zero
};

struct LossCause {
  LossCauseKind What = LossCauseKind::ShortAllYear;
  int Month = 0;  // 1..12

  friend bool operator==(const LossCause&, const LossCause&) = default;
};

// Read from the session's history, by what its entries recorded they were (never by their texts, which are in the
// language the game was played in), once a fiscal-year end has been lost: the history's last entry is that fiscal-year
// end. The funds the history started from count for a first fiscal year, which no earlier fiscal-year end opens.
LossCause FindLossCause(const GameSession& session, Money fundsAtStart);

// The funds the history began from: before the first entry that carries funds, else nothing (an empty history, or
// one of events kept before the history held money). A game finds its cause from these, since a loaded game's
// history may have begun after its start.
std::optional<Money> FundsHistoryStartedWith(const GameHistory& history);

// The cause's fixed English key, as studies and files write it: "bank failure", "trading loss", "earthquake",
// "fire", "other event", "month end", "construction", "opening", "consultation", "other action", "short all year".
// Marked for translation, so a summary may show it in the language in use.
const char* LossCauseKey(LossCauseKind what);

// The kind a key names; nothing for a key that is none of them.
std::optional<LossCauseKind> LossCauseOfKey(const std::string& key);

// The cause in the player's words, in the language in use: "銀行の破綻".
std::string LossCauseName(LossCauseKind what);

}  // namespace velmora
