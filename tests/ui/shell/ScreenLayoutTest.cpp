// Guards what a player meets on the screen in the first minutes, at the main window's start size: the three
// child windows at their places in the window area whatever it was scrolled to, the main window grown to hold
// them within the screen, the command that puts moved windows back, dates whose numbers show whole, and the
// event window over the main window and above it, the log and the chart beside the game and back where the player
// left them, and a second game's "in use" notice over its own main window. Run offscreen and, when Xvfb and openbox are
// installed, on a real X server with a window manager (ui.ScreenLayoutTest.x11), where frames and stacking are real.
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include "ModalDriver.h"
#include "NamedChild.h"
#include "WindowFixture.h"
#include "ui/building/BuildingWindow.h"
#include "ui/common/GameSignals.h"
#include "ui/companies/CompanyInfoWindow.h"
#include "ui/companies/RoomTenantWindow.h"
#include "ui/shell/GameWindows.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/SaveSlotCommands.h"
#include "ui/shell/SideWindowPlace.h"
#include "ui/simulation/EventWindow.h"
#include "ui/simulation/FinanceChartWindow.h"
#include "ui/simulation/GameLogWindow.h"

using namespace velmora::ui;
using velmora::testing::NamedChild;
using velmora::testing::WindowFixture;

namespace {

// Where a child window stands in its area's content: the area scrolls by moving its children.
QPoint ContentPosition(const QMdiArea& area, const QWidget& child) {
  return child.pos() + QPoint(area.horizontalScrollBar()->value(), area.verticalScrollBar()->value());
}

bool IsX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

// The columns [first, last] of an image that hold ink (any pixel that is not fully transparent), or an empty
// pair when there is none.
QPair<int, int> InkColumns(const QImage& image) {
  int first = -1;
  int last = -1;
  for (int x = 0; x < image.width(); ++x)
    for (int y = 0; y < image.height(); ++y)
      if (qAlpha(image.pixel(x, y)) != 0) {
        if (first < 0) first = x;
        last = x;
        break;
      }
  return {first, last};
}

// The label drawn by itself, without a background: only its text leaves ink.
QImage RenderedText(QLabel& label) {
  QImage image(label.size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  label.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
  return image;
}

// The same text drawn with room to spare, as it looks when nothing cuts it.
// The main window's caption and menu bar: the strip from the top of its frame to the bottom of its menu.
QRect CaptionAndMenu(const MainWindow& window) {
  const QRect frame = window.frameGeometry();
  const int menuBottom = window.menuBar()->mapToGlobal(QPoint(0, window.menuBar()->height())).y();
  return {frame.topLeft(), QPoint(frame.right(), menuBottom - 1)};
}

QString Rect(const QRect& r) {
  return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QImage UnclippedText(const QLabel& label) {
  QImage image(label.width() * 4 + 100, label.height() * 2, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setFont(label.font());
  painter.drawText(QRect(50, 0, image.width() - 100, image.height()), Qt::AlignLeft | Qt::AlignVCenter, label.text());
  return image;
}

}  // namespace

class ScreenLayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

  void beforeAnyGameTheMainWindowKeepsItsStartSize() {
    WindowFixture f;
    MainWindow& window = f.window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(100);
    QCOMPARE(window.centralWidget()->size(), QSize(578, 346));
    f.Action("RestoreWindowPlacesAction").trigger();  // no windows yet: nothing happens
    QCOMPARE(window.centralWidget()->size(), QSize(578, 346));
    QVERIFY(f.Area().subWindowList().isEmpty());
  }

  void aGameStandsItsWindowsAtTheirPlacesAndGrowsTheMainWindow() {
    WindowFixture f;
    MainWindow& window = f.window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    f.StartGame();
    QMdiArea& area = f.Area();
    GameWindows& windows = f.Windows();
    QCOMPARE(ContentPosition(area, *windows.companyWindow()), QPoint(0, 0));
    QCOMPARE(ContentPosition(area, *windows.buildingWindow()), QPoint(0, 232));

    // The window grows until the area holds all three windows, as far as the screen allows.
    const QSize extent = windows.childWindowsExtent();
    QVERIFY2(extent.width() >= 485 + 383 && extent.height() >= 232 + 299,
             qPrintable(QString("%1x%2").arg(extent.width()).arg(extent.height())));
    const QRect available = window.screen()->availableGeometry();
    const int areaFrame = 2 * area.frameWidth();
    QTRY_VERIFY2(area.width() - areaFrame >= extent.width() || window.frameGeometry().width() >= available.width() - 1,
                 qPrintable(QString("area %1 wide").arg(area.width())));
    QTRY_VERIFY(area.height() - areaFrame >= extent.height() ||
                window.frameGeometry().height() >= available.height() - 1);
    QTRY_VERIFY2(available.contains(window.frameGeometry()), qPrintable(QString("frame %1,%2 %3x%4")
                                                                            .arg(window.frameGeometry().x())
                                                                            .arg(window.frameGeometry().y())
                                                                            .arg(window.frameGeometry().width())
                                                                            .arg(window.frameGeometry().height())));
    if (available.width() >= 1280 && available.height() >= 1024) {
      // A 1280 x 1024 desktop holds the whole game without scroll bars.
      QTRY_VERIFY(!area.horizontalScrollBar()->isVisible() && !area.verticalScrollBar()->isVisible());
      QCOMPARE(area.horizontalScrollBar()->value(), 0);
    }
    QCOMPARE(ContentPosition(area, *windows.companyWindow()), QPoint(0, 0));
    QCOMPARE(ContentPosition(area, *windows.buildingWindow()), QPoint(0, 232));
  }

  void windowsOpenedWhileTheAreaIsScrolledStandAtTheirPlaces() {
    WindowFixture f;
    MainWindow& window = f.window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    f.StartGame();
    // Back to the start size: the area must scroll to show the windows.
    window.showNormal();
    window.resize(578, 346 + window.menuBar()->height());
    QMdiArea& area = f.Area();
    QTRY_VERIFY(area.horizontalScrollBar()->maximum() > 0);
    area.horizontalScrollBar()->setValue(area.horizontalScrollBar()->maximum());
    area.verticalScrollBar()->setValue(area.verticalScrollBar()->maximum());
    const QPoint scrolled(area.horizontalScrollBar()->value(), area.verticalScrollBar()->value());
    QVERIFY(scrolled.x() > 0);

    GameWindows& windows = f.Windows();
    windows.showRoomTenant(2, 1, 4);
    QCOMPARE(ContentPosition(area, *NamedChild<RoomTenantWindow>(window, "RoomTenantWindow")), QPoint(485, 232));
    QCOMPARE(ContentPosition(area, *windows.companyWindow()), QPoint(0, 0));
    QCOMPARE(ContentPosition(area, *windows.buildingWindow()), QPoint(0, 232));
  }

  void theWindowMenuPutsMovedWindowsBack() {
    WindowFixture f;
    MainWindow& window = f.window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    f.StartGame();
    GameWindows& windows = f.Windows();
    windows.showRoomTenant(2, 1, 4);
    QMdiArea& area = f.Area();
    windows.buildingWindow()->move(windows.buildingWindow()->pos() + QPoint(70, 30));
    windows.companyWindow()->move(windows.companyWindow()->pos() + QPoint(120, 5));
    auto* tenant = NamedChild<RoomTenantWindow>(window, "RoomTenantWindow");
    tenant->move(QPoint(-40, 300));
    tenant->showMinimized();
    area.horizontalScrollBar()->setValue(area.horizontalScrollBar()->maximum());

    f.Action("RestoreWindowPlacesAction").trigger();
    QVERIFY(!tenant->isMinimized());
    QCOMPARE(ContentPosition(area, *windows.companyWindow()), QPoint(0, 0));
    QCOMPARE(ContentPosition(area, *windows.buildingWindow()), QPoint(0, 232));
    QCOMPARE(ContentPosition(area, *NamedChild<RoomTenantWindow>(window, "RoomTenantWindow")), QPoint(485, 232));
  }

  void sideWindowsStandBesideOrOverTheContent_data() {
    QTest::addColumn<QRect>("available");
    QTest::addColumn<int>("edge");
    QTest::addColumn<QPoint>("place");
    // The main frame is 600 x 400 at (100, 50), its content from (104, 100) to (695, 445); the window's frame is
    // 300 x 200.
    QTest::newRow("room on the right") << QRect(0, 0, 1280, 1024) << 0 << QPoint(700, 50);
    QTest::newRow("along the bottom") << QRect(0, 0, 1280, 1024) << 1 << QPoint(700, 250);
    QTest::newRow("room only on the left") << QRect(-300, 0, 1000, 1024) << 0 << QPoint(-200, 50);
    QTest::newRow("no room: over the content") << QRect(0, 0, 800, 600) << 0 << QPoint(396, 100);
    QTest::newRow("over it, along the bottom") << QRect(0, 0, 800, 600) << 1 << QPoint(396, 246);
    QTest::newRow("a short screen keeps the menu clear") << QRect(0, 0, 800, 250) << 1 << QPoint(396, 100);
    QTest::newRow("a narrow screen") << QRect(0, 0, 350, 600) << 0 << QPoint(50, 100);
  }

  void sideWindowsStandBesideOrOverTheContent() {
    QFETCH(QRect, available);
    QFETCH(int, edge);
    QFETCH(QPoint, place);
    const QRect mainFrame(100, 50, 600, 400);
    const QRect content(QPoint(104, 100), QPoint(695, 445));
    QCOMPARE(
        SideWindowPlace(mainFrame, content, QSize(300, 200), available, edge == 0 ? SideEdge::Top : SideEdge::Bottom),
        place);
  }

  void theLogAndChartOpenBesideTheGameAndComeBackWhereLeft() {
    WindowFixture f;
    MainWindow& window = f.window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    f.StartGame();
    QTest::qWait(200);  // the grown frame settles
    f.Windows().showLog();
    f.Windows().showFinanceChart();
    const QPointer<GameLogWindow> log = NamedChild<GameLogWindow>(window, "GameLogWindow");
    const QPointer<FinanceChartWindow> chart = NamedChild<FinanceChartWindow>(window, "FinanceChartWindow");
    QVERIFY(QTest::qWaitForWindowExposed(log));
    QVERIFY(QTest::qWaitForWindowExposed(chart));
    QTest::qWait(200);
    const QRect available = window.screen()->availableGeometry();
    for (const QWidget* side : {static_cast<const QWidget*>(log.data()), static_cast<const QWidget*>(chart.data())}) {
      const QRect frame = side->frameGeometry();
      const QRect main = window.frameGeometry();
      const QString where = QStringLiteral("%1 at %2, main %3, caption and menu %4")
                                .arg(side->objectName(), Rect(frame), Rect(main), Rect(CaptionAndMenu(window)));
      QVERIFY2(!frame.intersects(CaptionAndMenu(window)), qPrintable(where));
      const bool beside = frame.left() == main.right() + 1 || frame.right() + 1 == main.left();
      QVERIFY2(beside || main.contains(frame.topLeft()), qPrintable(where));
      QVERIFY2(available.contains(frame.topLeft()), qPrintable(where));
    }

    // The player moves the log and closes it; the next run opens it there, and the chart where it was.
    const QPoint moved = log->pos() + QPoint(-30, 20);
    log->move(moved);
    QTRY_COMPARE(log->pos(), moved);
    log->close();
    const QPoint chartPlace = chart->pos();
    {
      ModalDriver driver(QMessageBox::Yes);  // 終了しますか？
      window.close();
    }
    GameApplication nextGame(2);
    MainWindow next(nextGame.Session, nextGame.Signals);
    next.show();
    QVERIFY(QTest::qWaitForWindowExposed(&next));
    NamedChild<GameWindows>(next, "GameWindows")->showLog();
    NamedChild<GameWindows>(next, "GameWindows")->showFinanceChart();
    auto* nextLog = NamedChild<GameLogWindow>(next, "GameLogWindow");
    auto* nextChart = NamedChild<FinanceChartWindow>(next, "FinanceChartWindow");
    QVERIFY(QTest::qWaitForWindowExposed(nextLog));
    QTRY_COMPARE(nextLog->pos(), moved);
    QTRY_COMPARE(nextChart->pos(), chartPlace);
    QCOMPARE(nextChart->size(), FinanceChartWindow::DefaultSize);
  }

  // As at start-up: the main window is shown and at once told that another game holds the slot.
  void aSecondGamesInUseNoticeStandsOverItsMainWindow() {
    WindowFixture first;
    first.window.saveSlot().claimAtStartUp();
    WindowFixture second(2);
    second.window.setSaveFilePath(first.savePath);
    second.window.show();
    QElapsedTimer shown;
    shown.start();
    QRect box;
    ModalDriver driver;
    // The box is read once the window system has had time to place both windows.
    driver.choose = [&](const QMessageBox& notice) {
      if (shown.elapsed() < 600) return QMessageBox::NoButton;
      box = notice.frameGeometry();
      return QMessageBox::Ok;
    };
    second.window.saveSlot().claimAtStartUp();
    QCOMPARE(driver.texts.size(), 1);
    QVERIFY2(second.window.frameGeometry().contains(box.center()),
             qPrintable(QStringLiteral("box %1, main %2").arg(Rect(box), Rect(second.window.frameGeometry()))));
  }

  // Every date from 1年目1月1週 to 100年目12月4週: the widest values of each blank.
  void datesShowWhole() {
    WindowFixture f;
    MainWindow& window = f.window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    f.StartGame();
    CompanyInfoWindow& information = *f.Windows().companyWindow();
    QLabel& frame = *NamedChild<QLabel>(information, "DateFrame");
    const QImage frameInk = RenderedText(frame);
    for (const int year : {1, 10, 100}) {
      for (const int month : {1, 10, 12}) {
        f.game.State.Building.Today =
            velmora::GameDate{static_cast<std::int16_t>(year), static_cast<std::int16_t>(month), 4};
        f.game.Session.Observer.DateChanged();
        for (const char* name : {"YearLabel", "MonthLabel", "WeekLabel"}) {
          QLabel* value = NamedChild<QLabel>(information, name);
          const QString where =
              QStringLiteral("%1年目%2月: %3 \"%4\"").arg(year).arg(month).arg(value->objectName(), value->text());
          // Drawn in its label, the text leaves as much ink as drawn with room to spare: nothing is cut.
          const QPair<int, int> inLabel = InkColumns(RenderedText(*value));
          const QPair<int, int> whole = InkColumns(UnclippedText(*value));
          QVERIFY2(inLabel.first >= 0, qPrintable(where));
          QVERIFY2(inLabel.first > 0, qPrintable(where + " touches the label's left edge"));
          QVERIFY2(inLabel.second - inLabel.first == whole.second - whole.first,
                   qPrintable(where + QStringLiteral(": %1 px of %2")
                                          .arg(inLabel.second - inLabel.first + 1)
                                          .arg(whole.second - whole.first + 1)));
          // The number stands in a blank of the frame: the frame's own characters do not reach into it.
          const QRect inFrame = value->geometry().translated(-frame.pos());
          const QPair<int, int> frameUnder = InkColumns(frameInk.copy(inFrame));
          QVERIFY2(frameUnder.first < 0, qPrintable(where + " covers the frame's text"));
        }
      }
    }
  }

  void theEventWindowOpensOverTheMainWindowAndStaysAbove() {
    WindowFixture f;
    MainWindow& window = f.window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    f.StartGame();
    QTRY_VERIFY(f.Windows().companyWindow()->isVisible());
    QTest::qWait(200);  // the grown frame settles

    f.Windows().showEventMessage(QStringLiteral("社員が株式売買のミスをして損失1億円…"));
    // It closes itself after ten seconds; a slow failure must not leave a dangling pointer.
    const QPointer<EventWindow> events = NamedChild<EventWindow>(window, "EventWindow");
    QVERIFY(QTest::qWaitForWindowExposed(events));
    QCOMPARE(events->windowType(), Qt::Tool);
    QCOMPARE(events->parentWidget(), static_cast<QWidget*>(&window));
    const QRect menuBar(window.menuBar()->mapToGlobal(QPoint(0, 0)), window.menuBar()->size());
    const auto framed = [&] {
      return QStringLiteral("event frame %1,%2 %3x%4, main frame %5,%6 %7x%8, menu bottom %9")
          .arg(events->frameGeometry().x())
          .arg(events->frameGeometry().y())
          .arg(events->frameGeometry().width())
          .arg(events->frameGeometry().height())
          .arg(window.frameGeometry().x())
          .arg(window.frameGeometry().y())
          .arg(window.frameGeometry().width())
          .arg(window.frameGeometry().height())
          .arg(menuBar.bottom());
    };
    QTRY_VERIFY2(window.frameGeometry().contains(events->frameGeometry()), qPrintable(framed()));
    QVERIFY2(events->frameGeometry().top() > menuBar.bottom(), qPrintable(framed()));

    if (IsX11()) {
      // The main window takes the focus again: the window system keeps the message above it.
      window.activateWindow();
      window.raise();
      QVERIFY(QTest::qWaitForWindowActive(&window));
      QTest::qWait(200);
      const QPoint middle = events->geometry().center();
      QCOMPARE(QApplication::topLevelAt(middle), static_cast<QWidget*>(events.data()));
    }
    if (events != nullptr) events->close();
  }
};

QTEST_MAIN(ScreenLayoutTest)
#include "ScreenLayoutTest.moc"
