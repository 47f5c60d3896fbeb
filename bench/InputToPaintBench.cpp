// Input to paint in each window the player waits on: a click or key delivered in process on the offscreen
// platform, until the end of the paint it causes, beside the same window repainting with no change.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "BenchReport.h"
#include "FullBuilding.h"
#include "PaintProbe.h"
#include "core/actions/FoundCompanyAction.h"
#include "core/building/FloorLayout.h"
#include "core/companies/CompanyListing.h"
#include "core/companies/CompanyTypeChoice.h"
#include "core/save/LoadGame.h"
#include "core/simulation/ClockTick.h"
#include "core/state/GameHistory.h"
#include "core/state/GameSession.h"
#include "ui/building/PlacementDialog.h"
#include "ui/common/FontSetup.h"
#include "ui/shell/GameApplication.h"
#include "ui/shell/GameWindows.h"
#include "ui/shell/MainWindow.h"

namespace velmora::bench {

namespace {

// Runs of each input and of its floor, interleaved; the 95th percentile of 30 is the second slowest.
constexpr int Runs = 30;
// The games whose chart and log are the longest the player meets: two decades, and the whole calendar.
constexpr int ShortGameYears = 20;
constexpr int WholeGameYears = 100;
constexpr std::uint64_t GameSeed = 7;
// The company entry that the placement bench founds anew, and the floor it shows: the top, where that entry's
// rooms were.
constexpr int PlacedEntry = LastPlayerCompany;
constexpr std::int16_t TopFloor = MaxFloor;

struct PlayedGame {
  GameState State;
  GameHistory History;
};

// The largest building played from the first week for years with the clock alone: every month end adds its
// entries to the log and its point to the chart.
PlayedGame PlayYears(int years) {
  PlayedGame played{FullBuilding(), GameHistory{}};
  played.State.Building.Today = GameDate{1, 1, 1};
  RandomSource random(GameSeed);
  GameObserver quiet;
  GameSession session(played.State, random, quiet);
  for (int week = 0; week < years * MonthsPerYear * WeeksPerMonth && !GameHasEnded(played.State); ++week)
    ClockTick(session);
  played.History = session.History;
  return played;
}

// The whole program as the player has it after loading a game: the main window shown with the building and
// company windows inside, its saves in a folder of its own, the clock stopped.
class LoadedGame {
 public:
  LoadedGame(GameState state, GameHistory history) {
    window_.setSaveFilePath(folder_.filePath(QStringLiteral("Save.Oxil")));
    window_.setResultsFilePath(folder_.filePath(QStringLiteral("Results.json")));
    window_.setAutosaveFolder(folder_.filePath(QStringLiteral("autosaves")));
    ResumeLoadedGame(game_.Session, std::move(state), std::move(history));
    windows().showGameWindows();
    window_.show();
    window_.activateWindow();
    (void)QTest::qWaitForWindowExposed(&window_);
    QApplication::processEvents();
  }

  ui::MainWindow& window() { return window_; }
  GameSession& session() { return game_.Session; }
  ui::GameWindows& windows() { return *window_.findChild<ui::GameWindows*>(QStringLiteral("GameWindows")); }
  // A window of the game by its object name, or null when it is not open.
  QWidget* find(const QString& name) {
    for (QWidget* widget : QApplication::allWidgets())
      if (widget->objectName() == name && widget->isVisible()) return widget;
    return nullptr;
  }
  void close(const QString& name) {
    if (QWidget* widget = find(name)) widget->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The game's keys go to the main window again, as after a player closes a window.
    window_.activateWindow();
    QApplication::processEvents();
  }

 private:
  QTemporaryDir folder_;
  ui::GameApplication game_{GameSeed};
  ui::MainWindow window_{game_.Session, game_.Signals};
};

template <typename T>
T& Child(QWidget& parent, const QString& name) {
  return *parent.findChild<T*>(name);
}

void Click(QWidget& widget) { QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, widget.rect().center()); }

// One input: what readies each run (closing the window it opens), the press, and the window whose repaint with
// no change is its floor.
struct Input {
  std::string Name;
  std::function<void(int run)> Prepare;
  std::function<double(PaintProbe&, int run)> Deliver;
  std::function<QWidget*()> Target;
};

struct Figures {
  std::string Name;
  double Median = 0;
  double P95 = 0;
  double Floor = 0;
  int Failed = 0;
  // Not selected in this run.
  bool Skipped = false;
};

// Every widget of the window asks to be painted again, unchanged: a window whose area its children cover paints
// nothing of its own.
void RepaintAll(QWidget& window) {
  window.update();
  for (QWidget* child : window.findChildren<QWidget*>()) child->update();
}

// The part of an input's name that picks the inputs timed in this run: all of them when empty.
std::string selectedInputs;

Figures Measure(PaintProbe& probe, const Input& input) {
  if (input.Name.find(selectedInputs) == std::string::npos) return {.Name = input.Name, .Skipped = true};
  std::vector<double> times;
  std::vector<double> floors;
  int failed = 0;
  for (int run = 0; run < Runs; ++run) {
    if (input.Prepare) input.Prepare(run);
    const double time = input.Deliver(probe, run);
    QWidget* target = input.Target();
    const double floor = target == nullptr ? -1 : probe.timeChange([target] { RepaintAll(*target); });
    if (time < 0 || floor < 0) {
      ++failed;
      continue;
    }
    times.push_back(time);
    floors.push_back(floor);
  }
  return {input.Name, MedianOf(times), Percentile95Of(times), MedianOf(floors), failed};
}

std::function<double(PaintProbe&, int)> ClickOn(std::function<QWidget*()> widget) {
  return [widget = std::move(widget)](PaintProbe& probe, int) {
    QWidget* target = widget();
    return target == nullptr ? -1 : probe.timeInput([target] { Click(*target); });
  };
}

std::function<double(PaintProbe&, int)> KeyOn(QWidget& widget, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  return [&widget, key, modifiers](PaintProbe& probe, int) {
    return probe.timeInput([&] { QTest::keyClick(&widget, key, modifiers); });
  };
}

// The floor up and down buttons in turn, so that every run pages to a floor with rooms to draw.
std::function<double(PaintProbe&, int)> PageFloors(QWidget& window) {
  return [&window](PaintProbe& probe, int run) {
    auto& button =
        Child<QPushButton>(window, run % 2 == 0 ? QStringLiteral("FloorDownButton") : QStringLiteral("FloorUpButton"));
    return probe.timeInput([&] { Click(button); });
  };
}

// The chart and the log, opened by their keys, after 20 and 100 years; the language switched both ways with
// every window open on the hundred years.
void MeasureHistoryWindows(PaintProbe& probe, const PlayedGame& played, bool whole, std::vector<Figures>& figures) {
  LoadedGame game(played.State, played.History);
  const std::string years = std::to_string(whole ? WholeGameYears : ShortGameYears) + "-years";
  const auto opening = [&](const char* name, const QString& window, Qt::Key key) {
    return Input{name + std::string("-") + years, [&game, window](int) { game.close(window); },
                 KeyOn(game.window(), key, Qt::ControlModifier), [&game, window] { return game.find(window); }};
  };
  figures.push_back(Measure(probe, opening("chart-open", QStringLiteral("FinanceChartWindow"), Qt::Key_G)));
  if (!whole) return;
  figures.push_back(Measure(probe, opening("log-open", QStringLiteral("GameLogWindow"), Qt::Key_L)));

  // The menu's action is where a choice of language begins: the menu itself is the toolkit's and is not timed.
  game.windows().showFinanceChart();
  game.windows().showLog();
  figures.push_back(Measure(probe, Input{"language-switch-" + years, nullptr,
                                         [&game](PaintProbe& p, int run) {
                                           QAction& action = *game.window().findChild<QAction*>(
                                               run % 2 == 0 ? QStringLiteral("EnglishAction")
                                                            : QStringLiteral("JapaneseAction"));
                                           return p.timeChange([&action] { action.trigger(); });
                                         },
                                         [&game] { return static_cast<QWidget*>(&game.window()); }}));
}

// The building, the company list, the room tenant window and the placement in the largest building a game
// reaches, its 25 companies listed.
void MeasureBuildingWindows(PaintProbe& probe, std::vector<Figures>& figures) {
  LoadedGame game(FullBuilding(), GameHistory{});
  game.session().CurrentFloor = TopFloor;
  QWidget& building = *game.find(QStringLiteral("BuildingWindow"));
  QWidget& companies = *game.find(QStringLiteral("CompanyInfoWindow"));
  figures.push_back(
      Measure(probe, Input{"building-floor-page", nullptr, PageFloors(building), [&] { return &building; }}));
  figures.push_back(Measure(probe, Input{"company-select", nullptr,
                                         [&companies](PaintProbe& p, int run) {
                                           auto& row = Child<QLabel>(
                                               companies,
                                               QStringLiteral("Number_%1").arg(run % CompanyListing::VisibleRows));
                                           return p.timeInput([&] { Click(row); });
                                         },
                                         [&] { return &companies; }}));
  figures.push_back(
      Measure(probe, Input{"room-tenant-open", [&game](int) { game.close(QStringLiteral("RoomTenantWindow")); },
                           ClickOn([&building] { return &Child<QWidget>(building, QStringLiteral("RoomLabel0")); }),
                           [&game] { return game.find(QStringLiteral("RoomTenantWindow")); }}));

  // A company founded in the last entry, its rooms at the top freed, placed from the top floor.
  GameState& state = game.session().State;
  for (auto& floor : state.RoomGrid)
    for (RoomCell& room : floor)
      if (room.Company == PlacedEntry) room = RoomCell{};
  state.Building.Companies[static_cast<std::size_t>(PlacedEntry)] = Company{};
  CompanyTypeChoice office;
  office.ChooseKind(CompanyKind::Office);
  if (const auto refusal = FoundCompanyAction(office, FoundCompanyAction::Placing::AtOnce).Execute(game.session())) {
    std::printf("placement not measured: %s\n", refusal->c_str());
    return;
  }
  game.session().CurrentFloor = TopFloor;
  ui::PlacementDialog placement(game.session(), &game.window());
  placement.show();
  (void)QTest::qWaitForWindowExposed(&placement);
  figures.push_back(
      Measure(probe, Input{"placement-floor-page", nullptr, PageFloors(placement), [&] { return &placement; }}));
  // A free room of the floor on view: the clicks mark it and clear it in turn.
  const std::int16_t floor = game.session().CurrentFloor;
  std::optional<int> freeLabel;
  for (int label = 0; label < RoomLabelCount && !freeLabel; ++label) {
    const std::int16_t slot = SlotOfLabel(floor, state.Building.BuildingLevel, static_cast<std::int16_t>(label));
    if (slot >= 0 && slot < SlotCount &&
        state.RoomGrid[static_cast<std::size_t>(floor)][static_cast<std::size_t>(slot)].Kind == CompanyKind::None)
      freeLabel = label;
  }
  if (!freeLabel) {
    std::printf("placement room choice not measured: no free room on floor %d\n", floor);
    return;
  }
  QWidget& room = Child<QWidget>(placement, QStringLiteral("RoomLabel%1").arg(*freeLabel));
  figures.push_back(Measure(
      probe, Input{"placement-room-choice", nullptr, ClickOn([&room] { return &room; }), [&] { return &placement; }}));
}

}  // namespace

double MedianOf(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double Percentile95Of(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto rank = static_cast<std::size_t>(std::ceil(0.95 * static_cast<double>(values.size())));
  return values[std::max<std::size_t>(rank, 1) - 1];
}

std::vector<NamedRatio> MeasureInputToPaint(const std::string& only) {
  selectedInputs = only;
  // The games are played once, before any window is timed.
  const PlayedGame shortGame = PlayYears(ShortGameYears);
  const PlayedGame wholeGame = PlayYears(WholeGameYears);
  std::printf(
      "\ngames for the windows: %d years reached year %d with %zu log entries; %d years reached year %d with "
      "%zu log entries\n",
      ShortGameYears, shortGame.State.Building.Today.Year, shortGame.History.Entries.size(), WholeGameYears,
      wholeGame.State.Building.Today.Year, wholeGame.History.Entries.size());

  // The windows draw with the game's own fonts, as they do in the game; the player's settings are neither read
  // nor changed.
  ui::InstallGameFonts();
  const QTemporaryDir settings;
  qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
  PaintProbe probe;
  std::vector<Figures> figures;
  MeasureBuildingWindows(probe, figures);
  MeasureHistoryWindows(probe, shortGame, false, figures);
  MeasureHistoryWindows(probe, wholeGame, true, figures);

  std::vector<NamedRatio> ratios;
  for (const Figures& f : figures) {
    if (f.Skipped) continue;
    std::printf("INPUT-TO-PAINT %s median %.2f p95 %.2f floor %.2f", f.Name.c_str(), f.Median, f.P95, f.Floor);
    if (f.Failed > 0) std::printf(" (%d of %d runs painted nothing)", f.Failed, Runs);
    std::printf("\n");
    if (f.Floor > 0) ratios.push_back({"input-to-paint-" + f.Name, f.Median / f.Floor});
  }
  return ratios;
}

}  // namespace velmora::bench
