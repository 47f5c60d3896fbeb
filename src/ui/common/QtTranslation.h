// Qt's own texts (the standard buttons of message boxes: はい, いいえ, キャンセル, and dialogs) in the game's
// language.
#pragma once

#include "core/language/Language.h"

class QCoreApplication;

namespace velmora::ui {

// Loads Qt's Japanese translation (qtbase_ja) from Qt's translations folder, whatever the system's locale, and
// installs it on the application; false when the translation is not installed (the buttons then stay English).
bool InstallQtJapanese(QCoreApplication& application);

// Qt's texts for the game's language: Japanese as InstallQtJapanese gives them, English as Qt writes them (the
// Japanese translation removed). False when Japanese is asked for and not installed.
bool UseQtTranslation(QCoreApplication& application, velmora::Language language);

}  // namespace velmora::ui
