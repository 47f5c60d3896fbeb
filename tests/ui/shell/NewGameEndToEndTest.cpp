// Guards a whole new game played through the real windows: the dialog, the building and information windows,
// the placement of company 1 with "閉じる" disabled and the clock off, the confirmation, the clock on, the report
// at the month end, and a save that loads back into the same windows with the same values.
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "ModalDriver.h"
#include "ui/building/PlacementDialog.h"
#include "ui/building/FloorView.h"
#include "ui/building/BuildingWindow.h"
#include "ui/companies/CompanyConfirmationDialog.h"
#include "ui/companies/CompanyInfoWindow.h"
#include "ui/shell/GameApplication.h"
#include "ui/shell/GameWindows.h"
#include "ui/shell/NewGameDialog.h"
#include "ui/shell/MainWindow.h"
#include "core/simulation/ClockTick.h"
#include "core/state/MoneyText.h"

using namespace velmora;

namespace {

// What the player saw while placing the first company.
struct PlacementSeen {
  bool closeEnabled = true;
  bool clockRunning = true;
  QString floor, advice;
};

QString Shown(const std::string& text) { return QString::fromStdString(text).replace(QChar('\r'), QChar('\n')); }

}  // namespace

class NewGameEndToEndTest : public QObject {
  Q_OBJECT

 private slots:
  void newGameToTheFirstOpenCompany() {
    GameApplication game(7);
    MainWindow window(game.Session, game.Signals);
    QTemporaryDir folder;
    window.setSaveFilePath(folder.filePath(QStringLiteral("Save.Oxil")));
    window.show();

    auto seen = std::make_shared<PlacementSeen>();
    {
      ModalDriver driver;
      driver.Then<NewGameDialog>([](NewGameDialog& dialog) {
        dialog.buildingNameBox()->setText(QStringLiteral("ベルモラビル"));
        dialog.companyNameBox()->setText(QStringLiteral("第一商事"));
        QTest::mouseClick(dialog.startButton(), Qt::LeftButton);
      });
      driver.Then<PlacementDialog>([&window, seen](PlacementDialog& placement) {
        seen->closeEnabled = placement.closeButton()->isEnabled();
        seen->clockRunning = window.clock().isActive();
        seen->floor = placement.floorLabel()->text();
        seen->advice = placement.adviceLabel()->text();
        QTest::mouseClick(placement.floorView()->roomLabel(7), Qt::LeftButton);
        QTest::mouseClick(placement.findChild<QPushButton*>(QStringLiteral("FloorUpButton")), Qt::LeftButton);
        QTest::mouseClick(placement.floorView()->roomLabel(7), Qt::LeftButton);
        QTest::mouseClick(placement.completeButton(), Qt::LeftButton);
      });
      driver.Then<CompanyConfirmationDialog>([](CompanyConfirmationDialog& confirmation) {
        QTest::mouseClick(confirmation.openButton(), Qt::LeftButton);
      });
      window.newGameAction()->trigger();
      QVERIFY2(driver.Finished(), qPrintable(driver.Waiting()));
    }

    QVERIFY(!seen->closeEnabled);
    QVERIFY(!seen->clockRunning);
    QCOMPARE(seen->floor, QStringLiteral("02階です"));
    QCOMPARE(seen->advice, QStringLiteral("営業するにはあと2部屋必要です"));

    // The clock runs once the company is placed, and the two game windows stand in the main window.
    QVERIFY(window.clock().isActive());
    QCOMPARE(window.clock().interval(), 3000);
    BuildingWindow* building = window.windows().buildingWindow();
    QVERIFY(window.mdiArea()->subWindowList().contains(building));
    QVERIFY(window.mdiArea()->subWindowList().contains(window.windows().companyWindow()));
    QCOMPARE(building->pos(), QPoint(0, 232));

    const GameState& state = game.State;
    const Company& first = state.Building.Companies[1];
    // The confirmation proposed the name typed in the new-game dialog; accepting it keeps that name.
    QCOMPARE(QString::fromStdString(first.Name), QStringLiteral("第一商事"));
    QCOMPARE(first.Status, CompanyStatus::Open);
    QCOMPARE(state.Building.Funds, 100000 - 2 * 100 * 12);
    QCOMPARE(state.RoomGrid[2][0], (RoomCell{CompanyKind::Office, 1}));
    QCOMPARE(state.RoomGrid[3][0], (RoomCell{CompanyKind::Office, 1}));
    QCOMPARE(window.windows().companyWindow()->fundsLabel()->text(),
             QString::fromStdString(MoneyText(state.Building.Funds)));
    // The building window follows the floor the placement ended on, with the office drawn there.
    QCOMPARE(building->floorLabel()->text(), QStringLiteral("03階です"));

    // Four weeks later the month is settled and its report stands in the building window.
    for (int week = 0; week < 4; ++week) ClockTick(game.Session);
    QVERIFY(!state.Building.Ledger.YearReport.empty());
    QCOMPARE(building->reportLabel()->text(), Shown(state.Building.Ledger.YearReport));

    // A save taken now loads back into the same windows with the same values.
    const GameState saved = state;
    const QString savedReport = building->reportLabel()->text();
    ModalDriver answers({QMessageBox::Ok, QMessageBox::Yes});
    window.saveAction()->trigger();
    for (int week = 0; week < 5; ++week) ClockTick(game.Session);
    QVERIFY(state.Building.Ledger.YearReport != saved.Building.Ledger.YearReport);
    window.loadAction()->trigger();
    QCOMPARE(state, saved);
    QCOMPARE(window.windows().buildingWindow(), building);
    QCOMPARE(building->reportLabel()->text(), savedReport);
    QCOMPARE(window.windows().companyWindow()->fundsLabel()->text(),
             QString::fromStdString(MoneyText(saved.Building.Funds)));
    QVERIFY(window.clock().isActive());
  }
};

QTEST_MAIN(NewGameEndToEndTest)
#include "NewGameEndToEndTest.moc"
