// Menu captions with their access keys, written the Japanese way: the key in brackets after the caption.
#pragma once

#include <QChar>
#include <QString>

namespace velmora::ui {

// "ファイル" and 'F' give "ファイル(&F)", shown as ファイル(F) with the F underlined: Alt+F opens it.
inline QString WithMnemonic(const QString& caption, QChar key) {
  return caption + QStringLiteral("(&") + key + QChar(')');
}

}  // namespace velmora::ui
