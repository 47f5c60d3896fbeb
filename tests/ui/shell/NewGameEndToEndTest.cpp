// Guards a whole new game played through the real windows: the dialog, the building and information windows,
// the placement of company 1 with "閉じる" disabled and the clock off, the confirmation, the clock on, the report
// at the month end, and a save that loads back into the same windows with the same values; and the rule set chosen in
// the dialog is the one the game plays by.
#include <memory>

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "ModalDriver.h"
#include "NamedChild.h"
#include "WindowFixture.h"
#include "core/simulation/ClockTick.h"
#include "core/state/MoneyText.h"
#include "core/state/RecordRules.h"
#include "ui/building/BuildingWindow.h"
#include "ui/building/PlacementDialog.h"
#include "ui/companies/CompanyConfirmationDialog.h"
#include "ui/companies/CompanyInfoWindow.h"
#include "ui/shell/GameWindows.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/NewGameDialog.h"

using namespace velmora;
using namespace velmora::ui;
using velmora::testing::NamedChild;
using velmora::testing::WindowFixture;

namespace {

// What the player saw while placing the first company.
struct PlacementSeen {
  bool closeEnabled = true;
  bool clockRunning = true;
  QString floor, advice;
};

QString Shown(const std::string& text) { return QString::fromStdString(text).replace(QChar('\r'), QChar('\n')); }

QString TextOf(const QWidget& window, const char* name) { return NamedChild<QLabel>(window, name)->text(); }

// A click on a button or a room label of a window.
void Click(const QWidget& window, const QString& name) {
  QTest::mouseClick(NamedChild<QWidget>(window, name), Qt::LeftButton);
}

}  // namespace

Q_DECLARE_METATYPE(velmora::RuleSet)

class NewGameEndToEndTest : public QObject {
  Q_OBJECT

 private slots:
  void newGameToTheFirstOpenCompany() {
    WindowFixture f(7);
    QTimer& clock = f.Clock();
    f.window.show();

    auto seen = std::make_shared<PlacementSeen>();
    {
      ModalDriver driver;
      driver.Then<NewGameDialog>([](NewGameDialog& dialog) {
        NamedChild<QLineEdit>(dialog, "BuildingNameBox")->setText(QStringLiteral("ベルモラビル"));
        NamedChild<QLineEdit>(dialog, "CompanyNameBox")->setText(QStringLiteral("第一商事"));
        Click(dialog, "StartButton");
      });
      driver.Then<PlacementDialog>([&clock, seen](PlacementDialog& placement) {
        seen->closeEnabled = NamedChild<QPushButton>(placement, "CloseButton")->isEnabled();
        seen->clockRunning = clock.isActive();
        seen->floor = TextOf(placement, "FloorLabel");
        seen->advice = TextOf(placement, "AdviceLabel");
        Click(placement, "RoomLabel7");
        Click(placement, "FloorUpButton");
        Click(placement, "RoomLabel7");
        Click(placement, "CompleteButton");
      });
      driver.Then<CompanyConfirmationDialog>(
          [](CompanyConfirmationDialog& confirmation) { Click(confirmation, "OpenButton"); });
      f.Action("NewGameAction").trigger();
      QVERIFY2(driver.Finished(), qPrintable(driver.Waiting()));
    }

    QVERIFY(!seen->closeEnabled);
    QVERIFY(!seen->clockRunning);
    QCOMPARE(seen->floor, QStringLiteral("02階です"));
    QCOMPARE(seen->advice, QStringLiteral("営業するにはあと2部屋必要です"));

    // The clock runs once the company is placed, and the two game windows stand in the main window.
    QVERIFY(clock.isActive());
    QCOMPARE(clock.interval(), 3000);
    BuildingWindow* building = f.Windows().buildingWindow();
    CompanyInfoWindow* information = f.Windows().companyWindow();
    QVERIFY(f.Area().subWindowList().contains(building));
    QVERIFY(f.Area().subWindowList().contains(information));
    QCOMPARE(building->pos(), QPoint(0, 232));

    const GameState& state = f.game.State;
    const Company& first = state.Building.Companies[1];
    // The confirmation proposed the name typed in the new-game dialog; accepting it keeps that name.
    QCOMPARE(QString::fromStdString(first.Name), QStringLiteral("第一商事"));
    QCOMPARE(first.Status, CompanyStatus::Open);
    QCOMPARE(state.Building.Funds, 100000 - 2 * 100 * 12);
    QCOMPARE(state.RoomGrid[2][0], (RoomCell{CompanyKind::Office, 1}));
    QCOMPARE(state.RoomGrid[3][0], (RoomCell{CompanyKind::Office, 1}));
    QCOMPARE(TextOf(*information, "FundsLabel"), QString::fromStdString(MoneyText(state.Building.Funds)));
    // The building window follows the floor the placement ended on, with the office drawn there.
    QCOMPARE(TextOf(*building, "FloorLabel"), QStringLiteral("03階です"));

    // Four weeks later the month is settled and its report stands in the building window.
    for (int week = 0; week < 4; ++week) ClockTick(f.game.Session);
    QVERIFY(!state.Building.Ledger.YearReport.empty());
    QCOMPARE(TextOf(*building, "ReportLabel"), Shown(state.Building.Ledger.YearReport));

    // A save taken now loads back into the same windows with the same values.
    const GameState saved = state;
    const QString savedReport = TextOf(*building, "ReportLabel");
    // The weeks played after the save are given up when the load asks whether to save them.
    ModalDriver answers({QMessageBox::Ok, QMessageBox::Yes, QMessageBox::Discard});
    f.Action("SaveAction").trigger();
    for (int week = 0; week < 5; ++week) ClockTick(f.game.Session);
    QVERIFY(state.Building.Ledger.YearReport != saved.Building.Ledger.YearReport);
    f.Action("LoadAction").trigger();
    QCOMPARE(state, saved);
    QCOMPARE(f.Windows().buildingWindow(), building);
    QCOMPARE(TextOf(*building, "ReportLabel"), savedReport);
    QCOMPARE(TextOf(*information, "FundsLabel"), QString::fromStdString(MoneyText(saved.Building.Funds)));
    QVERIFY(clock.isActive());
  }

  void theChosenRuleSetIsTheGames_data() {
    QTest::addColumn<QString>("choice");
    QTest::addColumn<RuleSet>("rules");
    QTest::newRow("Enter at once") << QString() << RuleSet::Standard;
    QTest::newRow("やさしい") << "RuleSetChoice_gentle" << RuleSet::Gentle;
  }

  // Each game starts after a game by the other set, so that the set in force cannot be left over from it.
  void theChosenRuleSetIsTheGames() {
    QFETCH(QString, choice);
    QFETCH(RuleSet, rules);
    WindowFixture f;
    f.window.show();
    f.StartGame("前のビル", "前の会社", rules == RuleSet::Gentle ? RuleSet::Standard : RuleSet::Gentle);
    ModalDriver driver;
    driver.Then<NewGameDialog>([choice](NewGameDialog& dialog) {
      NamedChild<QLineEdit>(dialog, "BuildingNameBox")->setText(QStringLiteral("ベルモラビル"));
      auto* company = NamedChild<QLineEdit>(dialog, "CompanyNameBox");
      company->setText(QStringLiteral("第一商事"));
      if (!choice.isEmpty()) NamedChild<QRadioButton>(dialog, choice)->setChecked(true);
      QTest::keyClick(company, Qt::Key_Return);
    });
    driver.onDialog = [](QDialog& placement) { placement.done(QDialog::Rejected); };
    f.Action("NewGameAction").trigger();
    QVERIFY2(driver.Finished(), qPrintable(driver.Waiting()));
    QCOMPARE(f.game.State.Building.BuildingName, std::string("ベルモラビル"));
    QCOMPARE(RuleSetOfRecord(f.game.State), rules);
    QCOMPARE(RuleSetInForce(), rules);
  }
};

QTEST_MAIN(NewGameEndToEndTest)
#include "NewGameEndToEndTest.moc"
