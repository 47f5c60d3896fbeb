// Hands a page to the desktop's browser through xdg-open, and tells when the desktop did not open it.
#pragma once

#include <QObject>
#include <QString>

namespace velmora::ui {

// xdg-open starts and then looks for a program for the page: it is the exit code, not the start, that tells
// whether a browser took it (3 when the desktop has none). Nothing waits for it: the game goes on while it runs,
// and notOpened comes when it could not be started, crashed or exited with anything but 0.
class BrowserLauncher : public QObject {
  Q_OBJECT

 public:
  explicit BrowserLauncher(QObject* parent = nullptr);

  void open(const QString& page);

 signals:
  void notOpened(const QString& page);
};

}  // namespace velmora::ui
