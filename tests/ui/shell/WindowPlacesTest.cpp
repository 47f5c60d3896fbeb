// Guards where the log and the chart open from the places a settings file remembers (any numbers at all): no
// larger than the screen, their title bars on a screen there is now, and saved so again; and that ウィンドウ →
// 元の位置に戻す brings them back beside the main window as it does the child windows.
#include <climits>

#include <QDataStream>
#include <QPointer>
#include <QScreen>
#include <QTest>

#include "NamedChild.h"
#include "WindowFixture.h"
#include "ui/common/WindowOnScreens.h"
#include "ui/shell/PlayerSettings.h"
#include "ui/simulation/FinanceChartWindow.h"
#include "ui/simulation/GameLogWindow.h"

using namespace velmora::ui;
using velmora::testing::NamedChild;
using velmora::testing::WindowFixture;

namespace {

// A place as QWidget::saveGeometry writes it (its third version), written by hand: the frame and the window
// inside it given by their edges, so that any numbers a damaged or crafted file may hold can be written.
QByteArray SavedPlace(int left, int top, int right, int bottom, int windowLeft, int windowTop, int windowRight,
                      int windowBottom) {
  QByteArray bytes;
  QDataStream stream(&bytes, QIODevice::WriteOnly);
  stream.setVersion(QDataStream::Qt_4_0);
  QRect frame;
  frame.setCoords(left, top, right, bottom);
  QRect window;
  window.setCoords(windowLeft, windowTop, windowRight, windowBottom);
  stream << quint32(0x1D9D0CB) << quint16(3) << quint16(0) << frame << window << qint32(0) << quint8(0) << quint8(0)
         << qint32(1280) << window;
  return bytes;
}

QByteArray SavedPlace(int left, int top, int right, int bottom) {
  return SavedPlace(left, top, right, bottom, left, top, right, bottom);
}

// The window's frame is no larger than the screen, and its title bar lies on it, wide enough to take hold of.
void CheckOnScreen(const QWidget& window, const QRect& available) {
  const QRect frame = window.frameGeometry();
  const QString where = QStringLiteral("%1 at %2,%3 %4x%5 on %6x%7")
                            .arg(window.objectName())
                            .arg(frame.x())
                            .arg(frame.y())
                            .arg(frame.width())
                            .arg(frame.height())
                            .arg(available.width())
                            .arg(available.height());
  QVERIFY2(frame.width() <= available.width() && frame.height() <= available.height(), qPrintable(where));
  QVERIFY2(frame.top() >= available.top() && frame.top() <= available.bottom(), qPrintable(where));
  QVERIFY2(frame.intersected(available).width() >= TitleBarGrip, qPrintable(where));
}

}  // namespace

class WindowPlacesTest : public QObject {
  Q_OBJECT

 private slots:
  void keptOnScreens_data() {
    QTest::addColumn<QPoint>("topLeft");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("kept");
    const QSize small(400, 300);
    QTest::newRow("on the screen: stays") << QPoint(100, 50) << small << QRect(100, 50, 400, 300);
    QTest::newRow("partly off, its title bar held: stays") << QPoint(1200, 900) << small << QRect(1200, 900, 400, 300);
    QTest::newRow("across both screens: stays") << QPoint(1100, 100) << small << QRect(1100, 100, 400, 300);
    QTest::newRow("on the second screen, higher") << QPoint(1500, 0) << small << QRect(1500, 0, 400, 300);
    QTest::newRow("larger than any screen: shrunk onto the first")
        << QPoint(0, 0) << QSize(99999, 99999) << QRect(0, 0, 1280, 1024);
    QTest::newRow("title bar below the screen: moved up") << QPoint(1275, 1055) << small << QRect(880, 724, 400, 300);
    QTest::newRow("title bar above the screen: moved down") << QPoint(300, -20) << small << QRect(300, 0, 400, 300);
    QTest::newRow("only a sliver of the title bar: moved in") << QPoint(-390, 10) << small << QRect(0, 10, 400, 300);
    QTest::newRow("at the far end of the numbers") << QPoint(INT_MAX, INT_MAX) << small << QRect(880, 724, 400, 300);
    QTest::newRow("at the near end of the numbers") << QPoint(INT_MIN, INT_MIN) << small << QRect(0, 0, 400, 300);
    QTest::newRow("on a screen gone") << QPoint(5000, 200) << small << QRect(880, 200, 400, 300);
    QTest::newRow("no size") << QPoint(10, 10) << QSize(-5, 0) << QRect(10, 10, 1, 1);
  }

  // A screen of 1280x1024 and one of 800x600 to its right, a little lower.
  void keptOnScreens() {
    QFETCH(QPoint, topLeft);
    QFETCH(QSize, size);
    QFETCH(QRect, kept);
    const QList<QRect> screens{QRect(0, 0, 1280, 1024), QRect(1280, -100, 800, 600)};
    QCOMPARE(KeptOnScreens(topLeft, size, screens, 24), kept);
  }

  void rememberedPlacesAreKeptOnTheScreen_data() {
    QTest::addColumn<QByteArray>("place");
    QTest::newRow("larger than the screen") << SavedPlace(0, 0, 99998, 99998);
    QTest::newRow("at the far end of the numbers") << SavedPlace(INT_MAX - 419, INT_MAX - 299, INT_MAX, INT_MAX);
    QTest::newRow("at the near end of the numbers") << SavedPlace(INT_MIN, INT_MIN, INT_MIN + 419, INT_MIN + 299);
    QTest::newRow("below the screen") << SavedPlace(300, 5000, 719, 5299);
    // What a place at the far end gives when its size is added without care: the right edge wraps round.
    QTest::newRow("past the far end of the numbers") << SavedPlace(INT_MAX, INT_MAX, INT_MIN + 418, INT_MIN + 298);
    QTest::newRow("at the far end, the window at the near end")
        << SavedPlace(INT_MAX - 419, INT_MAX - 299, INT_MAX, INT_MAX, INT_MIN, INT_MIN, INT_MIN + 419, INT_MIN + 299);
  }

  void rememberedPlacesAreKeptOnTheScreen() {
    QFETCH(QByteArray, place);
    WindowFixture f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    const QRect available = f.window.screen()->availableGeometry();
    for (const char* name : {"GameLogWindow", "FinanceChartWindow"}) SaveWindowPlaceSetting(name, place);
    f.Windows().showLog();
    f.Windows().showFinanceChart();
    const QPointer<QWidget> log = NamedChild<GameLogWindow>(f.window, "GameLogWindow");
    const QPointer<QWidget> chart = NamedChild<FinanceChartWindow>(f.window, "FinanceChartWindow");
    QVERIFY(QTest::qWaitForWindowExposed(log));
    for (const QWidget* window : {log.data(), chart.data()}) CheckOnScreen(*window, available);

    // Closed, they are remembered where they stood; the next run opens them there.
    log->close();
    chart->close();
    for (const char* name : {"GameLogWindow", "FinanceChartWindow"}) {
      QWidget reopened;
      reopened.setObjectName(name);
      QVERIFY(reopened.restoreGeometry(WindowPlaceSetting(name)));
      CheckOnScreen(reopened, available);
    }
  }

  void restoringPlacesBringsBackTheLogAndTheChart() {
    WindowFixture f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    f.StartGame();
    QTest::qWait(200);  // the grown frame settles
    f.Windows().showLog();
    f.Windows().showFinanceChart();
    const QPointer<QWidget> log = NamedChild<GameLogWindow>(f.window, "GameLogWindow");
    const QPointer<QWidget> chart = NamedChild<FinanceChartWindow>(f.window, "FinanceChartWindow");
    QVERIFY(QTest::qWaitForWindowExposed(log));
    QVERIFY(QTest::qWaitForWindowExposed(chart));
    const QPoint logPlace = log->pos();
    const QPoint chartPlace = chart->pos();

    log->move(logPlace + QPoint(-60, 40));
    chart->move(chartPlace + QPoint(25, -35));
    QTRY_VERIFY(log->pos() != logPlace && chart->pos() != chartPlace);
    f.Action(QStringLiteral("RestoreWindowPlacesAction")).trigger();
    QTRY_COMPARE(log->pos(), logPlace);
    QTRY_COMPARE(chart->pos(), chartPlace);
  }
};

QTEST_MAIN(WindowPlacesTest)
#include "WindowPlacesTest.moc"
