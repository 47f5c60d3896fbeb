// The player's choice of when the game saves itself (ゲーム → 自動保存), and which month ends it saves after.
#pragma once

namespace velmora::ui {

enum class AutosaveChoice {
  Never,            // しない
  FiscalYearStart,  // 年度の始め（4月）: after the settlement of the month that ends the fiscal year
  EveryMonthEnd,    // 毎月末
};

inline constexpr AutosaveChoice DefaultAutosaveChoice = AutosaveChoice::FiscalYearStart;

// Whether the settlement of settledMonth (1..12) is followed by an autosave under choice.
bool AutosaveDue(AutosaveChoice choice, int settledMonth);

}  // namespace velmora::ui
