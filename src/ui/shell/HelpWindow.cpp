// The help page shown in a window of the game's own, for a desktop where no browser opens it.
#include "ui/shell/HelpWindow.h"

#include <QSize>
#include <QString>
#include <QUrl>

#include "ui/common/UiText.h"

namespace velmora::ui {

namespace {

constexpr QSize FirstSize{720, 760};

}  // namespace

HelpWindow::HelpWindow(const QString& page, QWidget* owner) : QTextBrowser(owner) {
  setObjectName(QStringLiteral("HelpWindow"));
  setWindowFlag(Qt::Window);
  setAttribute(Qt::WA_DeleteOnClose);
  setAccessibleName(UiTr("ヘルプ"));
  setSource(QUrl::fromLocalFile(page));
  // The page's own title: "Velmora！ 遊び方".
  setWindowTitle(documentTitle());
  resize(FirstSize);
}

}  // namespace velmora::ui
