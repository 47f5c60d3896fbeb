// Waiting for the window system to show a window before anything opens over it.
#include "ui/common/WaitUntilPlaced.h"

#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace velmora::ui {

void WaitUntilPlaced(const QWidget& window) {
  const QWindow* handle = window.windowHandle();
  if (!window.isVisible() || handle == nullptr || handle->isExposed()) return;
  constexpr int MostWait = 1000;
  constexpr int Look = 10;
  QEventLoop loop;
  QTimer look;
  QObject::connect(&look, &QTimer::timeout, &loop, [&] {
    if (handle->isExposed()) loop.quit();
  });
  look.start(Look);
  QTimer::singleShot(MostWait, &loop, &QEventLoop::quit);
  loop.exec();
}

}  // namespace velmora::ui
