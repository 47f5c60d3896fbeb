// A menu item's caption as the player reads it, without its access key.
#pragma once

#include <QRegularExpression>
#include <QString>

namespace velmora::testing {

// "ファイル(&F)" gives "ファイル" and "&Quit" gives "Quit"; a caption without an access key is given back as it is,
// an "&&" (a written &) as one "&".
inline QString WithoutMnemonic(const QString& text) {
  static const QRegularExpression bracketedKey(QStringLiteral("\\(&.\\)$"));
  const QString marked = QString(text).remove(bracketedKey);
  QString caption;
  for (qsizetype at = 0; at < marked.size(); ++at) {
    // An & shows the character after it, itself when that is another &.
    if (marked.at(at) == QChar('&') && at + 1 < marked.size()) ++at;
    caption += marked.at(at);
  }
  return caption;
}

}  // namespace velmora::testing
