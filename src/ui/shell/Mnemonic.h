// Menu captions with their access keys: the key in brackets after a Japanese caption, marked in place in English.
#pragma once

#include <QChar>
#include <QString>

#include "core/language/Translation.h"

namespace velmora::ui {

// "ファイル" and 'F' give "ファイル(&F)", shown as ファイル(F) with the F underlined: Alt+F opens it. In another
// language the caption marks its own key in place, at the first word that starts with it, else where the letter
// comes first as written, else in either case: "Quit" and 'Q' give "&Quit", "Finance chart" and 'C' give
// "Finance &chart", "Autosave" and 'T' give "Au&tosave". Each language's keys are chosen from its own
// captions, so that no two items of a menu share one; only a caption without its key's letter, which a caption
// written in Japanese is ("日本語" and 'J'), keeps the brackets.
inline QString WithMnemonic(const QString& caption, QChar japaneseKey, QChar otherKey) {
  if (velmora::CurrentLanguage() == velmora::Language::Japanese)
    return caption + QStringLiteral("(&") + japaneseKey + QChar(')');
  // The key as a word's first letter reads best ("Finance &chart", not "Finan&ce chart").
  qsizetype at = -1;
  for (qsizetype i = 0; i < caption.size() && at < 0; ++i)
    if ((i == 0 || caption.at(i - 1).isSpace()) && caption.at(i).toCaseFolded() == otherKey.toCaseFolded()) at = i;
  if (at < 0) at = caption.indexOf(otherKey, 0, Qt::CaseSensitive);
  if (at < 0) at = caption.indexOf(otherKey, 0, Qt::CaseInsensitive);
  if (at >= 0) return QString(caption).insert(at, QChar('&'));
  return caption + QStringLiteral("(&") + otherKey + QChar(')');
}

// A caption whose key is the same letter in every language ("ファイル" and "File", 'F').
inline QString WithMnemonic(const QString& caption, QChar key) { return WithMnemonic(caption, key, key); }

}  // namespace velmora::ui
