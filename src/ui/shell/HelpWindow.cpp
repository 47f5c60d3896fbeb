// The help page shown in a window of the game's own, for a desktop where no browser opens it.
#include "ui/shell/HelpWindow.h"

#include <QSize>
#include <QString>
#include <QUrl>
#include <QVariant>

#include "ui/common/UiText.h"
#include "ui/shell/HelpPage.h"

namespace velmora::ui {

namespace {

constexpr QSize FirstSize{720, 760};

}  // namespace

HelpWindow::HelpWindow(QWidget* owner) : QTextBrowser(owner) {
  setObjectName(QStringLiteral("HelpWindow"));
  setWindowFlag(Qt::Window);
  setAttribute(Qt::WA_DeleteOnClose);
  resize(FirstSize);
}

HelpWindow::HelpWindow(const QString& page, QWidget* owner) : HelpWindow(owner) { showPage(page); }

void HelpWindow::showPage(const QString& page) {
  setAccessibleName(UiTr("ヘルプ"));
  const QUrl address = QUrl::fromLocalFile(page);
  if (source().adjusted(QUrl::RemoveFragment) == address) return;
  setSource(address);
  // The page's own title: "Velmora！ 遊び方", "Velmora! How to play".
  setWindowTitle(documentTitle());
}

QVariant HelpWindow::loadResource(int type, const QUrl& name) {
  if (!name.isLocalFile()) return QTextBrowser::loadResource(type, name);
  QByteArray bytes;
  if (ReadHelpPage(name.toLocalFile(), bytes)) return {};
  return bytes;
}

}  // namespace velmora::ui
