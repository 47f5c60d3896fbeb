// Guards the floors played from the keyboard: the arrow keys move a focus frame over the rooms of each layout and
// Enter or Space chooses the framed room as a click on it does, Page Up and Page Down change the floor in the
// building and placement windows, and Tab goes through both windows in reading order.
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QSignalSpy>
#include <QtTest>

#include "NamedChild.h"
#include "SessionFixture.h"
#include "core/building/FloorLayout.h"
#include "ui/building/BuildingWindow.h"
#include "ui/building/FloorView.h"
#include "ui/building/PlacementDialog.h"
#include "ui/common/GameSignals.h"

using namespace velmora;
using namespace velmora::ui;
using velmora::testing::NamedChild;

namespace {

using Fixture = velmora::testing::SessionFixture<GameSignals>;

QString FloorShown(const QWidget& window) { return NamedChild<QLabel>(window, "FloorLabel")->text(); }

FloorView* FloorOf(const QWidget& window) { return NamedChild<FloorView>(window, "FloorView"); }

// The names of the widgets Tab gives the focus to, starting at first: stops of them in all.
QStringList TabStops(QWidget& first, int stops) {
  first.setFocus();
  QStringList names{first.objectName()};
  while (names.size() < stops) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    names << QApplication::focusWidget()->objectName();
  }
  return names;
}

// Shows a window and waits until it has the keyboard.
bool ShownActive(QWidget& window) {
  window.show();
  window.activateWindow();
  return QTest::qWaitForWindowActive(&window);
}

}  // namespace

class FloorKeysTest : public QObject {
  Q_OBJECT

 private slots:
  // Each layout: the keys pressed in turn from the first room, and the label Enter then reports (the label a
  // click on that room would hit). The frame stops at the floor's edges.
  void arrowsMoveThroughTheRoomsOfEachLayout() {
    const struct {
      int level;
      std::int16_t floor;
      QList<Qt::Key> keys;
      int label;
    } cases[] = {
        {1, 2, {Qt::Key_Right, Qt::Key_Down}, 7},            // the one room, in the middle
        {3, GroundFloor, {Qt::Key_Right, Qt::Key_Down}, 7},  // the lobby is one picture at any level
        {2, 2, {}, 0},
        {2, 2, {Qt::Key_Right, Qt::Key_Right}, 3},
        {2, 2, {Qt::Key_Right, Qt::Key_Down}, 21},
        {2, 2, {Qt::Key_Down, Qt::Key_Right, Qt::Key_Left}, 18},
        {2, 2, {Qt::Key_Down, Qt::Key_Up, Qt::Key_Up, Qt::Key_Left}, 0},
        {3, 2, {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right}, 4},
        {3, 2, {Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}, 26},
    };
    for (const auto& c : cases) {
      Fixture f{2024};
      f.state.Building.BuildingLevel = static_cast<std::uint8_t>(c.level);
      f.session.CurrentFloor = c.floor;
      FloorView view;
      view.drawFloor(f.session);
      QSignalSpy chosen(&view, &FloorView::roomLabelClicked);
      for (const Qt::Key key : c.keys) QTest::keyClick(&view, key);
      QTest::keyClick(&view, Qt::Key_Return);
      QTest::keyClick(&view, Qt::Key_Space);
      QCOMPARE(chosen.count(), 2);
      QCOMPARE(chosen.at(0).at(0).toInt(), c.label);
      QCOMPARE(chosen.at(1).at(0).toInt(), c.label);
    }
  }

  // The frame is drawn on the widget while it has the keyboard, never into the floor's drawing; a click moves it
  // to the room clicked, and a layout with fewer rooms sends it back to the first.
  void theFocusFrameShowsOnTheRoomAndFollowsClicks() {
    Fixture f{2024};
    f.state.Building.BuildingLevel = 3;
    f.session.CurrentFloor = 2;
    FloorView view;
    view.drawFloor(f.session);
    const QImage drawing = view.backBuffer();
    QVERIFY(ShownActive(view));
    view.setFocus();
    // The frame's white line runs 4 pixels inside the room's edge: across the middle of the first room's left side.
    const QPoint onFrame(4, 50);
    QCOMPARE(view.grab().toImage().pixel(onFrame), qRgb(255, 255, 255));
    QVERIFY(drawing.pixel(onFrame) != qRgb(255, 255, 255));
    QCOMPARE(view.backBuffer(), drawing);
    view.clearFocus();
    QCOMPARE(view.grab().toImage().pixel(onFrame), drawing.pixel(onFrame));

    QTest::mouseClick(NamedChild<QLabel>(view, QStringLiteral("RoomLabel%1").arg(28)), Qt::LeftButton);
    QCOMPARE(view.focusedRoom(), 8);
    QCOMPARE(view.focusedRoomLabel(), 28);
    f.state.Building.BuildingLevel = 2;
    view.drawFloor(f.session);
    QCOMPARE(view.focusedRoom(), 0);
  }

  void placementByKeys() {
    Fixture f{2024};
    f.Entry(1).Name.clear();  // founded in the creation window: its 閉じる takes the keyboard too
    PlacementDialog window(f.session);
    QVERIFY(ShownActive(window));
    QCOMPARE(QApplication::focusWidget(), FloorOf(window));  // the floor has the keyboard from the start
    QTest::keyClick(FloorOf(window), Qt::Key_Space);
    QCOMPARE(f.session.RoomSelection[2][0], 1);
    QTest::keyClick(FloorOf(window), Qt::Key_PageUp);
    QCOMPARE(FloorShown(window), QStringLiteral("03階です"));
    QTest::keyClick(FloorOf(window), Qt::Key_Return);
    QCOMPARE(f.session.RoomSelection[3][0], 1);
    QTest::keyClick(FloorOf(window), Qt::Key_PageDown);
    QCOMPARE(FloorShown(window), QStringLiteral("02階です"));
    QCOMPARE(TabStops(*FloorOf(window), 8),
             (QStringList{"FloorView", "FloorUpButton", "FloorDownButton", "SelectAllButton", "ClearSelectionButton",
                          "CompleteButton", "CloseButton", "FloorView"}));
  }

  void buildingWindowByKeys() {
    Fixture f{2024};
    QWidget main;
    auto* area = new QMdiArea(&main);
    area->resize(800, 600);
    auto* window = new BuildingWindow(f.session, f.observer);
    area->addSubWindow(window);
    QVERIFY(ShownActive(main));
    area->setActiveSubWindow(window);
    FloorView* floor = FloorOf(*window);
    floor->setFocus();
    QSignalSpy tenant(window, &BuildingWindow::roomTenantRequested);
    // Page Up and Page Down work wherever the focus is in the window, as ↑ and ↓ do.
    QTest::keyClick(floor, Qt::Key_PageUp);
    QCOMPARE(FloorShown(*window), QStringLiteral("02階です"));
    QTest::keyClick(NamedChild<QWidget>(*window, "DetailsButton"), Qt::Key_PageUp);
    QCOMPARE(FloorShown(*window), QStringLiteral("03階です"));
    QTest::keyClick(floor, Qt::Key_PageDown);
    QTest::keyClick(floor, Qt::Key_Return);
    QCOMPARE(tenant.count(), 1);
    QCOMPARE(tenant.at(0).at(0).value<std::int16_t>(), std::int16_t{2});
    QCOMPARE(tenant.at(0).at(1).value<std::int16_t>(), std::int16_t{1});
    QCOMPARE(TabStops(*floor, 7), (QStringList{"FloorView", "FloorUpButton", "FloorDownButton", "LevelUpButton",
                                               "ConstructionButton", "NewCompanyButton", "DetailsButton"}));
  }
};

QTEST_MAIN(FloorKeysTest)
#include "FloorKeysTest.moc"
