// Guards that the main window comes back as the player left it: its size and place, or maximised, and a place on
// a monitor that is gone brought back into view. Run offscreen and, with Xvfb and openbox, with a window
// manager's frames (ui.MainWindowPlaceTest.x11).
#include <memory>

#include <QScreen>
#include <QTest>

#include "ModalDriver.h"
#include "WindowFixture.h"
#include "ui/shell/GameApplication.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/MainWindowPlace.h"
#include "ui/shell/PlayerSettings.h"

using namespace velmora::ui;
using velmora::testing::WindowFixture;

namespace {

// The next run's main window, reading the same settings file as the fixture's.
struct NextRun {
  GameApplication game{2};
  MainWindow window{game.Session, game.Signals};
};

// The player quits: the question is answered yes and the window closes, keeping its place.
void Quit(MainWindow& window) {
  ModalDriver driver(QMessageBox::Yes);
  QVERIFY(window.close());
}

QString Describe(const QRect& r) {
  return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

}  // namespace

class MainWindowPlaceTest : public QObject {
  Q_OBJECT

 private slots:
  void leftSomewhereComesBackThere() {
    WindowFixture f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    const QRect available = f.window.screen()->availableGeometry();
    // The place the player chose, the frame's top-left, held within the screen of the test.
    const QRect left(available.topLeft() + QPoint(40, 30),
                     QSize(1100, 900).boundedTo(available.size() - QSize(100, 100)));
    f.window.resize(left.size());
    f.window.move(left.topLeft());
    QTRY_COMPARE(f.window.frameGeometry().topLeft(), left.topLeft());
    QTRY_COMPARE(f.window.size(), left.size());
    Quit(f.window);

    NextRun next;
    next.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&next.window));
    QTRY_COMPARE(next.window.frameGeometry().topLeft(), left.topLeft());
    QCOMPARE(next.window.size(), left.size());
    QVERIFY(!next.window.isMaximized());
  }

  void maximisedComesBackMaximised() {
    WindowFixture f;
    f.window.showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    QTRY_VERIFY(f.window.isMaximized());
    Quit(f.window);

    NextRun next;
    next.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&next.window));
    QTRY_VERIFY(next.window.isMaximized());
  }

  void placeOffEveryScreenComesBackInView_data() {
    QTest::addColumn<QPoint>("offset");
    QTest::newRow("on a monitor to the right that is gone") << QPoint(5000, 100);
    QTest::newRow("on a monitor below that is gone") << QPoint(100, 4000);
    QTest::newRow("on a monitor to the left that is gone") << QPoint(-3000, 100);
  }

  void placeOffEveryScreenComesBackInView() {
    QFETCH(QPoint, offset);
    WindowFixture f;
    const QRect available = f.window.screen()->availableGeometry();
    // Written as the game writes it, by a window that stood there when the other monitor was there.
    QWidget gone;
    gone.setGeometry(QRect(available.topLeft() + offset, QSize(600, 400)));
    SaveWindowPlaceSetting(QLatin1String(MainWindowPlaceName), gone.saveGeometry());

    NextRun next;
    next.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&next.window));
    // The whole window is in view; a window manager's thin border may stand a pixel past the edge.
    const QRect window = next.window.geometry();
    QVERIFY2(available.contains(window), qPrintable(Describe(window) + " on " + Describe(available)));
    QCOMPARE(next.window.size(), QSize(600, 400));
  }
};

QTEST_MAIN(MainWindowPlaceTest)
#include "MainWindowPlaceTest.moc"
