// Guards the headings of the company windows: each one carries its control name, caption and place.
#include <QLabel>
#include <QtTest>
#include <memory>

#include "GameFixture.h"
#include "ui/companies/CompanyConfirmationDialog.h"
#include "ui/companies/RoomTenantWindow.h"
#include "ui/companies/CompanyInfoWindow.h"
#include "ui/companies/CompanyCreationDialog.h"

namespace {

struct HeadingCase {
  const char* window;
  const char* name;
  const char* caption;
  QPoint place;  // inside the window's client area, or inside the frame that holds it
};

const HeadingCase Cases[] = {
    {"CompanyCreationDialog", "LevelHeading", "Lv.", {6, 104}},         {"CompanyCreationDialog", "GenreHeading", "種類", {55, 104}},
    {"CompanyConfirmationDialog", "NameHeading", "業者名", {152, 16}}, {"CompanyConfirmationDialog", "CostHeading", "費用", {176, 42}},
    {"CompanyConfirmationDialog", "TypeHeading", "種類", {176, 66}},       {"CompanyConfirmationDialog", "UpkeepHeading", "予想維持費", {152, 88}},
    {"CompanyConfirmationDialog", "RoomsAndStatusHeading", "部屋数＆状態", {148, 120}},
    {"RoomTenantWindow", "LocationHeading", "位置", {240, 8}},            {"RoomTenantWindow", "StatusHeading", "状態", {328, 8}},
    {"RoomTenantWindow", "TypeHeading", "種類", {240, 48}},           {"RoomTenantWindow", "ProfitHeading", "利益", {240, 88}},
    {"RoomTenantWindow", "PartnersHeading", "提携社数", {226, 128}},  {"RoomTenantWindow", "ExpectationHeading", "期待度", {240, 168}},
    {"CompanyInfoWindow", "LevelHeading", "Lv", {8, 48}},          {"CompanyInfoWindow", "RoomSlotsHeading", "全部屋数", {64, 48}},
    {"CompanyInfoWindow", "TypeHeading", "種類", {208, 128}},         {"CompanyInfoWindow", "ResultHeading", "収益", {208, 152}},
    {"CompanyInfoWindow", "RoomCountHeading", "部屋数", {208, 176}},
};

}  // namespace

class HeadingsTest : public QObject {
  Q_OBJECT

 private slots:
  void headingsCarryTheirNames_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QPoint>("place");
    for (const HeadingCase& c : Cases)
      QTest::addRow("%s %s", c.window, c.name)
          << QString::fromUtf8(c.window) << QString::fromUtf8(c.name) << QString::fromUtf8(c.caption) << c.place;
  }

  void headingsCarryTheirNames() {
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QPoint, place);
    GameFixture game;
    std::unique_ptr<QWidget> shown;
    if (window == "CompanyCreationDialog") shown = std::make_unique<CompanyCreationDialog>(game.session);
    if (window == "CompanyConfirmationDialog")
      shown = std::make_unique<CompanyConfirmationDialog>(game.session, game.observer, velmora::PlacementSummary{});
    if (window == "RoomTenantWindow") shown = std::make_unique<RoomTenantWindow>(game.session, game.observer);
    if (window == "CompanyInfoWindow") shown = std::make_unique<CompanyInfoWindow>(game.session, game.observer);
    QVERIFY(shown != nullptr);
    const QList<QLabel*> found = shown->findChildren<QLabel*>(name);
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.front()->text(), caption);
    QCOMPARE(found.front()->pos(), place);
  }
};

QTEST_MAIN(HeadingsTest)
#include "HeadingsTest.moc"
