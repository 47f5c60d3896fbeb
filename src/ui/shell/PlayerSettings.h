// The player's choices that outlast a run of the program, kept with QSettings in one file that is checked before
// QSettings reads it.
#pragma once

#include <cstddef>
#include <optional>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "core/language/Language.h"
#include "ui/shell/AutosaveChoice.h"

namespace velmora::ui {

// Whether a disaster or a warning pauses the game (ゲーム → 重要なお知らせで一時停止); on until the player turns
// it off.
bool PauseOnNoticeSetting();
void SavePauseOnNoticeSetting(bool on);

// The language the player chose from the 言語 / Language menu; nothing until the player first chooses one.
std::optional<velmora::Language> LanguageSetting();
void SaveLanguageSetting(velmora::Language language);

// When the game saves itself (ゲーム → 自動保存); at the start of each fiscal year until the player chooses.
AutosaveChoice AutosaveSetting();
void SaveAutosaveSetting(AutosaveChoice choice);

// Where the player left a separate window of the game (the log, the chart), by the window's object name, as
// QWidget::saveGeometry writes it; empty until the player first closes it.
QByteArray WindowPlaceSetting(const QString& window);
void SaveWindowPlaceSetting(const QString& window, const QByteArray& place);

// ファイル → 最近のゲーム: the files last saved or opened, newest first, as they were written; empty until then.
QStringList RecentGamesSetting();
void SaveRecentGamesSetting(const QStringList& files);

// The settings file: <the user's configuration folder>/Velmora/Velmora.conf ($XDG_CONFIG_HOME, else ~/.config).
QString SettingsFilePath();

// The settings are read only from a regular file (or a link to one) of at most this many bytes; anything else in
// its place (a pipe, a device, a folder, a huge file) leaves the defaults in use and is never written over.
inline constexpr std::size_t SettingsSizeLimit = std::size_t{64} * 1024;

// Why the settings file was refused, for the player; nothing when it never was or the player was told already.
// The same thing in the file's place is told once a run, however often the settings are looked at.
std::optional<QString> TakeSettingsRefusal();

}  // namespace velmora::ui
