// The figures a help page may quote by name: every row of the balance table at its value in a rule set (the game's
// own or the gentle one), and the figures the pages work out from those rows through the game's own formulas.
#pragma once

#include <optional>
#include <string_view>

#include "core/state/RuleSet.h"

namespace velmora::tools {

struct PageFigure {
  double Value = 0;
  bool Money = false;  // counts 万円, so a page may write it as money
};

// The figure of this name ("FundsForLevelTwo", "FloorLimitAtLevel2", "NewGameAnnualUpkeep") in a game by the set,
// or nothing.
std::optional<PageFigure> FigureNamed(std::string_view name, RuleSet set = RuleSet::Standard);

}  // namespace velmora::tools
