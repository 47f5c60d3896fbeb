// 相談: the paid consultation of the company in a room, which may raise the company's expectation (期待度).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/actions/ActionQuery.h"

namespace velmora {

struct ConsultAction {
  // The room shown: its floor (RooftopFloor for the rooftop) and its number counted from 1.
  std::int16_t Floor = 0;
  std::int16_t RoomNumber = 0;

  // Refused for the rooftop and for an empty room (which shows the shared "no company" entry, whose expectation
  // every empty room would then show). Costs 100万円 per room of the company whatever the outcome, and asks
  // "費用…かかりますが良いですか？" with CannotHelp's reason on a line under it, then the spending question.
  ActionQuery Query(const GameSession& session) const;

  // Why the consultation the query allows is sure to fail (too few rooms, or the expectation already the
  // highest), for the window to tell before the player asks; nothing when it may succeed or is refused.
  std::optional<std::string> CannotHelp(const GameSession& session) const;

  // Pays the cost, then succeeds only for a company with at least one and a half times its minimum rooms, about
  // every second time, raising the expectation by 1 to 20 (never past 100). The result goes to the event
  // window, and the consultation with its cost and result to the history.
  std::optional<std::string> Execute(GameSession& session) const;
};

}  // namespace velmora
