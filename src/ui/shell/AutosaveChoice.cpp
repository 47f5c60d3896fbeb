// The player's choice of when the game saves itself (ゲーム → 自動保存), and which month ends it saves after.
#include "ui/shell/AutosaveChoice.h"

#include "core/state/BalanceRules.h"

namespace velmora::ui {

bool AutosaveDue(AutosaveChoice choice, int settledMonth) {
  switch (choice) {
    case AutosaveChoice::Never: return false;
    // The year's accounts are closed and the new fiscal year is about to start: the game as it enters April.
    case AutosaveChoice::FiscalYearStart: return settledMonth == velmora::CurrentRules().FiscalYearEndMonth;
    case AutosaveChoice::EveryMonthEnd: return true;
  }
  return false;
}

}  // namespace velmora::ui
