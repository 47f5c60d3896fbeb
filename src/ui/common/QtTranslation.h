// Qt's own texts (the standard buttons of message boxes: はい, いいえ, キャンセル, and dialogs) in the game's
// language.
#pragma once

#include <QLibraryInfo>
#include <QString>

#include "core/language/Language.h"

class QCoreApplication;

namespace velmora::ui {

// Loads Qt's Japanese translation (qtbase_ja) from a folder, Qt's translations folder unless told, whatever the
// system's locale, and installs it on the application. The translations are only recommended by the package: when
// the file is not there this returns false and changes nothing, and the game goes on with the buttons in English.
bool InstallQtJapanese(QCoreApplication& application,
                       const QString& folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath));

// Qt's texts for the game's language: Japanese as InstallQtJapanese gives them, English as Qt writes them (the
// Japanese translation removed). False when Japanese is asked for and not installed.
bool UseQtTranslation(QCoreApplication& application, velmora::Language language);

}  // namespace velmora::ui
