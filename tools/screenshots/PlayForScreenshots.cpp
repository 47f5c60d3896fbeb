// Plays a game through the real windows, as a player would click it, and saves a picture of every window of the
// game on the way: velmora-screenshots <output folder> [--language ja|en] [--palette light|dark] (Japanese and the
// desktop's own palette unless told; dark is a Breeze Dark-like palette set on the whole program, as a dark desktop
// theme sets it). Run under an X server (tools/screenshots.sh uses Xvfb).
// Windows of their own (dialogs, message boxes) are saved by themselves and, where a player sees them over the
// main window, also as the whole screen. The late-game pictures start from states set up through the core.
#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "DarkPalette.h"
#include "core/actions/NewGameAction.h"
#include "core/language/Translation.h"
#include "core/simulation/ClockTick.h"
#include "core/state/GameState.h"
#include "ui/building/BuildingWindow.h"
#include "ui/building/ConstructionDialog.h"
#include "ui/building/FloorView.h"
#include "ui/building/PlacementDialog.h"
#include "ui/common/FontSetup.h"
#include "ui/common/QtTranslation.h"
#include "ui/common/TileSheet.h"
#include "ui/companies/CompanyConfirmationDialog.h"
#include "ui/companies/CompanyCreationDialog.h"
#include "ui/companies/CompanyInfoWindow.h"
#include "ui/companies/CompanyListView.h"
#include "ui/companies/RoomTenantWindow.h"
#include "ui/shell/GameApplication.h"
#include "ui/shell/GameEndDialog.h"
#include "ui/shell/GameMenu.h"
#include "ui/shell/GameWindows.h"
#include "ui/shell/HelpPage.h"
#include "ui/shell/HelpWindow.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/NewGameDialog.h"
#include "ui/shell/ResultsDialog.h"
#include "ui/simulation/FinanceChartWindow.h"
#include "ui/simulation/GameLogWindow.h"

using namespace velmora::ui;

namespace {

QString outputFolder;
int shotNumber = 0;
bool everyShotSaved = true;
// The names the player types, in the language of the pictures.
bool english = false;

const char* Typed(const char* japanese, const char* inEnglish) { return english ? inEnglish : japanese; }

void Save(const QPixmap& picture, const char* name) {
  const QString path =
      QDir(outputFolder)
          .filePath(QStringLiteral("%1-%2.png").arg(++shotNumber, 2, 10, QChar('0')).arg(QString::fromLatin1(name)));
  if (!picture.save(path)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    everyShotSaved = false;
  }
}

// Lets the windows paint, then saves the whole screen as NN-name.png.
void Shot(const char* name) {
  QTest::qWait(300);
  Save(QGuiApplication::primaryScreen()->grabWindow(0), name);
}

// Lets the window paint, then saves only that window as NN-name.png.
void ShotOf(QWidget& window, const char* name) {
  QTest::qWait(300);
  Save(window.grab(), name);
}

// Runs act once a visible modal window of type T is up; gives up after about ten seconds.
template <typename T>
void WhenModalOf(std::function<void(T&)> act, int attempts = 1000) {
  QTimer::singleShot(10, [act = std::move(act), attempts]() mutable {
    auto* modal = qobject_cast<T*>(QApplication::activeModalWidget());
    if (modal != nullptr && modal->isVisible()) {
      act(*modal);
    } else if (attempts > 0) {
      WhenModalOf<T>(std::move(act), attempts - 1);
    } else {
      std::fprintf(stderr, "the expected window did not open\n");
      QApplication::exit(1);
    }
  });
}

// Does open, which shows a modal window of type T and returns when it has closed; act works in that window and
// must close it.
template <typename T>
void WithModal(const std::function<void()>& open, std::function<void(T&)> act) {
  WhenModalOf<T>(std::move(act));
  open();
}

// Runs start, after which the game opens a modal window of type T from its own event loop a moment later (as it
// shows the end of a game once the week that ended it is over), and waits until act, which works in that window,
// says it has finished; gives up after about twenty seconds.
template <typename T>
void WhenItOpens(const std::function<void()>& start, std::function<void(T&, bool& finished)> act) {
  bool finished = false;
  WhenModalOf<T>([&finished, act = std::move(act)](T& modal) { act(modal, finished); });
  start();
  if (!QTest::qWaitFor([&finished] { return finished; }, 20'000)) {
    std::fprintf(stderr, "the expected window did not finish\n");
    QApplication::exit(1);
  }
}

// A part of a window by its name; the driver stops with a message when the windows have changed under it.
template <typename T>
T* Named(const QObject& window, const QString& name) {
  T* part = window.findChild<T*>(name);
  if (part == nullptr) qFatal("no %s named %s", T::staticMetaObject.className(), qPrintable(name));
  return part;
}

QPushButton* Button(QWidget& window, const char* name) { return Named<QPushButton>(window, QString::fromLatin1(name)); }

void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

// A click on the room label of a floor drawing (0 .. 35, left to right and top down).
void ClickRoom(QWidget& window, int label) { Click(Named<QLabel>(window, QStringLiteral("RoomLabel%1").arg(label))); }

// The event window that is open (one closed a moment ago may not be deleted yet), or none.
EventWindow* OpenEventWindow(const QWidget& mainWindow) {
  for (EventWindow* events : mainWindow.findChildren<EventWindow*>())
    if (events->isVisible()) return events;
  return nullptr;
}

void Answer(QMessageBox& box, QMessageBox::StandardButton answer) { Click(box.button(answer)); }

// A message box by itself and over the screen, then its answer.
void ShotMessage(QMessageBox& box, const char* name, const char* onScreenName, QMessageBox::StandardButton answer) {
  ShotOf(box, name);
  Shot(onScreenName);
  Answer(box, answer);
}

// Tenants for the company list: named companies of every kind, one room each on the free rooms of floors 2..5.
void AddListedCompanies(velmora::GameSession& session, int count) {
  auto& state = session.State;
  struct Type {
    velmora::CompanyKind kind;
    std::uint8_t genre;
    const char* name;
    const char* englishName;
  };
  using velmora::CompanyKind;
  const Type types[] = {{CompanyKind::Restaurant, 1, "ベルモラ食堂", "Velmora Diner"},
                        {CompanyKind::Hotel, 1, "駅前ホテル", "Station Hotel"},
                        {CompanyKind::Office, 0, "第二商事", "Second Trading"},
                        {CompanyKind::Restaurant, 2, "龍門飯店", "Dragon Gate"},
                        {CompanyKind::Hotel, 2, "湖畔リゾート", "Lakeside Resort"},
                        {CompanyKind::Restaurant, 3, "京ごはん", "Kyoto Kitchen"},
                        {CompanyKind::Hotel, 4, "スイート館", "Suite House"},
                        {CompanyKind::Restaurant, 4, "銀座グリル", "Ginza Grill"},
                        {CompanyKind::Office, 0, "北浜物産", "Kitahama Goods"}};
  int added = 0;
  for (int floor = velmora::FirstTenantFloor; floor <= state.Building.FloorCount && added < count; ++floor) {
    for (int slot = 0; slot < state.Building.BuildingLevel * state.Building.BuildingLevel && added < count; ++slot) {
      auto& cell = state.RoomGrid[static_cast<std::size_t>(floor)][static_cast<std::size_t>(slot)];
      if (cell.Kind != CompanyKind::None) continue;
      int entry = 1;
      while (!state.Building.Companies[static_cast<std::size_t>(entry)].Name.empty()) ++entry;
      const Type& type = types[static_cast<std::size_t>(added) % std::size(types)];
      velmora::Company& company = state.Building.Companies[static_cast<std::size_t>(entry)];
      company = velmora::Company{};
      company.Name = Typed(type.name, type.englishName);
      company.Kind = type.kind;
      company.Genre = type.genre;
      company.Level = 1;
      company.RoomCost = 30;
      company.MinRooms = 1;
      company.Rooms = 1;
      company.Status = velmora::CompanyStatus::Open;
      company.Profit = 40 + 15 * added;
      company.Expectation = 30;
      company.RoomFloors[0] = static_cast<std::uint8_t>(floor);
      company.RoomSlots[0] = static_cast<std::uint8_t>(slot);
      cell.Kind = type.kind;
      cell.Company = static_cast<std::int16_t>(entry);
      ++added;
    }
  }
  session.Observer.CompaniesChanged();
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  std::optional<velmora::Language> language = velmora::Language::Japanese;
  const char* languageCode = "ja";
  bool darkPalette = false;
  // The folder, then options each with its value.
  bool understood = argc >= 2 && argc % 2 == 0;
  for (int i = 2; understood && i + 1 < argc; i += 2) {
    const QByteArray option(argv[i]);
    const QByteArray value(argv[i + 1]);
    if (option == "--language") {
      languageCode = argv[i + 1];
      language = velmora::LanguageFromCode(value.toStdString());
      understood = language.has_value();
    } else if (option == "--palette" && (value == "light" || value == "dark")) {
      darkPalette = value == "dark";
    } else {
      understood = false;
    }
  }
  if (!understood) {
    std::fprintf(stderr, "usage: velmora-screenshots <output folder> [--language ja|en] [--palette light|dark]\n");
    return 2;
  }
  if (darkPalette) QApplication::setPalette(velmora::testing::DarkPalette());
  outputFolder = QString::fromLocal8Bit(argv[1]);
  if (!QDir().mkpath(outputFolder)) return 1;
  QApplication::setApplicationName(QStringLiteral("Velmora"));
  // Settings of this run only: the windows open where a new player meets them, and the settings of whoever runs
  // this are left alone.
  const QTemporaryDir settingsFolder;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
  QApplication::setWindowIcon(QIcon(QPixmap::fromImage(ApplicationIcon())));
  // The lost game closes the main window; the driver still ends on its own terms.
  QApplication::setQuitOnLastWindowClosed(false);
  InstallGameFonts();
  if (!velmora::UseLanguage(*language)) {
    std::fprintf(stderr, "the catalogue of %s is missing: build the project first\n", languageCode);
    return 1;
  }
  english = *language == velmora::Language::English;
  UseQtTranslation(application, *language);

  GameApplication game(2024);
  velmora::GameSession& session = game.Session;
  velmora::GameState& state = game.State;
  MainWindow window(session, game.Signals);
  // Playing must not touch a real save file.
  const QString saveFile = QDir(outputFolder).filePath(QStringLiteral("Save.Oxil"));
  window.setSaveFilePath(saveFile);
  // Nor a player's autosaves, nor leave autosaves among the screenshots.
  const QTemporaryDir autosaves;
  window.setAutosaveFolder(autosaves.path());
  // Nor the table of games played: the ended games of this run go into one of its own.
  window.setResultsFilePath(QDir(autosaves.path()).filePath(QStringLiteral("Results.json")));
  // As a player meets it: the start size, placed by the window manager; a game makes it grow.
  window.show();
  // The parts of the main window the driver works with, found by their names.
  QTimer& clock = *Named<QTimer>(window, QStringLiteral("Clock"));
  GameWindows& windows = *Named<GameWindows>(window, QStringLiteral("GameWindows"));
  const auto action = [&window](const char* name) -> QAction& {
    return *Named<QAction>(window, QString::fromLatin1(name));
  };

  QTimer::singleShot(500, [&] {
    Shot("main-window-before-game");

    // The new game: a refusal for the missing building name, then both names and the first placement.
    WithModal<NewGameDialog>(
        [&] { action("NewGameAction").trigger(); },
        [&](NewGameDialog& dialog) {
          ShotOf(dialog, "new-game-dialog-empty");
          WithModal<QMessageBox>([&] { Click(Button(dialog, "StartButton")); },
                                 [&](QMessageBox& box) {
                                   ShotMessage(box, "new-game-refusal", "new-game-refusal-on-screen", QMessageBox::Ok);
                                 });
          Named<QLineEdit>(dialog, "BuildingNameBox")
              ->setText(QString::fromUtf8(Typed("ベルモラビル", "Velmora Tower")));
          Named<QLineEdit>(dialog, "CompanyNameBox")->setText(QString::fromUtf8(Typed("第一商事", "First Trading")));
          ShotOf(dialog, "new-game-dialog");
          Shot("new-game-dialog-on-screen");
          WhenModalOf<PlacementDialog>([&](PlacementDialog& placement) {
            ShotOf(placement, "placement-first-company");
            Shot("placement-first-company-on-screen");
            ClickRoom(placement, 7);
            Click(Button(placement, "FloorUpButton"));
            ClickRoom(placement, 7);
            ShotOf(placement, "placement-first-company-two-rooms");
            WhenModalOf<CompanyConfirmationDialog>([&](CompanyConfirmationDialog& confirmation) {
              ShotOf(confirmation, "confirmation");
              Shot("confirmation-on-screen");
              Click(Button(confirmation, "OpenButton"));
            });
            Click(Button(placement, "CompleteButton"));
          });
          Click(Button(dialog, "StartButton"));
        });
    // The weeks pass only when the driver says so.
    clock.stop();

    BuildingWindow* building = windows.buildingWindow();
    QPushButton* floorUp = Button(*building, "FloorUpButton");
    QPushButton* floorDown = Button(*building, "FloorDownButton");
    Shot("building-and-information-windows");

    // The menu bar from the keyboard: Alt pressed and released alone opens ファイル.
    QWidget* focus = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &window;
    QTest::keyPress(focus, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(focus, Qt::Key_Alt, Qt::NoModifier);
    Shot("menus-opened-by-alt");
    while (QWidget* menu = QApplication::activePopupWidget()) menu->close();
    window.menuBar()->setActiveAction(nullptr);

    // The room tenant window: an occupied room, an empty room, the rooftop.
    while (session.CurrentFloor > 2) Click(floorDown);
    ClickRoom(*building, 14);
    Shot("room-tenant-occupied");
    Click(floorUp);
    Click(floorUp);
    ClickRoom(*building, 14);
    Shot("room-tenant-empty");
    while (session.CurrentFloor != velmora::RooftopFloor) Click(floorUp);
    ClickRoom(*building, 14);
    Shot("room-tenant-rooftop");

    // A consultation for the first company: the question, then its result in the event window.
    while (session.CurrentFloor != 2) Click(floorDown);
    ClickRoom(*building, 14);
    auto* tenant = Named<RoomTenantWindow>(window, "RoomTenantWindow");
    WithModal<QMessageBox>([&] { Click(Button(*tenant, "ConsultButton")); },
                           [&](QMessageBox& box) {
                             ShotMessage(box, "consultation-question", "consultation-question-on-screen",
                                         QMessageBox::Yes);
                           });
    if (EventWindow* events = OpenEventWindow(window)) ShotOf(*events, "event-window");
    Shot("event-window-on-screen");
    // The main window taking the focus again leaves the message above it.
    window.activateWindow();
    window.raise();
    Shot("event-window-after-the-main-window-is-raised");
    if (EventWindow* events = OpenEventWindow(window)) events->close();

    // The construction window: a plan with its cost, started; the weeks run until the new floors stand, which the
    // event window tells. The first month's report comes on the way.
    WithModal<ConstructionDialog>([&] { Click(Button(*building, "ConstructionButton")); },
                                  [&](ConstructionDialog& construction) {
                                    Click(Button(construction, "RaiseButton"));
                                    ShotOf(construction, "construction-plan");
                                    Shot("construction-plan-on-screen");
                                    Click(Button(construction, "StartButton"));
                                  });
    bool reportShown = false;
    while (state.Building.UnderConstruction) {
      if (velmora::ClockTickSettling(session) && !reportShown) {
        Shot("month-report");
        reportShown = true;
      }
    }
    if (EventWindow* events = OpenEventWindow(window)) ShotOf(*events, "event-window-construction-finished");
    if (EventWindow* events = OpenEventWindow(window)) events->close();

    // A restaurant through the creation window, placed on floors 4, 5 and 6.
    WithModal<CompanyCreationDialog>(
        [&] { Click(Button(*building, "NewCompanyButton")); },
        [&](CompanyCreationDialog& creation) {
          ShotOf(creation, "company-creation-opened");
          Click(Named<QRadioButton>(creation, "RestaurantOption"));
          Click(Button(creation, "GenreNextButton"));
          Click(Button(creation, "GenreNextButton"));
          ShotOf(creation, "company-creation-restaurant");
          Shot("company-creation-on-screen");
          WhenModalOf<PlacementDialog>([&](PlacementDialog& placement) {
            QPushButton* up = Button(placement, "FloorUpButton");
            while (session.CurrentFloor < 4) Click(up);
            ClickRoom(placement, 0);
            Click(up);
            ClickRoom(placement, 0);
            ShotOf(placement, "placement-new-company-two-floors");
            Shot("placement-new-company-on-screen");
            Click(up);
            ClickRoom(placement, 0);
            ShotOf(placement, "placement-new-company-three-rooms");
            WhenModalOf<CompanyConfirmationDialog>([&](CompanyConfirmationDialog& confirmation) {
              ShotOf(confirmation, "confirmation-restaurant");
              Click(Button(confirmation, "WaitButton"));
            });
            Click(Button(placement, "CompleteButton"));
          });
          Click(Button(creation, "FoundAndPlaceButton"));
        });
    Shot("after-restaurant-placed");

    // A building at the level's floor limit.
    const std::uint8_t floors = state.Building.FloorCount;
    state.Building.FloorCount = 20;
    WithModal<ConstructionDialog>([&] { Click(Button(*building, "ConstructionButton")); },
                                  [&](ConstructionDialog& construction) {
                                    ShotOf(construction, "construction-limit");
                                    Click(Button(construction, "StopButton"));
                                  });
    state.Building.FloorCount = floors;

    // A level-up with enough funds, then a floor of four rooms.
    state.Building.Funds = 1'200'000;
    session.Observer.FundsChanged();
    while (session.CurrentFloor != 4) Click(session.CurrentFloor < 4 ? floorUp : floorDown);
    Click(Button(*building, "LevelUpButton"));
    Click(floorUp);
    Click(floorDown);
    Shot("level-two-building");
    // The main window alone, a game in progress: the README's picture.
    ShotOf(window, "game-in-progress");

    // Nine more companies: the list scrolls.
    AddListedCompanies(session, 9);
    Click(floorUp);
    Click(floorDown);
    Shot("company-list-nine-or-more");
    CompanyInfoWindow* information = windows.companyWindow();
    auto* scrollBar = Named<QScrollBar>(*information, "ScrollBar");
    scrollBar->setValue(scrollBar->maximum());
    Shot("company-list-scrolled");

    // Windows moved by the player go back to their places from the menu.
    building->move(building->pos() + QPoint(60, 40));
    information->move(information->pos() + QPoint(90, 10));
    Shot("windows-moved");
    action("RestoreWindowPlacesAction").trigger();
    Shot("windows-restored");

    // The widest date: a December of year 100, shown and then taken back, since the play below goes on from
    // the game's own date.
    const velmora::GameDate today = state.Building.Today;
    state.Building.Today = velmora::GameDate{100, 12, 3};
    session.Observer.DateChanged();
    Shot("december-date");
    state.Building.Today = today;
    session.Observer.DateChanged();

    // Saving and loading, each confirmed. The clock is paused meanwhile: a week run between the two (the windows
    // the message boxes give back the focus to start it) would make the load ask to save first.
    window.setPaused(true);
    WithModal<QMessageBox>([&] { action("SaveAction").trigger(); },
                           [&](QMessageBox& box) {
                             ShotMessage(box, "save-confirmation", "save-confirmation-on-screen", QMessageBox::Yes);
                           });
    Shot("saved-in-status-bar");
    WithModal<QMessageBox>([&] { action("LoadAction").trigger(); },
                           [&](QMessageBox& box) {
                             ShotMessage(box, "load-confirmation", "load-confirmation-on-screen", QMessageBox::Yes);
                           });
    window.setPaused(false);
    clock.stop();
    QFile::remove(saveFile);
    QFile::remove(QDir(outputFolder).filePath(QStringLiteral("Save.history.json")));

    // Two years of play, then the pause, the log and the finance chart.
    for (int week = 0; week < 96; ++week) velmora::ClockTick(session);
    if (EventWindow* events = OpenEventWindow(window)) events->close();
    action("PauseAction").trigger();
    // The caption is drawn by a window manager: one runs for these pictures only, while the game is paused (the
    // windows it activates would otherwise start the clock).
    QProcess windowManager;
    windowManager.start(QStringLiteral("openbox"), QStringList{});
    if (!windowManager.waitForStarted()) std::fprintf(stderr, "openbox did not start: the captions are not shown\n");
    QTest::qWait(1500);
    Shot("paused-caption");
    // The log and the chart where they first open, beside the main window or over its window area.
    action("LogAction").trigger();
    auto* log = Named<GameLogWindow>(window, "GameLogWindow");
    ShotOf(*log, "log-after-two-years");
    action("ChartAction").trigger();
    auto* chart = Named<FinanceChartWindow>(window, "FinanceChartWindow");
    ShotOf(*chart, "finance-chart-after-two-years");
    Shot("log-and-chart-on-screen");

    // Twenty years of another game, at the chart's first size and maximised. Its disasters are kept to two years,
    // so that it lasts.
    {
      GameApplication longGame(2024);
      velmora::NewGameAction(Typed("ベルモラビル", "Velmora Tower"), Typed("第一商事", "First Trading"))
          .Execute(longGame.Session);
      for (int year = 1; year <= 20; ++year)
        for (int month = 1; month <= velmora::MonthsPerYear; ++month)
          for (int week = 1; week <= velmora::WeeksPerMonth; ++week) {
            velmora::EventCode& code = longGame.State.EventCalendar.At(year, month, week);
            const bool disaster = code >= velmora::EventCode::Earthquake && code <= velmora::EventCode::TradingLoss;
            if (disaster && year != 4 && year != 13) code = velmora::EventCode::None;
          }
      for (int week = 0; week < 20 * 48 && !velmora::GameHasEnded(longGame.State); ++week)
        velmora::ClockTick(longGame.Session);
      FinanceChartWindow longChart(longGame.Session, longGame.Signals, &window);
      longChart.setAttribute(Qt::WA_DeleteOnClose, false);
      longChart.show();
      ShotOf(longChart, "finance-chart-after-twenty-years");
      longChart.showMaximized();
      QTest::qWait(500);
      ShotOf(longChart, "finance-chart-after-twenty-years-maximised");
      longChart.close();
    }

    // A February that leaves too little for the annual upkeep: the warning in the event window and the log.
    while (!(state.Building.Today.Month == 2 && state.Building.Today.Week == 4)) {
      // A game that has ended never reaches one: the run stops instead of waiting for ever or showing no warning.
      if (velmora::GameHasEnded(state)) {
        std::fprintf(stderr, "the game ended before a February\n");
        QApplication::exit(1);
        return;
      }
      velmora::ClockTick(session);
    }
    state.Building.Funds = 1000;
    velmora::ClockTick(session);
    if (EventWindow* events = OpenEventWindow(window)) ShotOf(*events, "fiscal-year-warning");
    ShotOf(*log, "log-with-warning");
    // The warning has paused the game; the status bar's outlook is red.
    Shot("fiscal-year-warning-paused-on-screen");
    if (EventWindow* events = OpenEventWindow(window)) events->close();

    // A bank failure in the coming week, played on from a running game: its dated message pauses the game, and
    // the log tells what it took.
    window.setPaused(false);
    const velmora::GameDate warned = state.Building.Today;
    state.EventCalendar.At(warned.Year, warned.Month, warned.Week + 1) = velmora::EventCode::BankFailure;
    velmora::ClockTick(session);
    if (EventWindow* events = OpenEventWindow(window)) ShotOf(*events, "disaster-event-window");
    Shot("disaster-paused-on-screen");
    if (EventWindow* events = OpenEventWindow(window)) events->close();

    // Spending that leaves the outlook negative asks first; いいえ leaves the plan unstarted.
    WithModal<ConstructionDialog>([&] { Click(Button(*windows.buildingWindow(), "ConstructionButton")); },
                                  [&](ConstructionDialog& construction) {
                                    WithModal<QMessageBox>([&] { Click(Button(construction, "StartButton")); },
                                                           [&](QMessageBox& box) {
                                                             ShotMessage(box, "spending-confirmation",
                                                                         "spending-confirmation-on-screen",
                                                                         QMessageBox::No);
                                                           });
                                    Click(Button(construction, "StopButton"));
                                  });
    log->close();
    chart->close();
    windowManager.terminate();
    windowManager.waitForFinished();
    QTest::qWait(500);
    window.setPaused(false);
    clock.stop();

    // The help page of the language played in the game's own window, as it opens where no browser can show it.
    const QString helpPage =
        QStringLiteral(VELMORA_HELP_PAGES "/") + velmora::ui::HelpPageName(velmora::CurrentLanguage());
    auto* help = new HelpWindow(helpPage, &window);
    help->show();
    ShotOf(*help, "help-window");
    Shot("help-window-on-screen");
    help->close();

    // The last week of the calendar: its closing notice, closed without a choice (the ended game stays on view).
    state.Building.Today = velmora::GameDate{100, 12, 4};
    WhenItOpens<GameEndDialog>([&] { velmora::ClockTick(session); },
                               [&](GameEndDialog& notice, bool& finished) {
                                 ShotOf(notice, "calendar-end");
                                 Shot("calendar-end-on-screen");
                                 notice.reject();
                                 finished = true;
                               });

    // Negative funds at the end of month 3: the game is lost. The notice, the table of games played it opens,
    // and back at the notice 終了, which ends the program.
    state.Building.Today = velmora::GameDate{1, 3, 4};
    state.Building.Funds = -100'000;
    WhenItOpens<GameEndDialog>([&] { velmora::ClockTick(session); },
                               [&](GameEndDialog& notice, bool& finished) {
                                 ShotOf(notice, "game-over");
                                 Shot("game-over-on-screen");
                                 WhenModalOf<ResultsDialog>([&](ResultsDialog& results) {
                                   ShotOf(results, "results-after-game-over");
                                   WhenModalOf<GameEndDialog>([&](GameEndDialog& again) {
                                     Click(Button(again, "QuitButton"));
                                     finished = true;
                                   });
                                   results.accept();
                                 });
                                 Click(Button(notice, "ResultsButton"));
                               });
    QApplication::exit(everyShotSaved ? 0 : 1);
  });
  return QApplication::exec();
}
