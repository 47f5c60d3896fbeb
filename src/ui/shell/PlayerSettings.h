// The player's choices that outlast a run of the program, kept with QSettings.
#pragma once

#include <optional>

#include <QByteArray>
#include <QString>

#include "core/language/Language.h"

namespace velmora::ui {

// Whether a disaster or a warning pauses the game (ゲーム → 重要なお知らせで一時停止); on until the player turns
// it off.
bool PauseOnNoticeSetting();
void SavePauseOnNoticeSetting(bool on);

// The language the player chose from the 言語 / Language menu; nothing until the player first chooses one.
std::optional<velmora::Language> LanguageSetting();
void SaveLanguageSetting(velmora::Language language);

// Where the player left a separate window of the game (the log, the chart), by the window's object name, as
// QWidget::saveGeometry writes it; empty until the player first closes it.
QByteArray WindowPlaceSetting(const QString& window);
void SaveWindowPlaceSetting(const QString& window, const QByteArray& place);

}  // namespace velmora::ui
