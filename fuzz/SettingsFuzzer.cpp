// Feeds arbitrary bytes to the game as its settings file: what it takes from them (the pause choice, the language,
// the log's and the chart's remembered places) must come without fault, and a remembered place must end on the
// screen, no larger than it, however the file describes it.
#include <cstdint>
#include <cstdlib>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>

#include "ui/common/WindowOnScreens.h"
#include "ui/shell/PlayerSettings.h"

namespace {

// The decoration a window manager might add: borders of 4 and a title bar of 24.
constexpr QSize Decoration{8, 28};

QApplication* application = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  // No window is shown: the offscreen platform gives one screen of known size.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  application = new QApplication(*argc, *argv);
  QApplication::setApplicationName(QStringLiteral("Velmora"));
  static QTemporaryDir configuration;
  qputenv("XDG_CONFIG_HOME", configuration.path().toLocal8Bit());
  QDir().mkpath(QFileInfo(velmora::ui::SettingsFilePath()).path());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  {
    QFile file(velmora::ui::SettingsFilePath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
  }
  velmora::ui::PauseOnNoticeSetting();
  velmora::ui::LanguageSetting();
  // A file within the bound is always read: a refusal here is a fault of the check.
  if (velmora::ui::TakeSettingsRefusal() && size <= velmora::ui::SettingsSizeLimit) std::abort();

  const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
  for (const QString& name : {QStringLiteral("GameLogWindow"), QStringLiteral("FinanceChartWindow")}) {
    QWidget window(nullptr, Qt::Window);
    if (!window.restoreGeometry(velmora::ui::WindowPlaceSetting(name))) continue;
    velmora::ui::KeepOnScreens(window, Decoration, QGuiApplication::primaryScreen());
    if (window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) continue;
    const QSize frame = window.size() + Decoration;
    if (frame.width() > available.width() || frame.height() > available.height()) std::abort();
    // The title bar's top-left stays on the one screen.
    if (!available.contains(window.pos())) std::abort();
  }
  return 0;
}
