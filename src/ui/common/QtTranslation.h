// Qt's own Japanese texts: the standard buttons of message boxes (はい, いいえ, キャンセル) and dialogs.
#pragma once

class QCoreApplication;

namespace velmora::ui {

// Loads Qt's Japanese translation (qtbase_ja) from Qt's translations folder, whatever the system's locale, and
// installs it on the application; false when the translation is not installed (the buttons then stay English).
bool InstallQtJapanese(QCoreApplication& application);

}  // namespace velmora::ui
