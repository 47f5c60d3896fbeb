// Guards the tooltips that explain the game's terms where their words read oddly (the texts themselves stay),
// and the ones of the buttons that can never be pressed and of the company list's columns.
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "GameFixture.h"
#include "NamedChild.h"
#include "core/building/FloorLayout.h"
#include "core/building/Placement.h"
#include "ui/building/BuildingWindow.h"
#include "ui/common/FontSetup.h"
#include "ui/companies/CompanyConfirmationDialog.h"
#include "ui/companies/CompanyInfoWindow.h"
#include "ui/companies/CompanyListView.h"
#include "ui/companies/RoomTenantWindow.h"

using namespace velmora;
using namespace velmora::ui;
using velmora::testing::NamedChild;

// Each data row builds all four windows without showing them, then reads one control's tooltip by
// object name.
class TermTooltipsTest : public QObject {
  Q_OBJECT

 private slots:
  // The game fonts are installed once, before any window of the run is constructed.
  void initTestCase() { InstallGameFonts(); }

  // Each control, the words its own text shows and the words its tooltip must hold.
  void theTermsAreExplained_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    // explained holds phrases that must all appear somewhere in the tooltip, not the tooltip's
    // whole text.
    QTest::addColumn<QStringList>("explained");
    // The two ReportLabel rows check the same tooltip, which must explain both the monthly term
    // and the yearly term.
    QTest::newRow("支出 is the month's net result")
        << "building"
        << "ReportLabel" << QStringList{"支出：先月の差し引き（利益−維持費）"};
    QTest::newRow("年間支出 is the year's net so far")
        << "building"
        << "ReportLabel" << QStringList{"年間支出：今年度（4月から）の差し引き"};
    QTest::newRow("予想維持費 is the rent") << "confirmation"
                                            << "UpkeepHeading" << QStringList{"部屋代"};
    QTest::newRow("its amount too") << "confirmation"
                                    << "MonthlyUpkeepLabel" << QStringList{"部屋代"};
    QTest::newRow("提携社数 counts rooms") << "room"
                                           << "PartnersHeading" << QStringList{"部屋の数"};
    QTest::newRow("its number too") << "room"
                                    << "RoomCountLabel" << QStringList{"部屋の数"};
    QTest::newRow("期待度 and what raises it") << "room"
                                               << "ExpectationHeading" << QStringList{"利益", "相談", "1.5倍"};
    QTest::newRow("the gauge too") << "room"
                                   << "ExpectationTrack" << QStringList{"相談"};
    // These buttons stay disabled, and their tooltips have to say that they cannot be pressed.
    QTest::newRow("企業 is never pressed") << "room"
                                           << "CompanyButton" << QStringList{"押せません"};
    QTest::newRow("提携 is never pressed") << "room"
                                           << "AllianceButton" << QStringList{"押せません"};
    QTest::newRow("改装 is never pressed") << "information"
                                           << "RefitButton" << QStringList{"押せません"};
    // ColumnHeadingN is numbered by the column's position in the company list, starting at 0.
    QTest::newRow("column No") << "information"
                               << "ColumnHeading0" << QStringList{"番号"};
    QTest::newRow("column 業者") << "information"
                                 << "ColumnHeading1" << QStringList{"種類"};
    QTest::newRow("column 社種") << "information"
                                 << "ColumnHeading2" << QStringList{"ジャンル"};
    QTest::newRow("column 部屋数") << "information"
                                   << "ColumnHeading3" << QStringList{"部屋の数"};
    QTest::newRow("column 今月の収益") << "information"
                                       << "ColumnHeading4" << QStringList{"利益", "部屋代"};
    // A cell of the list, here the first row's result, repeats the term of its column's heading.
    QTest::newRow("a cell of a column") << "information"
                                        << "Result_0" << QStringList{"今月の収益"};
  }

  void theTermsAreExplained() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QStringList, explained);
    GameFixture game;
    BuildingWindow building(game.session, game.observer);
    RoomTenantWindow room(game.session, game.observer);
    CompanyInfoWindow information(game.session, game.observer);
    // An empty PlacementSummary is enough, since only the fixed tooltips are read.
    CompanyConfirmationDialog confirmation(game.session, PlacementSummary{});
    const QMap<QString, QWidget*> windows{
        {"building", &building}, {"room", &room}, {"information", &information}, {"confirmation", &confirmation}};
    // window has to be one of the four keys of the map, and control has to name a child of that
    // window.
    const QString tip = NamedChild<QWidget>(*windows.value(window), control)->toolTip();
    // Every phrase is checked as a substring, and a failure prints the whole tooltip.
    for (const QString& words : explained) QVERIFY2(tip.contains(words), qPrintable(tip));
  }
};

QTEST_MAIN(TermTooltipsTest)
#include "TermTooltipsTest.moc"
