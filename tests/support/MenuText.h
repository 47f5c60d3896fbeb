// A menu item's caption as the player reads it, without its access key.
#pragma once

#include <QRegularExpression>
#include <QString>

namespace velmora::testing {

// "ファイル(&F)" gives "ファイル"; a caption without an access key is given back as it is.
inline QString WithoutMnemonic(const QString& text) {
  static const QRegularExpression accessKey(QStringLiteral("\\(&.\\)$"));
  return QString(text).remove(accessKey);
}

}  // namespace velmora::testing
