// Guards what a screen reader reads: every control of every window of the game has a name in Qt's accessibility
// tree (the text it shows, or what it is for where it shows a picture or a number), read through QAccessible as
// an assistive technology reads it. It does not check that the names are well chosen, only that none is missing.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QStringList>
#include <QTest>

#include "WindowFixture.h"
#include "core/building/FloorLayout.h"
#include "core/building/Placement.h"
#include "ui/building/ConstructionDialog.h"
#include "ui/building/PlacementDialog.h"
#include "ui/companies/CompanyConfirmationDialog.h"
#include "ui/companies/CompanyCreationDialog.h"
#include "ui/shell/NewGameDialog.h"
#include "ui/simulation/EventWindow.h"

using namespace velmora::ui;
using velmora::testing::WindowFixture;

namespace {

// The controls of window (itself included) that have a role name of the game's and no accessible name; Qt's own
// inner parts (named "qt_...") are Qt's to name.
QStringList Unnamed(QWidget& window) {
  QList<QWidget*> widgets = window.findChildren<QWidget*>();
  widgets.prepend(&window);
  QStringList unnamed;
  for (QWidget* widget : widgets) {
    const QString role = widget->objectName();
    if (role.isEmpty() || role.startsWith(QStringLiteral("qt_"))) continue;
    // A drop-down menu is read through its item on the menu bar, which carries its title.
    if (qobject_cast<QMenu*>(widget) != nullptr) continue;
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(widget);
    if (node == nullptr) {
      unnamed << role;
      continue;
    }
    // A plain container (the area behind the child windows, a window's client) holds controls and is none.
    if (node->role() == QAccessible::Client || node->role() == QAccessible::Pane) continue;
    if (node->text(QAccessible::Name).trimmed().isEmpty()) unnamed << role;
  }
  return unnamed;
}

}  // namespace

class AccessibleNamesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

  // The main window with the three child windows, the status bar, the log and the chart, in a running game.
  void theGameWindowsNameEveryControl() {
    WindowFixture f;
    f.window.show();
    f.StartGame();
    f.Windows().showRoomTenant(velmora::GroundFloor, 1, velmora::TileColumnOfRoom(f.game.State, 1, 0));
    f.Windows().showLog();
    f.Windows().showFinanceChart();
    QCOMPARE(Unnamed(f.window), QStringList());
    // A value is read with what it is for.
    const auto* funds = f.window.findChild<QLabel*>(QStringLiteral("FundsLabel"));
    QCOMPARE(QAccessible::queryAccessibleInterface(const_cast<QLabel*>(funds))->text(QAccessible::Name),
             QStringLiteral("資金：") + funds->text());
    for (const char* name : {"GameLogWindow", "FinanceChartWindow"}) {
      auto* separate = f.window.findChild<QWidget*>(QString::fromLatin1(name));
      QVERIFY(separate != nullptr);
      QCOMPARE(Unnamed(*separate), QStringList());
    }
  }

  // Each dialog as it opens.
  void theDialogsNameEveryControl() {
    WindowFixture f;
    f.StartGame();
    velmora::GameSession& session = f.game.Session;
    NewGameDialog newGame(session);
    QCOMPARE(Unnamed(newGame), QStringList());
    CompanyCreationDialog creation(session);
    QCOMPARE(Unnamed(creation), QStringList());
    PlacementDialog placement(session);
    QCOMPARE(Unnamed(placement), QStringList());
    ConstructionDialog construction(session);
    QCOMPARE(Unnamed(construction), QStringList());
    CompanyConfirmationDialog confirmation(session, velmora::PlacementSummary{});
    QCOMPARE(Unnamed(confirmation), QStringList());
    EventWindow events;
    events.setMessage(QStringLiteral("地震です！"), QStringLiteral("1年目 4月 1週"));
    QCOMPARE(Unnamed(events), QStringList());
  }
};

QTEST_MAIN(AccessibleNamesTest)
#include "AccessibleNamesTest.moc"
