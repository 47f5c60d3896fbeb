// Guards the game under a Wayland compositor, which alone places windows: the main window opens at a size that
// holds the game windows and keeps it after a new game and a load, so it stays within the screen wherever the
// compositor put it; every window opens without a Qt warning, the log at the size it was closed at; and a picture
// of each is kept for a person to look at, the game's own grab and the compositor's screenshot. Run only on a
// Wayland display (ui.WaylandSessionTest.wayland, under tools/with-weston.sh).
#include <cstdint>

#include <QDir>
#include <QMdiArea>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>

#include "ModalDriver.h"
#include "NamedChild.h"
#include "WindowFixture.h"
#include "core/building/FloorLayout.h"
#include "ui/companies/RoomTenantWindow.h"
#include "ui/shell/GameWindows.h"
#include "ui/simulation/FinanceChartWindow.h"
#include "ui/simulation/GameLogWindow.h"

using namespace velmora::ui;
using velmora::testing::NamedChild;
using velmora::testing::WindowFixture;

namespace {

QString Describe(const QRect& r) {
  return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The compositor never tells a window where it stands, so what is checked is what it does tell: the frame fits
// the screen's available area, and the window has not grown since the compositor placed it.
void CheckFits(const QWidget& window, QSize placedSize, const QRect& available) {
  const QRect frame = window.frameGeometry();
  QVERIFY2(frame.width() <= available.width() && frame.height() <= available.height(),
           qPrintable(Describe(frame) + " on " + Describe(available)));
  QCOMPARE(window.size(), placedSize);
}

// Where the pictures go: the folder the test runs in (the build's), under wayland-screenshots/.
QDir PictureFolder() {
  QDir folder(QDir::current().filePath(QStringLiteral("wayland-screenshots")));
  folder.mkpath(QStringLiteral("."));
  return folder;
}

void KeepGrab(QWidget& window, const QString& name) {
  const QString file = PictureFolder().filePath(name + QStringLiteral(".png"));
  QVERIFY2(window.grab().save(file), qPrintable(file));
}

}  // namespace

class WaylandSessionTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    // Any Qt warning at all (a refused move, a protocol complaint, a missing plugin) fails the test.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
  }

  void runsOnWayland() { QVERIFY(QGuiApplication::platformName().startsWith(QLatin1String("wayland"))); }

  void theMainWindowStaysWithinTheScreen() {
    WindowFixture f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    const QRect available = f.window.screen()->availableGeometry();
    const QSize placed = f.window.size();
    CheckFits(f.window, placed, available);

    f.StartGame();
    QTest::qWait(200);  // any resize the compositor is asked for arrives
    CheckFits(f.window, placed, available);
    // The size it opened at holds the game windows: the window area does not scroll.
    QVERIFY(!f.Area().horizontalScrollBar()->isVisible());
    QVERIFY(!f.Area().verticalScrollBar()->isVisible());

    {
      ModalDriver answers(QMessageBox::Yes);
      f.window.saveGame();
    }
    {
      ModalDriver answers({QMessageBox::Yes, QMessageBox::Ok});
      f.window.loadGame();
    }
    QTest::qWait(200);
    CheckFits(f.window, placed, available);
  }

  void everyWindowOpens() {
    WindowFixture f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    f.StartGame();
    f.Clock().stop();
    f.Windows().showRoomTenant(static_cast<std::int16_t>(velmora::GroundFloor), 1,
                               velmora::TileColumnOfRoom(f.game.State, velmora::GroundFloor, 0));
    f.Windows().showLog();
    f.Windows().showFinanceChart();
    const QPointer<QWidget> log = NamedChild<GameLogWindow>(f.window, "GameLogWindow");
    const QPointer<QWidget> chart = NamedChild<FinanceChartWindow>(f.window, "FinanceChartWindow");
    QVERIFY(QTest::qWaitForWindowExposed(log));
    QVERIFY(QTest::qWaitForWindowExposed(chart));
    // They are the main window's own: the compositor places them as its children.
    QCOMPARE(log->windowHandle()->transientParent(), f.window.windowHandle());
    QCOMPARE(chart->windowHandle()->transientParent(), f.window.windowHandle());
    const QRect available = f.window.screen()->availableGeometry();
    for (const QWidget* window : {log.data(), chart.data()})
      QVERIFY2(window->frameGeometry().width() <= available.width() &&
                   window->frameGeometry().height() <= available.height(),
               qPrintable(window->objectName() + " " + Describe(window->frameGeometry())));

    KeepGrab(f.window, QStringLiteral("main-window"));
    KeepGrab(*log, QStringLiteral("log"));
    KeepGrab(*chart, QStringLiteral("chart"));

    // The compositor's own picture of the screen, as the player sees it (weston's screenshooter comes with it).
    QTest::qWait(200);  // the windows' last frames reach the compositor
    const QString shooter = QStandardPaths::findExecutable(QStringLiteral("weston-screenshooter"));
    QVERIFY2(!shooter.isEmpty(), "weston-screenshooter is not installed");
    for (const QString& old : PictureFolder().entryList({QStringLiteral("wayland-screenshot*.png")}))
      PictureFolder().remove(old);
    QProcess shot;
    shot.setWorkingDirectory(PictureFolder().path());
    shot.start(shooter, {});
    QVERIFY(shot.waitForFinished(10000));
    QCOMPARE(shot.exitCode(), 0);
    const QStringList pictures = PictureFolder().entryList({QStringLiteral("wayland-screenshot*.png")});
    QVERIFY2(!pictures.isEmpty(), qPrintable(QString::fromLocal8Bit(shot.readAllStandardError())));
  }

  // The remembered places and ウィンドウ → 元の位置に戻す ask nothing of the compositor it refuses or warns of.
  void keptPlacesOpenWithoutWarnings() {
    WindowFixture f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    f.StartGame();
    f.Clock().stop();
    f.Windows().showLog();
    QPointer<QWidget> log = NamedChild<GameLogWindow>(f.window, "GameLogWindow");
    QVERIFY(QTest::qWaitForWindowExposed(log));
    const QSize size = log->size() - QSize(30, 20);
    log->resize(size);
    QTRY_COMPARE(log->size(), size);
    log->close();
    QTRY_VERIFY(log.isNull());

    f.Windows().showLog();
    log = NamedChild<GameLogWindow>(f.window, "GameLogWindow");
    QVERIFY(QTest::qWaitForWindowExposed(log));
    QCOMPARE(log->size(), size);
    f.Action(QStringLiteral("RestoreWindowPlacesAction")).trigger();
    QTest::qWait(200);
    QCOMPARE(log->size(), size);
  }
};

QTEST_MAIN(WaylandSessionTest)
#include "WaylandSessionTest.moc"
