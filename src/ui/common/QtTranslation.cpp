// Qt's own Japanese texts: the standard buttons of message boxes (はい, いいえ, キャンセル) and dialogs.
#include "ui/common/QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace velmora::ui {

bool InstallQtJapanese(QCoreApplication& application) {
  // The game speaks Japanese on every system, so the file is named, not chosen by the locale.
  auto* translator = new QTranslator(&application);
  if (!translator->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

}  // namespace velmora::ui
