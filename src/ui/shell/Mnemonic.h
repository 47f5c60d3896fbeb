// Menu captions with their access keys, written the Japanese way: the key in brackets after the caption.
#pragma once

#include <QChar>
#include <QString>

#include "core/language/Translation.h"

namespace velmora::ui {

// "ファイル" and 'F' give "ファイル(&F)", shown as ファイル(F) with the F underlined: Alt+F opens it. A caption
// in another language that holds its key ("File") marks it in place instead: "&File", the key as written first
// ("Save As…" and 'A' give "Save &As…"), else in either case.
inline QString WithMnemonic(const QString& caption, QChar key) {
  qsizetype at = caption.indexOf(key, 0, Qt::CaseSensitive);
  if (at < 0) at = caption.indexOf(key, 0, Qt::CaseInsensitive);
  if (velmora::CurrentLanguage() != velmora::Language::Japanese && at >= 0)
    return QString(caption).insert(at, QChar('&'));
  return caption + QStringLiteral("(&") + key + QChar(')');
}

}  // namespace velmora::ui
