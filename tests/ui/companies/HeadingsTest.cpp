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
    {"CompanyCreationDialog", "Labels1", "Lv.", {6, 104}},         {"CompanyCreationDialog", "Labels0", "種類", {55, 104}},
    {"CompanyConfirmationDialog", "DouGyou0", "業者名", {152, 16}}, {"CompanyConfirmationDialog", "Dai0", "費用", {176, 42}},
    {"CompanyConfirmationDialog", "Dai1", "種類", {176, 66}},       {"CompanyConfirmationDialog", "Dai2", "予想維持費", {152, 88}},
    {"CompanyConfirmationDialog", "DouGyou3", "部屋数＆状態", {148, 120}},
    {"RoomTenantWindow", "Dai0", "位置", {240, 8}},            {"RoomTenantWindow", "Dai5", "状態", {328, 8}},
    {"RoomTenantWindow", "Dai1", "種類", {240, 48}},           {"RoomTenantWindow", "Dai2", "利益", {240, 88}},
    {"RoomTenantWindow", "DouGyou3", "提携社数", {226, 128}},  {"RoomTenantWindow", "Dai4", "期待度", {240, 168}},
    {"CompanyInfoWindow", "DouGyou0", "Lv", {8, 48}},          {"CompanyInfoWindow", "DouGyou1", "全部屋数", {64, 48}},
    {"CompanyInfoWindow", "Dai1", "種類", {208, 128}},         {"CompanyInfoWindow", "Dai2", "収益", {208, 152}},
    {"CompanyInfoWindow", "DouGyou3", "部屋数", {208, 176}},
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
