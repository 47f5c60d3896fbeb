// A stand-in for the desktop's xdg-open, first on PATH while it lives: it writes down each page it is handed and
// exits with the code it is given (0: a browser took the page; 3: the desktop has none). Or none at all, as on a
// system without xdg-utils.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QtGlobal>

namespace velmora::testing {

class StandInBrowser {
 public:
  // No xdg-open anywhere on PATH.
  StandInBrowser() : oldPath_(qgetenv("PATH")) { qputenv("PATH", folder_.path().toLocal8Bit()); }

  explicit StandInBrowser(int exitCode) : StandInBrowser() {
    QFile script(folder_.filePath(QStringLiteral("xdg-open")));
    if (!script.open(QIODevice::WriteOnly)) qFatal("cannot write the stand-in xdg-open");
    script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '%1'\nexit %2\n")
                     .arg(folder_.filePath(QStringLiteral("opened")))
                     .arg(exitCode)
                     .toLocal8Bit());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }

  ~StandInBrowser() { qputenv("PATH", oldPath_); }
  StandInBrowser(const StandInBrowser&) = delete;
  StandInBrowser& operator=(const StandInBrowser&) = delete;

  // The pages handed to it so far, in order.
  QStringList Opened() const {
    QFile log(folder_.filePath(QStringLiteral("opened")));
    if (!log.open(QIODevice::ReadOnly)) return {};
    return QString::fromLocal8Bit(log.readAll()).split(QChar('\n'), Qt::SkipEmptyParts);
  }

 private:
  QTemporaryDir folder_;
  QByteArray oldPath_;
};

}  // namespace velmora::testing
