// A child window of the main window that the game keeps once it has shown it.
#include "ui/common/KeptSubWindow.h"

#include <QCloseEvent>

namespace velmora::ui {

KeptSubWindow::KeptSubWindow(QWidget* parent) : QMdiSubWindow(parent) {
  setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

void KeptSubWindow::closeEvent(QCloseEvent* event) { event->ignore(); }

}  // namespace velmora::ui
