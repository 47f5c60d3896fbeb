// The main window's size, place and maximised state, kept from one run to the next beside the log's and the chart's.
#include "ui/shell/MainWindowPlace.h"

#include <QGuiApplication>
#include <QString>
#include <QWidget>

#include "ui/common/WindowOnScreens.h"
#include "ui/shell/PlayerSettings.h"

namespace velmora::ui {

bool RestoreMainWindowPlace(QWidget& window) {
  if (!window.restoreGeometry(WindowPlaceSetting(QLatin1String(MainWindowPlaceName)))) return false;
  // Its frame is not known before it is shown: it is taken to add nothing to the window.
  KeepOnScreens(window, QSize(0, 0), QGuiApplication::primaryScreen());
  return true;
}

void RememberMainWindowPlace(const QWidget& window) {
  SaveWindowPlaceSetting(QLatin1String(MainWindowPlaceName), window.saveGeometry());
}

}  // namespace velmora::ui
