// Guards the English interface as a player meets it: a game started in English, every window opened at its start
// size (the main window, the new-game dialog, the placement and confirmation, the building and company windows,
// the room tenant window on each kind of floor, the construction and creation windows, the message boxes, the
// event window, the log and the finance chart, the game-over notice and the table of games played) shows no Japanese
// character in its texts, tooltips, accessible names and titles, and no label or button is too narrow for its text. The
// player's names are typed in ASCII, so any Japanese seen is the game's. The 言語 / Language menu is written in both
// languages on purpose. The help page is not walked: it is a page of its own, chosen by language. Run offscreen and,
// when Xvfb and openbox are installed, on a real X server with a window manager (ui.EnglishWalkTest.x11).
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

#include "ModalDriver.h"
#include "NamedChild.h"
#include "TextWalk.h"
#include "WindowFixture.h"
#include "core/building/FloorLayout.h"
#include "core/language/Translation.h"
#include "core/simulation/ClockTick.h"
#include "core/state/GameHistory.h"
#include "ui/building/BuildingWindow.h"
#include "ui/building/ConstructionDialog.h"
#include "ui/building/PlacementDialog.h"
#include "ui/companies/CompanyConfirmationDialog.h"
#include "ui/companies/CompanyCreationDialog.h"
#include "ui/companies/CompanyInfoWindow.h"
#include "ui/shell/GameEndDialog.h"
#include "ui/shell/NewGameDialog.h"
#include "ui/shell/ResultsDialog.h"
#include "ui/simulation/EventWindow.h"

using velmora::testing::NamedChild;
using velmora::testing::WindowFixture;

namespace {

using velmora::testing::TextWalk;

// A modal driver that reads each message box before it answers it with the first of answers it offers. A box is
// read once it is on screen: under a window manager a box is modal before it is laid out at its size.
void ReadBoxes(ModalDriver& driver, TextWalk& walk, QList<QMessageBox::StandardButton> answers, const QString& where) {
  driver.choose = [&walk, answers, where](const QMessageBox& box) {
    if (box.windowHandle() == nullptr || !box.windowHandle()->isExposed()) return QMessageBox::NoButton;
    walk.lookAtBox(box, where);
    for (const QMessageBox::StandardButton answer : answers)
      if (box.button(answer) != nullptr) return answer;
    return QMessageBox::Ok;
  };
}

void Click(const QWidget& window, const char* name) {
  QTest::mouseClick(NamedChild<QWidget>(window, QString::fromLatin1(name)), Qt::LeftButton);
}

}  // namespace

class EnglishWalkTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QApplication::setQuitOnLastWindowClosed(false);
    QVERIFY(velmora::UseLanguage(velmora::Language::English));
  }

  void cleanupTestCase() { velmora::UseLanguage(velmora::Language::Japanese); }

  void everyWindowSpeaksEnglishAndFits() {
    TextWalk walk;
    WindowFixture f;
    velmora::ui::MainWindow& window = f.window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    walk.look(window, "main window before a game");

    // A new game: the refused empty names, the first placement and its confirmation.
    {
      ModalDriver driver;
      ReadBoxes(driver, walk, {QMessageBox::Ok}, "new game refusal");
      driver.Then<velmora::ui::NewGameDialog>([&walk](velmora::ui::NewGameDialog& dialog) {
        walk.look(dialog, "new game");
        Click(dialog, "StartButton");
        NamedChild<QLineEdit>(dialog, "BuildingNameBox")->setText(QStringLiteral("Walk Tower"));
        NamedChild<QLineEdit>(dialog, "CompanyNameBox")->setText(QStringLiteral("Walk Trading"));
        Click(dialog, "StartButton");
      });
      driver.Then<velmora::ui::PlacementDialog>([&walk](velmora::ui::PlacementDialog& placement) {
        walk.look(placement, "first placement");
        Click(placement, "RoomLabel7");
        walk.look(placement, "first placement, one room");
        Click(placement, "FloorUpButton");
        Click(placement, "RoomLabel7");
        walk.look(placement, "first placement, two rooms");
        Click(placement, "CompleteButton");
      });
      driver.Then<velmora::ui::CompanyConfirmationDialog>(
          [&walk](velmora::ui::CompanyConfirmationDialog& confirmation) {
            walk.look(confirmation, "confirmation");
            Click(confirmation, "OpenButton");
          });
      f.Action("NewGameAction").trigger();
      QVERIFY2(driver.Finished(), qPrintable(driver.Waiting()));
    }
    f.Clock().stop();
    velmora::ui::GameWindows& windows = f.Windows();
    walk.look(window, "main window in a game");

    // The room tenant window on the lobby, an occupied floor, an empty floor and the rooftop.
    velmora::GameSession& session = f.game.Session;
    for (const int floor : {velmora::GroundFloor, 2, 5, velmora::RooftopFloor}) {
      const auto shown = static_cast<std::int16_t>(floor);
      windows.showRoomTenant(shown, 1, velmora::TileColumnOfRoom(session.State, shown, 0));
      walk.look(*NamedChild<QWidget>(window, "RoomTenantWindow"), QStringLiteral("room tenant, floor %1").arg(floor));
    }

    // The questions and refusals of the buttons: consultation, open/close, level-up.
    windows.showRoomTenant(2, 1, velmora::TileColumnOfRoom(session.State, 2, 0));
    {
      ModalDriver driver;
      ReadBoxes(driver, walk, {QMessageBox::No, QMessageBox::Ok}, "consultation question");
      Click(*NamedChild<QWidget>(window, "RoomTenantWindow"), "ConsultButton");
      ReadBoxes(driver, walk, {QMessageBox::No, QMessageBox::Ok}, "open/close question");
      Click(*windows.companyWindow(), "OpenCloseButton");
      ReadBoxes(driver, walk, {QMessageBox::Ok}, "level-up refusal");
      Click(*windows.buildingWindow(), "LevelUpButton");
      QVERIFY(driver.texts.size() >= 3);
    }

    // The event window, as a consultation's result opens it.
    velmora::ShowEventMessage(session, velmora::Tr("成功！期待度アップ！"));
    auto* events = NamedChild<velmora::ui::EventWindow>(window, "EventWindow");
    QVERIFY(QTest::qWaitForWindowExposed(events));
    walk.look(*events, "event window");
    events->close();

    // The construction window, before and after a floor is planned.
    {
      ModalDriver driver;
      ReadBoxes(driver, walk, {QMessageBox::No, QMessageBox::Ok}, "construction question");
      driver.Then<velmora::ui::ConstructionDialog>([&walk](velmora::ui::ConstructionDialog& construction) {
        walk.look(construction, "construction");
        Click(construction, "RaiseButton");
        walk.look(construction, "construction, one floor planned");
        Click(construction, "StopButton");
      });
      Click(*windows.buildingWindow(), "ConstructionButton");
      QVERIFY2(driver.Finished(), qPrintable(driver.Waiting()));
    }

    // The company creation window for each kind and a genre, then the placement of a second company.
    {
      ModalDriver driver;
      ReadBoxes(driver, walk, {QMessageBox::No, QMessageBox::Ok}, "creation question");
      driver.Then<velmora::ui::CompanyCreationDialog>([&walk](velmora::ui::CompanyCreationDialog& creation) {
        walk.look(creation, "company creation");
        for (const char* kind : {"OfficeOption", "HotelOption", "RestaurantOption"}) {
          Click(creation, kind);
          walk.look(creation, QStringLiteral("company creation, %1").arg(QString::fromLatin1(kind)));
        }
        Click(creation, "GenreNextButton");
        walk.look(creation, "company creation, next genre");
        Click(creation, "FoundAndPlaceButton");
      });
      driver.Then<velmora::ui::PlacementDialog>([&walk](velmora::ui::PlacementDialog& placement) {
        walk.look(placement, "placement");
        Click(placement, "CloseButton");
      });
      Click(*windows.buildingWindow(), "NewCompanyButton");
    }

    // A year of play: the month reports, then the log and the chart.
    for (int week = 0; week < 52; ++week) velmora::ClockTick(session);
    for (velmora::ui::EventWindow* open : window.findChildren<velmora::ui::EventWindow*>()) open->close();
    f.Clock().stop();
    walk.look(*windows.buildingWindow(), "building window with a report");
    walk.look(*windows.companyWindow(), "company window after a year");
    f.Action("LogAction").trigger();
    f.Action("ChartAction").trigger();
    walk.look(*NamedChild<QWidget>(window, "GameLogWindow"), "log");
    walk.look(*NamedChild<QWidget>(window, "FinanceChartWindow"), "finance chart");

    // Saving, loading and the pause, as the status bar tells them.
    {
      ModalDriver driver;
      ReadBoxes(driver, walk, {QMessageBox::Yes, QMessageBox::Ok}, "save question");
      f.Action("SaveAction").trigger();
      walk.look(window, "main window after saving");
      ReadBoxes(driver, walk, {QMessageBox::Yes, QMessageBox::Ok}, "load question");
      f.Action("LoadAction").trigger();
      QVERIFY(driver.texts.size() >= 2);
    }
    f.Action("PauseAction").trigger();
    walk.look(window, "main window paused");

    // The end of the game: its notice and the table of games played it opens.
    {
      ModalDriver driver;
      driver.Then<velmora::ui::GameEndDialog>([&walk](velmora::ui::GameEndDialog& notice) {
        walk.look(notice, "game-over notice");
        Click(notice, "ResultsButton");
      });
      driver.Then<velmora::ui::ResultsDialog>([&walk](velmora::ui::ResultsDialog& results) {
        walk.look(results, "results");
        results.reject();
      });
      driver.Then<velmora::ui::GameEndDialog>([](velmora::ui::GameEndDialog& notice) { notice.reject(); });
      f.game.Signals.GameOver(velmora::GameEnd::FundsNegative);
      QTRY_VERIFY2(driver.Finished(), qPrintable(driver.Waiting()));
    }

    QVERIFY(walk.textsRead > 0);
    walk.faults.removeDuplicates();
    for (const QString& fault : walk.faults) qWarning("%s", qPrintable(fault));
    QVERIFY2(walk.faults.isEmpty(), "Japanese texts or texts that do not fit (listed above)");
    ModalDriver quit(QMessageBox::Yes);
    window.close();
  }
};

QTEST_MAIN(EnglishWalkTest)
#include "EnglishWalkTest.moc"
