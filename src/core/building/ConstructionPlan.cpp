// Planning a floor construction: the target, the cost, the duration, whether it may start, and the window's texts.
#include "core/building/ConstructionPlan.h"

#include "core/building/ConstructionGate.h"
#include "core/language/Translation.h"
#include "core/state/Balance.h"
#include "core/state/BalanceRules.h"
#include "core/state/MoneyText.h"
#include "core/state/Rounding.h"

namespace velmora {

namespace {

const char* const LimitText = Untranslated("現在レベルでは\rこの階数が限度です");
const char* const TooLateText = Untranslated("この工事は100年目12月4週までに\r終わらないため行えません");

// Weeks counted from 1年目1月1週 (week 0).
int WeekNumber(const GameDate& date) {
  return ((date.Year - FirstYear) * MonthsPerYear + (date.Month - FirstMonth)) * WeeksPerMonth +
         (date.Week - FirstWeek);
}

// The week of that number.
GameDate DateOfWeekNumber(int number) {
  const int months = number / WeeksPerMonth;
  return GameDate{static_cast<std::int16_t>(months / MonthsPerYear + FirstYear),
                  static_cast<std::int16_t>(months % MonthsPerYear + FirstMonth),
                  static_cast<std::int16_t>(number % WeeksPerMonth + FirstWeek)};
}

// The completion must fall on a week the clock still reaches: a later one would be written into the calendar's
// first years, which are past, and the floors paid for would never arrive.
bool CompletesInCalendar(const GameDate& today, std::int16_t weeks) {
  const GameDate lastWeek{MaxYear, MonthsPerYear, WeeksPerMonth};
  return WeekNumber(today) + weeks <= WeekNumber(lastWeek);
}

}  // namespace

ConstructionPlan::ConstructionPlan(const GameState& state)
    : floorCount_(state.Building.FloorCount), buildingLevel_(state.Building.BuildingLevel) {
  FloorLimit = static_cast<std::int16_t>(velmora::FloorLimit(buildingLevel_));
  atLimit_ = floorCount_ >= FloorLimit;
  if (atLimit_) return;
  TargetFloors = static_cast<std::int16_t>(floorCount_ + OneFloor);
  Update();
}

void ConstructionPlan::Update() {
  const int floorLevels = (TargetFloors - floorCount_) * buildingLevel_;
  ConstructionCost = ClampToInt32(static_cast<std::int64_t>(floorLevels) * TargetFloors *
                                  CurrentRules().ConstructionPricePerFloorLevel);
  ConstructionWeeks = static_cast<std::int16_t>(RoundHalfEven(
      static_cast<double>(floorLevels) / CurrentRules().FloorLevelsPerWeek + CurrentRules().ConstructionBaseWeeks));
}

PlannedChange ConstructionPlan::Change() const {
  if (atLimit_) return {};
  return PlannedChange{ConstructionCost, 0, TargetFloors, ConstructionWeeks, {}};
}

std::string ConstructionPlan::AddedUpkeepText() const {
  if (atLimit_) return {};
  const int added = TargetFloors - floorCount_;
  return Tr("維持費 毎月+{monthly} 年度末+{annual}", {{"monthly", MoneyText(MonthlyUpkeepOf(added, buildingLevel_))},
                                                      {"annual", MoneyText(AnnualUpkeepOf(added, buildingLevel_))}});
}

void ConstructionPlan::Raise() {
  if (!CanRaise()) return;
  ++TargetFloors;
  Update();
}

void ConstructionPlan::Lower() {
  if (!CanLower()) return;
  --TargetFloors;
  Update();
}

std::string ConstructionPlan::PlanText() const {
  if (atLimit_) return Tr(LimitText);
  return TrCount("現在{floors}階建てのビルを\r{target}階にします", "現在{floors}階建てのビルを\r{target}階にします",
                 floorCount_, {{"floors", std::to_string(floorCount_)}, {"target", std::to_string(TargetFloors)}});
}

std::string ConstructionPlan::CostText() const {
  if (atLimit_) return "";
  return Tr("工事費：{cost}\r期間：{period}となります",
            {{"cost", MoneyText(ConstructionCost)}, {"period", PeriodText(ConstructionWeeks)}});
}

std::optional<std::string> ConstructionPlan::StartRefusal(const GameState& state) const {
  if (auto refusal = ConstructionRefusal(state)) return refusal;
  // A plan opened before the building changed (or one at the limit) must not lower or overshoot it.
  const BuildingState& building = state.Building;
  if (!CanStart() || TargetFloors <= building.FloorCount || TargetFloors > MaxFloor) return Tr(LimitText);
  if (!CompletesInCalendar(building.Today, ConstructionWeeks)) return Tr(TooLateText);
  return std::nullopt;
}

GameDate ConstructionPlan::CompletionDate(const GameDate& today) const {
  return DateOfWeekNumber(WeekNumber(today) + ConstructionWeeks);
}

}  // namespace velmora
