// Where the help page is: beside the program in a build tree, in the game's data folder when installed. Each
// language has its own page: Help.html in Japanese, Help.en.html in English.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "core/language/Language.h"

namespace velmora::ui {

// The page's file name in a language.
QString HelpPageName(velmora::Language language);

// The places looked at, in order: beside the program, the data folder of the installation the program belongs
// to (bin/../share/velmora), then the velmora folder under each of the system's data folders.
QStringList HelpPageCandidates(const QString& programFolder, velmora::Language language);

// The first of the candidates that exists; when none does, the one the installation puts it in.
QString FindHelpPage(const QString& programFolder, velmora::Language language);

// The most a help page (or a file it names) may hold: the pages the game ships are some 25 KB.
inline constexpr std::size_t HelpPageSizeLimit = std::size_t{1024} * 1024;

// Reads a help page, or a file it names, into bytes: only a regular file (or a link to one) of at most
// HelpPageSizeLimit bytes, never waiting on a pipe. Returns why it was refused, for the player, when it was.
std::optional<std::string> ReadHelpPage(const QString& page, QByteArray& bytes);

}  // namespace velmora::ui
