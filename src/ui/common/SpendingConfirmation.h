// The question asked before the player pays for something that leaves the year's outlook or the funds negative.
#pragma once

#include "core/state/FiscalYearOutlook.h"

class QWidget;

namespace velmora::ui {

// Asks the core's question, with No as the default, when the change leaves the outlook or the funds below zero.
// True when there was nothing to ask or the player said yes.
bool ConfirmSpending(QWidget* parent, const velmora::GameState& state, const velmora::PlannedChange& change);

}  // namespace velmora::ui
