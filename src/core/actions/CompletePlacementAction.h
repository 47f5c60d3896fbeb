// The placement window's 配置完了: listing the marked rooms into the company being placed.
#pragma once

#include <optional>
#include <string>

#include "core/actions/ActionQuery.h"
#include "core/building/Placement.h"

namespace velmora {

class GameSession;

// Free. Refused with the advice while the marked rooms are too few or too many, without a company to place, and
// for a company already placed. Lists the marked rooms floor by floor from the bottom into the company, clears
// the marks, sets its Status from the rooms listed and its Expectation, and writes what the confirmation shows
// into Summary when one is given.
class CompletePlacementAction {
 public:
  explicit CompletePlacementAction(PlacementSummary* summary = nullptr) : Summary(summary) {}

  ActionQuery Query(const GameSession& session) const;
  std::optional<std::string> Execute(GameSession& session) const;

  // Where Execute writes what the confirmation shows; may be null.
  PlacementSummary* Summary = nullptr;
};

}  // namespace velmora
