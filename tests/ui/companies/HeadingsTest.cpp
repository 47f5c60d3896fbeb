// Guards the headings of the company windows: each one is found by its role name and reads its caption.
#include <memory>

#include <QLabel>
#include <QtTest>

#include "GameFixture.h"
#include "ui/companies/CompanyConfirmationDialog.h"
#include "ui/companies/CompanyCreationDialog.h"
#include "ui/companies/CompanyInfoWindow.h"
#include "ui/companies/RoomTenantWindow.h"

using namespace velmora::ui;

namespace {

// One row of the table: the window's class name as the test spells it, the object name of the
// heading label, and the exact text that label must show.
struct HeadingCase {
  const char* window;
  const char* name;
  const char* caption;
};

// Several windows reuse a heading name with a different caption, such as LevelHeading reading
// "Lv." in the creation dialog but "Lv" in the information window, so a case only holds within its
// own window.
const HeadingCase Cases[] = {
    {"CompanyCreationDialog", "LevelHeading", "Lv."},
    {"CompanyCreationDialog", "GenreHeading", "種類"},
    {"CompanyConfirmationDialog", "NameHeading", "業者名"},
    {"CompanyConfirmationDialog", "CostHeading", "費用"},
    {"CompanyConfirmationDialog", "TypeHeading", "種類"},
    {"CompanyConfirmationDialog", "UpkeepHeading", "予想維持費"},
    {"CompanyConfirmationDialog", "RoomsAndStatusHeading", "部屋数＆状態"},
    {"RoomTenantWindow", "LocationHeading", "位置"},
    {"RoomTenantWindow", "StatusHeading", "状態"},
    {"RoomTenantWindow", "TypeHeading", "種類"},
    {"RoomTenantWindow", "ProfitHeading", "利益"},
    {"RoomTenantWindow", "PartnersHeading", "提携社数"},
    {"RoomTenantWindow", "ExpectationHeading", "期待度"},
    {"CompanyInfoWindow", "LevelHeading", "Lv"},
    {"CompanyInfoWindow", "RoomSlotsHeading", "全部屋数"},
    {"CompanyInfoWindow", "TypeHeading", "種類"},
    {"CompanyInfoWindow", "ResultHeading", "収益"},
    {"CompanyInfoWindow", "RoomCountHeading", "部屋数"},
};

}  // namespace

class HeadingsTest : public QObject {
  Q_OBJECT

 private slots:
  // Builds one data row per entry of Cases, named by window and heading, so a failure report names
  // the heading that broke.
  void headingsCarryTheirNames_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    for (const HeadingCase& c : Cases)
      QTest::addRow("%s %s", c.window, c.name)
          << QString::fromUtf8(c.window) << QString::fromUtf8(c.name) << QString::fromUtf8(c.caption);
  }

  void headingsCarryTheirNames() {
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    // Only the window named by the row is constructed; a name that matches none of the four checks
    // leaves shown null and the QVERIFY below fails.
    GameFixture game;
    std::unique_ptr<QWidget> shown;
    if (window == "CompanyCreationDialog") shown = std::make_unique<CompanyCreationDialog>(game.session);
    if (window == "CompanyConfirmationDialog")
      shown = std::make_unique<CompanyConfirmationDialog>(game.session, velmora::PlacementSummary{});
    if (window == "RoomTenantWindow") shown = std::make_unique<RoomTenantWindow>(game.session, game.observer);
    if (window == "CompanyInfoWindow") shown = std::make_unique<CompanyInfoWindow>(game.session, game.observer);
    QVERIFY(shown != nullptr);
    // Exactly one label may carry the name, so a missing or duplicated heading fails before its
    // text is compared.
    const QList<QLabel*> found = shown->findChildren<QLabel*>(name);
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.front()->text(), caption);
  }
};

QTEST_MAIN(HeadingsTest)
#include "HeadingsTest.moc"
