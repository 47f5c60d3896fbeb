// Guards the building window as the player uses it: floor buttons, level-up, construction refusal, room clicks
// and "詳細", the report label, and that the window cannot be closed.
#include <algorithm>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "ModalDriver.h"
#include "NamedChild.h"
#include "SessionFixture.h"
#include "core/building/FloorLayout.h"
#include "ui/building/BuildingWindow.h"
#include "ui/building/FloorView.h"
#include "ui/building/ReportLabel.h"
#include "ui/common/GameSignals.h"
#include "ui/common/TileSheet.h"

using namespace velmora;
using namespace velmora::ui;
using velmora::testing::NamedChild;

namespace {

QPushButton* ButtonOf(QWidget& window, const char* name) {
  return NamedChild<QPushButton>(window, QString::fromLatin1(name));
}

QString FloorShown(const BuildingWindow& window) { return NamedChild<QLabel>(window, "FloorLabel")->text(); }

QLabel* Report(const BuildingWindow& window) { return NamedChild<QLabel>(window, "ReportLabel"); }

// Returns the view's back buffer by reference, so it reflects whatever the view drew most
// recently.
const QImage& Drawing(const BuildingWindow& window) { return NamedChild<FloorView>(window, "FloorView")->backBuffer(); }

// The label number is the suffix of the object name, e.g. 35 finds "RoomLabel35".
void ClickRoomLabel(const BuildingWindow& window, int label) {
  QTest::mouseClick(NamedChild<QLabel>(window, QStringLiteral("RoomLabel%1").arg(label)), Qt::LeftButton);
}

// The 200x200 region at (50,50) must equal the whole tile pixel for pixel, so a shifted, scaled or
// partly drawn tile fails.
bool ShowsWholeTileAt50(const QImage& drawn, int column) {
  const QImage tile = SheetTile(KindSheet(), column);
  return drawn.copy(50, 50, 200, 200) == tile;
}

}  // namespace

class BuildingWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // CurrentFloor is set to 4 before construction to show that the constructor resets it to the
  // ground floor.
  void opensOnTheGroundFloorAt0And232() {
    velmora::testing::SessionFixture<GameSignals> f{2024};
    f.session.CurrentFloor = 4;
    BuildingWindow window(f.session, f.observer);
    QCOMPARE(f.session.CurrentFloor, 1);
    QCOMPARE(window.pos(), QPoint(0, 232));
    QCOMPARE(window.widget()->size(), QSize(479, 299));
    QCOMPARE(FloorShown(window), QStringLiteral("01階です"));
    QCOMPARE(Report(window)->text(), QStringLiteral("先月の業績"));
    QVERIFY(ShowsWholeTileAt50(Drawing(window), TileColumnOfKind(CompanyKind::Lobby)));
  }

  void floorButtonsRunFromGroundFloorToRooftop() {
    velmora::testing::SessionFixture<GameSignals> f{2024};
    BuildingWindow window(f.session, f.observer);
    QPushButton* up = ButtonOf(window, "FloorUpButton");
    QPushButton* down = ButtonOf(window, "FloorDownButton");
    // Down on the ground floor stays at 01, and four ups then reach 05.
    QTest::mouseClick(down, Qt::LeftButton);
    QCOMPARE(FloorShown(window), QStringLiteral("01階です"));
    for (int i = 0; i < 4; ++i) QTest::mouseClick(up, Qt::LeftButton);
    QCOMPARE(FloorShown(window), QStringLiteral("05階です"));
    QVERIFY(ShowsWholeTileAt50(Drawing(window), TileColumnOfKind(CompanyKind::None)));
    QTest::mouseClick(up, Qt::LeftButton);
    QCOMPARE(FloorShown(window), QStringLiteral("屋上です"));
    QVERIFY(ShowsWholeTileAt50(Drawing(window), 5));
    // Up on the rooftop leaves CurrentFloor at RooftopFloor.
    QTest::mouseClick(up, Qt::LeftButton);
    QCOMPARE(f.session.CurrentFloor, RooftopFloor);
    // The floor count is read at click time, so down from the rooftop lands on the new top floor
    // 06 rather than 05.
    f.state.Building.FloorCount = 6;  // a construction finished meanwhile
    QTest::mouseClick(down, Qt::LeftButton);
    QCOMPARE(FloorShown(window), QStringLiteral("06階です"));
  }

  void levelUpThresholdsAndMessages() {
    velmora::testing::SessionFixture<GameSignals> f{2024};
    BuildingWindow window(f.session, f.observer);
    QPushButton* levelUp = ButtonOf(window, "LevelUpButton");
    // 999'999 is refused and 1'000'000 is accepted, so the level-two threshold lies between these
    // two values.
    f.state.Building.Funds = 999'999;
    QCOMPARE(MessageAfterClicking(levelUp), QStringLiteral("資金が100億円にならないとレベルアップできません"));
    QCOMPARE(f.state.Building.BuildingLevel, 1);
    f.state.Building.Funds = 1'000'000;
    QTest::mouseClick(levelUp, Qt::LeftButton);
    QCOMPARE(f.state.Building.BuildingLevel, 2);
    // Levelling up also rewrites the window title and the lobby's entry values, and these are
    // checked here too.
    QCOMPARE(window.windowTitle(), QStringLiteral("1フロアに最大4つのテナントを置くことが出来ます"));
    QCOMPARE(f.Entry(LobbyCompany).Profit, 5000);
    QCOMPARE(MessageAfterClicking(levelUp), QStringLiteral("資金が1000億円にならないとレベルアップできません"));
    f.state.Building.Funds = 10'000'000;
    QTest::mouseClick(levelUp, Qt::LeftButton);
    QCOMPARE(f.state.Building.BuildingLevel, 3);
    QCOMPARE(f.Entry(LobbyCompany).Expectation, 100);
    QCOMPARE(MessageAfterClicking(levelUp), QStringLiteral("最高レベルです"));
  }

  void constructionIsRefusedWhileBuilding() {
    velmora::testing::SessionFixture<GameSignals> f{2024};
    BuildingWindow window(f.session, f.observer);
    // The spy shows that the refusal message comes without a constructionRequested emission.
    QSignalSpy opened(&window, &BuildingWindow::constructionRequested);
    f.state.Building.UnderConstruction = true;
    QCOMPARE(MessageAfterClicking(ButtonOf(window, "ConstructionButton")), QStringLiteral("現在工事中です"));
    QCOMPARE(opened.count(), 0);
    f.state.Building.UnderConstruction = false;
    QTest::mouseClick(ButtonOf(window, "ConstructionButton"), Qt::LeftButton);
    QCOMPARE(opened.count(), 1);
  }

  void newCompanyButtonAsksForTheCreationWindow() {
    velmora::testing::SessionFixture<GameSignals> f{2024};
    BuildingWindow window(f.session, f.observer);
    QSignalSpy opened(&window, &BuildingWindow::companyCreationRequested);
    QTest::mouseClick(ButtonOf(window, "NewCompanyButton"), Qt::LeftButton);
    QCOMPARE(opened.count(), 1);
  }

  void roomClicksAndDetailsNameTheRoomAndItsTile() {
    velmora::testing::SessionFixture<GameSignals> f{2024};
    // Level 3 is set here; the level-two title above allows at most four tenants per floor.
    f.state.Building.BuildingLevel = 3;
    // Room 8 on floor 3 later reports Restaurant, so the second index of RoomGrid is the room
    // number minus one.
    f.state.RoomGrid[3][7] = {CompanyKind::Restaurant, 2};
    BuildingWindow window(f.session, f.observer);
    QSignalSpy rooms(&window, &BuildingWindow::roomTenantRequested);
    // takeLast removes the newest emission, so each comparison sees only the click just made; the
    // arguments are floor, room and tile column.
    const auto last = [&rooms] {
      const QList<QVariant> args = rooms.takeLast();
      return std::tuple(args.at(0).value<std::int16_t>(), args.at(1).value<std::int16_t>(), args.at(2).toInt());
    };
    // Anywhere on the ground floor: room 1 and the lobby tile.
    ClickRoomLabel(window, 35);
    // On the ground floor, label 35 still maps to room 1 and the lobby tile.
    QCOMPARE(last(), std::tuple(std::int16_t{1}, std::int16_t{1}, TileColumnOfKind(CompanyKind::Lobby)));
    f.session.CurrentFloor = 3;
    // CurrentFloor was changed directly rather than through a button, so the window is told to
    // redraw.
    window.showCurrentFloor();
    // "詳細" repeats the last click: label 35 is room 9 on floor 3.
    QTest::mouseClick(ButtonOf(window, "DetailsButton"), Qt::LeftButton);
    QCOMPARE(last(), std::tuple(std::int16_t{3}, std::int16_t{9}, TileColumnOfKind(CompanyKind::None)));
    ClickRoomLabel(window, 27);
    QCOMPARE(last(), std::tuple(std::int16_t{3}, std::int16_t{8}, TileColumnOfKind(CompanyKind::Restaurant)));
    // "詳細" now names the room of label 27.
    QTest::mouseClick(ButtonOf(window, "DetailsButton"), Qt::LeftButton);
    QCOMPARE(last(), std::tuple(std::int16_t{3}, std::int16_t{8}, TileColumnOfKind(CompanyKind::Restaurant)));
  }

  // The floor is changed after the window is built and without showCurrentFloor; with no prior
  // click, "詳細" still names room 1.
  void detailsBeforeAnyClickShowsRoomOne() {
    velmora::testing::SessionFixture<GameSignals> f{2024};
    f.state.Building.BuildingLevel = 2;
    BuildingWindow window(f.session, f.observer);
    f.session.CurrentFloor = 2;
    QSignalSpy rooms(&window, &BuildingWindow::roomTenantRequested);
    QTest::mouseClick(ButtonOf(window, "DetailsButton"), Qt::LeftButton);
    QCOMPARE(rooms.count(), 1);
    QCOMPARE(rooms.at(0).at(1).value<std::int16_t>(), 1);
  }

  void reportLabelShowsTheReportLineByLine() {
    velmora::testing::SessionFixture<GameSignals> f{2024};
    BuildingWindow window(f.session, f.observer);
    // Report lines arrive separated by \r, and the label shows them as \n line breaks.
    f.observer.ReportChanged("4月の業績\r100万円");
    QCOMPARE(Report(window)->text(), QStringLiteral("4月の業績\n100万円"));
    QVERIFY(Report(window)->alignment().testFlag(Qt::AlignRight));
  }

  // A line too long for the report breaks before its amount, which stays on one row ("50 million yen" is not
  // read as "50 million" above "yen").
  void aLongReportLineBreaksBeforeItsAmount() {
    const QFontMetrics metrics(QApplication::font());
    const QString heading = QStringLiteral(" Est. annual upkeep");
    const QString amount = QStringLiteral("1.2345 billion yen");
    // Taking the wider of the two parts lets each part fit a row alone, while heading, space and
    // amount together cannot.
    const int width = std::max(metrics.horizontalAdvance(heading), metrics.horizontalAdvance(amount));
    QCOMPARE(ReportLabel::rows(heading + ' ' + amount, metrics, width), (QStringList{heading, amount}));
    QVERIFY(ReportLabel::amountsFit(heading + ' ' + amount, metrics, width));
    // At the width of "50 million", "yen" would wrap onto its own row, so the amount does not fit.
    QVERIFY(!ReportLabel::amountsFit(QStringLiteral("50 million yen"), metrics,
                                     metrics.horizontalAdvance(QStringLiteral("50 million"))));
    // A line ending in a blank (the end of the year's report) has no amount after it to read.
    QVERIFY(ReportLabel::amountsFit(QStringLiteral("Last year "), metrics, width));
  }

  void aWindowOpenedAfterALoadShowsTheLoadedReport() {
    velmora::testing::SessionFixture<GameSignals> f{2024};
    // The report comes from the ledger at construction, so no ReportChanged call is needed.
    f.state.Building.Ledger.YearReport = "昨年度\r黒字";
    BuildingWindow window(f.session, f.observer);
    QCOMPARE(Report(window)->text(), QStringLiteral("昨年度\n黒字"));
  }

  void closeRequestsAreRefused() {
    velmora::testing::SessionFixture<GameSignals> f{2024};
    BuildingWindow window(f.session, f.observer);
    window.show();
    // close() returns false when the window ignores the close event, and the window stays visible.
    QVERIFY(!window.close());
    QVERIFY(window.isVisible());
  }
};

// The Q_OBJECT class is declared in this .cpp, so the generated moc file must be included after
// it.
QTEST_MAIN(BuildingWindowTest)
#include "BuildingWindowTest.moc"
