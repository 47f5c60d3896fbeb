// Planning a floor construction: the target, the cost, the duration, whether it may start, and the window's texts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/state/FiscalYearOutlook.h"
#include "core/state/GameState.h"

namespace velmora {

// The plan the construction window shows, opened from the building as it stands. Every text and every
// button state is a member function, so the window only shows them.
class ConstructionPlan {
 public:
  explicit ConstructionPlan(const GameState& state);

  // The plan's figures (all zero when the building is already at its floor limit).
  std::int16_t FloorLimit = 0;  // the highest floor count allowed at the building level
  std::int16_t TargetFloors = 0;
  Money ConstructionCost = 0;
  std::int16_t ConstructionWeeks = 0;

  // The building already has as many floors as its level allows: nothing can be planned.
  bool AtLimit() const { return atLimit_; }

  // "階を上げる", "階を下げる" and "工事を行う".
  bool CanRaise() const { return !atLimit_ && TargetFloors < FloorLimit; }
  bool CanLower() const { return !atLimit_ && TargetFloors > floorCount_ + OneFloor; }
  bool CanStart() const { return !atLimit_; }

  // The upper label: the plan, or at the limit the explanation of the limit.
  std::string PlanText() const;
  // The lower label: the cost and the duration; empty at the limit.
  std::string CostText() const;

  // The plan as a change to the outlook: its cost paid now, its floors from the week it completes.
  PlannedChange Change() const;
  // What the new floors add to the upkeep: "維持費 毎月+50万円 年度末+1000万円"; empty at the limit.
  std::string AddedUpkeepText() const;

  // Why the plan cannot be started in this state, or nothing: work already under way (ConstructionRefusal), nothing
  // to build (at the limit, or a plan opened before the building changed), or work that would not be finished by
  // the last week of the calendar (100年目12月4週).
  std::optional<std::string> StartRefusal(const GameState& state) const;
  // The week the work completes when started on today.
  GameDate CompletionDate(const GameDate& today) const;

  // One floor more or less; a step the buttons would not allow does nothing.
  void Raise();
  void Lower();

 private:
  void Update();

  std::uint8_t floorCount_ = 0;
  std::uint8_t buildingLevel_ = 0;
  bool atLimit_ = false;
};

}  // namespace velmora
