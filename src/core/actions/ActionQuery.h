// What the game tells before a player's command is carried out: whether it may be done now, what it costs, where
// it leaves the money, and what to ask the player first. Every command is an action with a Query and an Execute;
// Execute refuses what Query refuses and pays exactly the Cost that Query announced.
#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <vector>

#include "core/state/FiscalYearOutlook.h"
#include "core/state/GameState.h"

namespace velmora {

class GameSession;

// One thing to ask before a command, in the order the query gives. A "no" to any question stops the command.
struct ActionQuestion {
  std::string Text;
  // Where a hasty Enter would cost money (the spending question), the safe answer is the default.
  bool DefaultNo = false;

  friend bool operator==(const ActionQuestion&, const ActionQuestion&) = default;
};

struct ActionQuery {
  // Why the command cannot be given now; nothing when it can.
  std::optional<std::string> Refusal;
  // What Execute pays out of the funds at once (0 for a free command).
  Money Cost = 0;
  // The command as a change to the outlook, and the funds and the fiscal-year outlook it leaves (no outlook when
  // the calendar ends before the coming March).
  PlannedChange Change;
  Money FundsAfter = 0;
  std::optional<Money> OutlookAfter;
  // Asked in order before Execute.
  std::vector<ActionQuestion> Questions;

  bool Allowed() const { return !Refusal.has_value(); }
};

// A player's command: Query reads the session and changes nothing; Execute runs the query again, returns its
// refusal unchanged, and otherwise carries the command out, paying the query's Cost. Execute may still refuse what
// only the player's input decides (a name the save file cannot hold).
template <typename Action>
concept PlayerAction = requires(const Action& action, const GameSession& asked, GameSession& changed) {
  { action.Query(asked) } -> std::same_as<ActionQuery>;
  { action.Execute(changed) } -> std::same_as<std::optional<std::string>>;
};

// A query that refuses, with nothing to price or ask.
ActionQuery RefusedQuery(std::string refusal);

// A query that allows the command and prices this change: its cost, the funds and the outlook after it.
ActionQuery PricedQuery(const GameState& state, const PlannedChange& change);

// Adds the spending question (the outlook or the funds the change leaves below zero) last, when there is one.
void AskBeforeSpending(ActionQuery& query, const GameState& state);

}  // namespace velmora
