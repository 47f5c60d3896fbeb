// The player's choices that outlast a run of the program, kept with QSettings.
#pragma once

namespace velmora::ui {

// Whether a disaster or a warning pauses the game (ゲーム → 重要なお知らせで一時停止); on until the player turns
// it off.
bool PauseOnNoticeSetting();
void SavePauseOnNoticeSetting(bool on);

}  // namespace velmora::ui
