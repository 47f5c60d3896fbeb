// When a change of the active window starts or stops the weekly clock.
#include "core/simulation/ClockGateRule.h"

namespace velmora {

ClockChange ClockGateRule(ActiveWindowKind kind, bool returning, bool clockMayRun) {
  if (!CountsAsWindowChange(kind) || returning || !clockMayRun) return ClockChange::Keep;
  return kind == ActiveWindowKind::OtherWindow ? ClockChange::Stop : ClockChange::Start;
}

bool CountsAsWindowChange(ActiveWindowKind kind) {
  return kind != ActiveWindowKind::OtherApplication && kind != ActiveWindowKind::Transient;
}

}  // namespace velmora
