// The figures a help page may quote by name.
#include "PageFigures.h"

#include <string>

#include "core/state/Balance.h"
#include "core/state/StudyRules.h"

namespace velmora::tools {

namespace {

// The figures the pages state that no single row holds: the floor limit of each building level and what a new
// game's building pays at its first fiscal year's end.
std::optional<PageFigure> WorkedOutFigure(std::string_view name) {
  for (int level = FirstBuildingLevel; level <= MaxBuildingLevel; ++level)
    if (name == "FloorLimitAtLevel" + std::to_string(level))
      return PageFigure{static_cast<double>(FloorLimit(level)), false};
  if (name == "NewGameAnnualUpkeep") {
    const BalanceRules& rules = CurrentRules();
    return PageFigure{static_cast<double>(AnnualUpkeepOf(rules.StartingFloors, rules.StartingBuildingLevel)), true};
  }
  return std::nullopt;
}

}  // namespace

std::optional<PageFigure> FigureNamed(std::string_view name, RuleSet set) {
  for (const TunableNumber& row : TunableNumbers())
    if (name == row.Name) return PageFigure{row.ValueIn(RulesOf(set)), row.Unit == TunableUnit::TenThousandYen};
  // The game's formulas read the set in force: the set's, while the figure is worked out.
  const RuleSet before = RuleSetInForce();
  PlayBy(set);
  auto figure = WorkedOutFigure(name);
  PlayBy(before);
  return figure;
}

}  // namespace velmora::tools
