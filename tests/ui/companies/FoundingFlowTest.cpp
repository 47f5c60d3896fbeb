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
#include "NamedChild.h"
#include "core/save/LoadGame.h"
#include "core/simulation/ClockTick.h"
#include "core/state/MoneyText.h"
#include "storage/SaveSlot.h"
#include "ui/building/BuildingWindow.h"
#include "ui/building/ConstructionDialog.h"
#include "ui/building/FloorView.h"
#include "ui/building/PlacementDialog.h"
#include "ui/companies/CompanyConfirmationDialog.h"
#include "ui/companies/CompanyCreationDialog.h"
#include "ui/companies/CompanyInfoWindow.h"
#include "ui/companies/CompanyListView.h"
#include "ui/companies/RoomTenantWindow.h"
#include "ui/shell/GameWindows.h"

using namespace velmora;
using namespace velmora::ui;
using velmora::testing::NamedChild;

namespace {

void ClickNamed(QWidget* window, const char* name) {
  auto* button = NamedChild<QAbstractButton>(*window, name);
  QVERIFY2(button->isEnabled(), name);
  QTest::mouseClick(button, Qt::LeftButton);
}

QString TextOf(const QWidget& window, const char* name) { return NamedChild<QLabel>(window, name)->text(); }

// Everything the information window shows in its labels (the date, the funds, the building, the selected company
// and every row of the list), for comparing before and after a load.
QStringList Shown(const CompanyInfoWindow& information) {
  QStringList texts;
  for (const QLabel* label : information.findChildren<QLabel*>()) texts << label->objectName() + ": " + label->text();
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
    CompanyInfoWindow* information = windows.companyWindow();

    // No random event in the weeks waited for below.
    for (int month = 4; month <= 7; ++month)
      for (int week = 0; week <= velmora::WeeksPerMonth; ++week)
        game.state.EventCalendar.At(1, month, week) = velmora::EventCode::None;
    // Level 2 first (four rooms a floor), then sixteen floors.
    ClickNamed(building, "LevelUpButton");
    QCOMPARE(game.state.Building.BuildingLevel, std::uint8_t{2});
    {
      ModalDriver script;
      script.Then<ConstructionDialog>([](ConstructionDialog& w) {
        for (int i = 0; i < 10; ++i) ClickNamed(&w, "RaiseButton");
        ClickNamed(&w, "StartButton");
      });
      ClickNamed(building, "ConstructionButton");
      QTRY_VERIFY(script.Finished());
    }
    QCOMPARE(game.state.Building.UnderConstruction, true);
    for (int week = 0; week < 9; ++week) ClockTick(game.session);
    QCOMPARE(game.state.Building.FloorCount, std::uint8_t{16});
    QCOMPARE(TextOf(*information, "RoomSlotsLabel"), QStringLiteral("64"));
    const Money fundsBefore = game.state.Building.Funds;

    // Each restaurant: genre, level and the floors its minimum rooms need at four rooms a floor.
    struct Restaurant {
      int genre;
      int level;
      int floors;
    };
    const std::array<Restaurant, 8> restaurants{
        {{1, 1, 1}, {2, 1, 1}, {3, 1, 1}, {4, 1, 3}, {1, 2, 2}, {2, 2, 2}, {3, 2, 2}, {4, 2, 3}}};
    Money openingCosts = 0;
    for (const Restaurant& r : restaurants) {
      ModalDriver script;
      script.Then<CompanyCreationDialog>([r](CompanyCreationDialog& w) {
        ClickNamed(&w, "RestaurantOption");
        for (int g = 1; g < r.genre; ++g) ClickNamed(&w, "GenreNextButton");
        for (int l = 1; l < r.level; ++l) ClickNamed(&w, "LevelUpButton");
        ClickNamed(&w, "FoundAndPlaceButton");
      });
      script.Then<PlacementDialog>([r](PlacementDialog& w) {
        for (int f = 0; f < r.floors; ++f) {
          ClickNamed(&w, "SelectAllButton");
          ClickNamed(&w, "FloorUpButton");
        }
        ClickNamed(&w, "CompleteButton");
      });
      script.Then<CompanyConfirmationDialog>([](CompanyConfirmationDialog& w) { ClickNamed(&w, "OpenButton"); });
      ClickNamed(building, "NewCompanyButton");
      QTRY_VERIFY2(script.Finished(), qPrintable(script.Waiting()));
      const Company& placed = game.state.Building.Companies[static_cast<std::size_t>(game.session.CurrentCompany)];
      QCOMPARE(int{placed.Genre}, r.genre);
      QCOMPARE(int{placed.Level}, r.level);
      QCOMPARE(placed.Status, CompanyStatus::Open);
      openingCosts += placed.Rooms * placed.RoomCost * 12;
    }
    QCOMPARE(game.state.Building.Funds, fundsBefore - openingCosts);
    QCOMPARE(TextOf(*information, "FundsLabel"), QString::fromStdString(MoneyText(game.state.Building.Funds)));

    // Nine companies: the list scrolls one row, which brings the last restaurant into view.
    auto* scrolls = NamedChild<QScrollBar>(*information, "ScrollBar");
    QVERIFY(scrolls->isEnabled());
    QCOMPARE(scrolls->maximum(), 1);
    QCOMPARE(TextOf(*information, "Genre_7"), QStringLiteral("和風"));
    scrolls->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(TextOf(*information, "Number_7"), QStringLiteral("9"));
    QCOMPARE(TextOf(*information, "Genre_7"), QStringLiteral("高級"));

    // The room of floor 2, slot 0 holds the first restaurant: a click opens it in the room tenant window.
    for (int i = 0; i < 20 && game.session.CurrentFloor != GroundFloor; ++i) ClickNamed(building, "FloorDownButton");
    ClickNamed(building, "FloorUpButton");
    QCOMPARE(game.session.CurrentFloor, std::int16_t{2});
    QTest::mouseClick(NamedChild<QLabel>(*building, "RoomLabel0"), Qt::LeftButton);
    auto* tenant = NamedChild<RoomTenantWindow>(main, "RoomTenantWindow");
    QCOMPARE(tenant->windowTitle(), QStringLiteral("レストラン - 2"));
    QCOMPARE(TextOf(*tenant, "TypeLabel"), QStringLiteral("洋風レストラン"));
    QCOMPARE(TextOf(*tenant, "StatusLabel"), QStringLiteral("営業中"));

    // Save, play on, load: the same building, list, report and date.
    for (int week = 0; week < 3; ++week) ClockTick(game.session);
    QTemporaryDir folder;
    const QString path = folder.filePath("Save.Oxil");
    QVERIFY(!WriteSaveFile(path, game.state).has_value());
    const QStringList saved = Shown(*information);
    const QString report = TextOf(*building, "ReportLabel");
    for (int week = 0; week < 6; ++week) ClockTick(game.session);
    QVERIFY(Shown(*information) != saved);

    GameState loaded;
    QVERIFY(!ReadSaveFile(path, loaded).has_value());
    ResumeLoadedGame(game.session, loaded);
    QCOMPARE(Shown(*information), saved);
    QCOMPARE(TextOf(*building, "ReportLabel"), report);
  }
};

QTEST_MAIN(FoundingFlowTest)
#include "FoundingFlowTest.moc"
