// What a company is likely to bring each month, worked out from the same formulas as the month's profit roll, for
// the windows that found and place it and for the question asked before it opens.
#pragma once

#include <optional>
#include <string>

#include "core/state/GameState.h"
#include "core/state/MoneyText.h"

namespace velmora {

class GameSession;

// The month's result of an open company: its profit less its rooms' charge, from every room drawing its worst
// to every room drawing its best.
struct ResultRange {
  Money Least = 0;
  Money Most = 0;

  friend bool operator==(const ResultRange&, const ResultRange&) = default;
};

// The range of an open company of this type (kind, level, room cost and minimum rooms) with these rooms and this
// expectation, without any bonus.
ResultRange ExpectedMonthlyResult(const Company& type, int rooms, int expectation);

// The range of a prepared type founded now: in the first free entry, with its minimum rooms; nothing when every
// entry is taken.
std::optional<ResultRange> ExpectedResultAtMinimumRooms(const GameState& state, const Company& prepared);

// "予想月収支 -9万円〜+4万円" (営業中、最低部屋数).
std::string ExpectedResultText(const ResultRange& range, MoneyWriter amount = MoneyText);
// The same for a label only 135 pixels wide, which a translation may break into two lines.
std::string NarrowExpectedResultText(const ResultRange& range, MoneyWriter amount);

// The expected result of the company being placed (CurrentCompany) once it is open, with its rooms and expectation.
std::optional<ResultRange> ExpectedResultOfCurrentCompany(const GameSession& session);

}  // namespace velmora
