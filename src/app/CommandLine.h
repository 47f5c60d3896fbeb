// The game's command line: the language, and --help and --version answered on the terminal before any window exists.
#pragma once

#include <optional>

#include <QStringList>

#include "core/language/Language.h"

// Puts the run's language in use (--language ja|en, else the desktop's: velmora::LanguageFromEnvironment), then
// answers --help and --version (exit code 0) and refuses what the game does not know (exit code 2), all without a
// display; nothing when the game should start. Call it before the QApplication is made.
std::optional<int> AnswerCommandLine(int argc, char* argv[]);

// The --language option's value (--language en, --language=en), looked for before the help is written so that it
// is written in that language; nothing without the option or for a word that names no language.
std::optional<velmora::Language> LanguageOption(const QStringList& arguments);
