// Hands a page to the desktop's browser through xdg-open, and tells when the desktop did not open it.
#include "ui/shell/BrowserLauncher.h"

#include <QProcess>
#include <QStringList>

namespace velmora::ui {

BrowserLauncher::BrowserLauncher(QObject* parent) : QObject(parent) {
  setObjectName(QStringLiteral("BrowserLauncher"));
}

void BrowserLauncher::open(const QString& page) {
  auto* process = new QProcess(this);
  // The browser it starts outlives it; its output is no concern of the game's.
  process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process->setStandardOutputFile(QProcess::nullDevice());
  connect(process, &QProcess::finished, this, [this, process, page](int exitCode, QProcess::ExitStatus status) {
    process->deleteLater();
    if (status != QProcess::NormalExit || exitCode != 0) emit notOpened(page);
  });
  connect(process, &QProcess::errorOccurred, this, [this, process, page](QProcess::ProcessError error) {
    // A crash is told by finished as well; only a program that never ran is told here alone.
    if (error != QProcess::FailedToStart) return;
    process->deleteLater();
    emit notOpened(page);
  });
  process->start(QStringLiteral("xdg-open"), QStringList{page});
}

}  // namespace velmora::ui
