// Guards a player's path through the real windows: build floors, level up, found and place a restaurant of
// every genre and level the building allows, open one from its room, then save and load and find it all again.
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include "GameFixture.h"
#include "ModalDriver.h"
#include "ui/building/PlacementDialog.h"
#include "ui/building/FloorView.h"
#include "ui/building/BuildingWindow.h"
#include "ui/companies/CompanyConfirmationDialog.h"
#include "ui/companies/RoomTenantWindow.h"
#include "ui/companies/CompanyInfoWindow.h"
#include "ui/companies/CompanyListView.h"
#include "ui/companies/CompanyCreationDialog.h"
#include "ui/shell/GameWindows.h"
#include "core/simulation/ClockTick.h"
#include "ui/building/ConstructionDialog.h"
#include "core/save/LoadGame.h"
#include "core/state/MoneyText.h"
#include "storage/SaveSlot.h"

using namespace velmora;

namespace {

void ClickNamed(QWidget* window, const char* name) {
  auto* button = window->findChild<QAbstractButton*>(name);
  QVERIFY2(button != nullptr, name);
  QVERIFY2(button->isEnabled(), name);
  QTest::mouseClick(button, Qt::LeftButton);
}

// Everything one row of the information window shows, for comparing before and after a load.
QStringList Shown(CompanyInfoWindow& companys) {
  QStringList texts;
  for (int i : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}) texts << companys.Suchi(i)->text();
  for (int r = 0; r < CompanyListing::VisibleRows; ++r)
    for (int c = 0; c < CompanyListView::Columns; ++c) texts << companys.ComList()->RowLabel(r, c)->text();
  return texts;
}

}  // namespace

class FoundingFlowTest : public QObject {
  Q_OBJECT

 private slots:
  void foundsPlacesOpensSavesAndLoads() {
    GameFixture game;
    game.state.Building.Funds = 2'000'000;
    QMainWindow main;
    auto* area = new QMdiArea(&main);
    main.setCentralWidget(area);
    main.resize(1000, 800);
    main.show();
    GameWindows windows(game.session, game.observer, *area, main);
    windows.showGameWindows();
    BuildingWindow* building = windows.buildingWindow();
    CompanyInfoWindow* companys = windows.companyWindow();

    // No random event in the weeks waited for below.
    for (int month = 4; month <= 7; ++month) game.state.EventCalendar[1][static_cast<std::size_t>(month)] = {};
    // Level 2 first (four rooms a floor), then sixteen floors.
    ClickNamed(building, "Command1");
    QCOMPARE(game.state.Building.BuildingLevel, std::uint8_t{2});
    {
      ModalDriver script;
      script.Then<ConstructionDialog>([](ConstructionDialog& w) {
        for (int i = 0; i < 10; ++i) ClickNamed(&w, "Command1");
        ClickNamed(&w, "Command4");
      });
      ClickNamed(building, "Command2");
      QTRY_VERIFY(script.Finished());
    }
    QCOMPARE(game.state.Building.UnderConstruction, FlagTrue);
    for (int week = 0; week < 9; ++week) ClockTick(game.session);
    QCOMPARE(game.state.Building.FloorCount, std::uint8_t{16});
    QCOMPARE(companys->Suchi(12)->text(), QStringLiteral("64"));
    const Money fundsBefore = game.state.Building.Funds;

    // Each restaurant: genre, level and the floors its minimum rooms need at four rooms a floor.
    struct Restaurant {
      int genre;
      int level;
      int floors;
    };
    const std::array<Restaurant, 8> restaurants{{{1, 1, 1}, {2, 1, 1}, {3, 1, 1}, {4, 1, 3},
                                                 {1, 2, 2}, {2, 2, 2}, {3, 2, 2}, {4, 2, 3}}};
    Money openingCosts = 0;
    for (const Restaurant& r : restaurants) {
      ModalDriver script;
      script.Then<CompanyCreationDialog>([r](CompanyCreationDialog& w) {
        ClickNamed(&w, "KindBtn1");
        for (int g = 1; g < r.genre; ++g) ClickNamed(&w, "Nexts");
        for (int l = 1; l < r.level; ++l) ClickNamed(&w, "Command1");
        ClickNamed(&w, "Command3");
      });
      script.Then<PlacementDialog>([r](PlacementDialog& w) {
        for (int f = 0; f < r.floors; ++f) {
          ClickNamed(&w, "Command1");
          ClickNamed(&w, "Command6");
        }
        ClickNamed(&w, "Command3");
      });
      script.Then<CompanyConfirmationDialog>([](CompanyConfirmationDialog& w) { ClickNamed(&w, "Command1"); });
      ClickNamed(building, "Command3");
      QTRY_VERIFY2(script.Finished(), qPrintable(script.Waiting()));
      const Company& placed = game.state.Building.Companies[static_cast<std::size_t>(game.session.CurrentCompany)];
      QCOMPARE(int{placed.Genre}, r.genre);
      QCOMPARE(int{placed.Level}, r.level);
      QCOMPARE(placed.Status, StatusOpen);
      openingCosts += placed.Rooms * placed.RoomCost * 12;
    }
    QCOMPARE(game.state.Building.Funds, fundsBefore - openingCosts);
    QCOMPARE(companys->Suchi(4)->text(), QString::fromStdString(MoneyText(game.state.Building.Funds)));

    // Nine companies: the list scrolls one row, which brings the last restaurant into view.
    QScrollBar* scrolls = companys->ComList()->Scrolls();
    QVERIFY(scrolls->isEnabled());
    QCOMPARE(scrolls->maximum(), 1);
    QCOMPARE(companys->ComList()->RowLabel(7, 2)->text(), QStringLiteral("和風"));
    scrolls->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(companys->ComList()->RowLabel(7, 0)->text(), QStringLiteral("9"));
    QCOMPARE(companys->ComList()->RowLabel(7, 2)->text(), QStringLiteral("高級"));

    // The room of floor 2, slot 0 holds the first restaurant: a click opens it in the room tenant window.
    for (int i = 0; i < 20 && game.session.CurrentFloor != GroundFloor; ++i) ClickNamed(building, "Command5");
    ClickNamed(building, "Command6");
    QCOMPARE(game.session.CurrentFloor, std::int16_t{2});
    QTest::mouseClick(building->Floor()->BuilKaiType(0), Qt::LeftButton);
    RoomTenantWindow* tenant = windows.roomTenantWindow();
    QVERIFY(tenant != nullptr);
    QCOMPARE(tenant->windowTitle(), QStringLiteral("レストラン - 2"));
    QCOMPARE(tenant->Suchi(1)->text(), QStringLiteral("洋風レストラン"));
    QCOMPARE(tenant->Suchi(6)->text(), QStringLiteral("営業中"));

    // Save, play on, load: the same building, list, report and date.
    for (int week = 0; week < 3; ++week) ClockTick(game.session);
    QTemporaryDir folder;
    const QString path = folder.filePath("Save.Oxil");
    QVERIFY(!WriteSaveFile(path, game.state).has_value());
    const QStringList saved = Shown(*companys);
    const QString report = building->Kes()->text();
    for (int week = 0; week < 6; ++week) ClockTick(game.session);
    QVERIFY(Shown(*companys) != saved);

    GameState loaded;
    QVERIFY(!ReadSaveFile(path, loaded).has_value());
    ResumeLoadedGame(game.session, loaded);
    QCOMPARE(Shown(*companys), saved);
    QCOMPARE(building->Kes()->text(), report);
  }
};

QTEST_MAIN(FoundingFlowTest)
#include "FoundingFlowTest.moc"
