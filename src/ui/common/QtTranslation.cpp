// Qt's own texts (the standard buttons of message boxes: はい, いいえ, キャンセル, and dialogs) in the game's
// language.
#include "ui/common/QtTranslation.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTranslator>

namespace velmora::ui {

namespace {

// The Japanese translation once installed, kept for switching back and forth.
QPointer<QTranslator>& JapaneseTranslator() {
  static QPointer<QTranslator> translator;
  return translator;
}

}  // namespace

bool InstallQtJapanese(QCoreApplication& application, const QString& folder) {
  QPointer<QTranslator>& kept = JapaneseTranslator();
  if (kept.isNull()) {
    // The game speaks Japanese on every system, so the file is named, not chosen by the locale.
    auto* translator = new QTranslator(&application);
    if (!translator->load(QStringLiteral("qtbase_ja"), folder)) {
      delete translator;
      return false;
    }
    kept = translator;
  }
  // Installed once only, however often the player switches back to Japanese.
  QCoreApplication::removeTranslator(kept);
  return QCoreApplication::installTranslator(kept);
}

bool UseQtTranslation(QCoreApplication& application, velmora::Language language) {
  if (language == velmora::Language::Japanese) return InstallQtJapanese(application);
  if (!JapaneseTranslator().isNull()) QCoreApplication::removeTranslator(JapaneseTranslator());
  return true;
}

}  // namespace velmora::ui
