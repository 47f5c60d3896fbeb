// Guards the headings of the company windows: each one carries its control name, caption and place.
#include <QLabel>
#include <QtTest>
#include <memory>

#include "GameFixture.h"
#include "companies/BusinessFrm.h"
#include "companies/ChoiKai.h"
#include "companies/Companys.h"
#include "companies/TradeFrm.h"

namespace {

// One row of the table: the window class to build, the label's object name, the text it must show
// and its position relative to the label's parent widget.
struct HeadingCase {
  const char* window;
  const char* name;
  const char* caption;
  QPoint place;  // inside the window's client area, or inside the frame that holds it
};

// Each row becomes one data row named "<window> <name>". A name may repeat across windows
// (DouGyou3 is in three of them), but it must be unique inside its own window.
const HeadingCase Cases[] = {
    {"TradeFrm", "Labels1", "Lv.", {6, 104}},         {"TradeFrm", "Labels0", "種類", {55, 104}},
    {"BusinessFrm", "DouGyou0", "業者名", {152, 16}}, {"BusinessFrm", "Dai0", "費用", {176, 42}},
    {"BusinessFrm", "Dai1", "種類", {176, 66}},       {"BusinessFrm", "Dai2", "予想維持費", {152, 88}},
    {"BusinessFrm", "DouGyou3", "部屋数＆状態", {148, 120}},
    {"ChoiKai", "Dai0", "位置", {240, 8}},            {"ChoiKai", "Dai5", "状態", {328, 8}},
    {"ChoiKai", "Dai1", "種類", {240, 48}},           {"ChoiKai", "Dai2", "利益", {240, 88}},
    {"ChoiKai", "DouGyou3", "提携社数", {226, 128}},  {"ChoiKai", "Dai4", "期待度", {240, 168}},
    {"Companys", "DouGyou0", "Lv", {8, 48}},          {"Companys", "DouGyou1", "全部屋数", {64, 48}},
    {"Companys", "Dai1", "種類", {208, 128}},         {"Companys", "Dai2", "収益", {208, 152}},
    {"Companys", "DouGyou3", "部屋数", {208, 176}},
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
    // A fresh fixture for each row, so no window sees state that another row left behind.
    GameFixture game;
    std::unique_ptr<QWidget> shown;
    // The window is only constructed and never shown, so the labels' text and place must already
    // be set by the constructor. A window name that matches no branch leaves shown null, and the
    // row fails at the QVERIFY.
    if (window == "TradeFrm") shown = std::make_unique<TradeFrm>(game.session);
    if (window == "BusinessFrm")
      shown = std::make_unique<BusinessFrm>(game.session, game.observer, velmora::PlacementSummary{});
    if (window == "ChoiKai") shown = std::make_unique<ChoiKai>(game.session, game.observer);
    if (window == "Companys") shown = std::make_unique<Companys>(game.session, game.observer);
    QVERIFY(shown != nullptr);
    // findChildren searches recursively, so a label inside a nested frame is found as well.
    // Exactly one match is required, so a duplicated object name fails the row.
    const QList<QLabel*> found = shown->findChildren<QLabel*>(name);
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.front()->text(), caption);
    // pos() is relative to the label's parent, which is why place may be given inside a holding
    // frame.
    QCOMPARE(found.front()->pos(), place);
  }
};

QTEST_MAIN(HeadingsTest)
#include "HeadingsTest.moc"
