// The game's windows besides the main window: each one is created on first use through its one reference here;
// most are destroyed when they close, so the next use creates them afresh, while the finance chart is only hidden,
// keeping its series for the next opening.
#pragma once

#include <cstdint>

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QString>

#include "core/state/GameState.h"
#include "ui/shell/SideWindowPlace.h"
#include "ui/simulation/EventWindow.h"
#include "ui/simulation/FinanceChartWindow.h"
#include "ui/simulation/GameLogWindow.h"

class QEvent;
class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace velmora {
class GameSession;
}

namespace velmora::ui {

class BuildingWindow;
class CompanyInfoWindow;
class GameSignals;
class RoomTenantWindow;

// To add a window: keep a QPointer member for it, create it in the function that first needs it (child windows
// with mdiArea_ as their area, separate windows with mainWindow_ as their owner) and let Qt clear the pointer when
// it closes (WA_DeleteOnClose).
class GameWindows : public QObject {
  Q_OBJECT

 public:
  GameWindows(velmora::GameSession& session, GameSignals& gameSignals, QMdiArea& mdiArea, QWidget& mainWindow);

  // After a new game or a load: the building window, then the company information window, inside the main
  // window; a window that is open already is only brought forward. An open room tenant window shows the lobby;
  // the building window is left active.
  void showGameWindows();

  // Puts the child windows that exist back at their places in the window area's content, whatever its scroll
  // position, and the open log and chart back beside the main window where they first open (ウィンドウ →
  // 元の位置に戻す).
  void restoreWindowPlaces();

  // The size of the window area's content that holds the three child windows at their places, each counted
  // before it is first opened.
  QSize childWindowsExtent() const;

  // The modal placement of company 1 at the start of a new game, whose "閉じる" is refused; returns when the
  // player has placed the company.
  void runFirstPlacement();

  // The event window shows text in its tone with today's game date, created when none is open.
  void showEventMessage(const QString& text, EventWindow::Tone tone = EventWindow::Tone::Plain);

  // ゲーム → 記録 and 経営グラフ: separate windows owned by the main window, brought forward when open already.
  // Each opens where the player last left it, as far as the screens there are now hold it, or else beside the main
  // window (SideWindowPlace): the log along its top, the chart along its bottom.
  void showLog();
  void showFinanceChart();
  // Keeps the places of the open log and chart for the next run, as closing them does.
  void rememberSideWindowPlaces() const;

  // The building window, created inside the main window on first use.
  BuildingWindow* buildingWindow();
  // The company information window, created inside the main window on first use.
  CompanyInfoWindow* companyWindow();
  // A room click or "詳細" of the building window: the room tenant window shows that room.
  void showRoomTenant(std::int16_t floor, std::int16_t roomNumber, int tileColumn);
  // "会社参入": the creation window, then the placement (and its confirmation) when the player chose it.
  void runCompanyCreation();
  // "ビルの工事": the construction window.
  void runConstruction();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // A new log or chart window at its remembered place, kept on the screens there are, or beside the main window.
  void placeSideWindow(QWidget& window, SideEdge edge);
  // Moves a log or chart window to where it first opens: beside the main window along edge (SideWindowPlace).
  void placeBeside(QWidget& window, SideEdge edge) const;
  // What a separate window's frame adds to its size.
  QSize frameDecoration() const;
  // What the style's title bar and borders add to a child window's client area.
  static QSize childWindowFrame();
  static void showSideWindow(QWidget& window);
  // The founding flow after the creation window: the placement, then the confirmation once it is complete.
  void runPlacement();
  // Moves a child window to a place in the area's content.
  void placeInContent(QMdiSubWindow& window, QPoint place) const;

  velmora::GameSession& session_;
  GameSignals& signals_;
  QMdiArea& mdiArea_;
  QWidget& mainWindow_;

  QPointer<EventWindow> eventWindow_;
  // The game date of the message the event window shows, written again in another language.
  velmora::GameDate eventDate_{};
  QPointer<GameLogWindow> logWindow_;
  QPointer<FinanceChartWindow> chartWindow_;
  QPointer<BuildingWindow> buildingWindow_;
  QPointer<CompanyInfoWindow> companyWindow_;
  QPointer<RoomTenantWindow> roomTenantWindow_;
};

}  // namespace velmora::ui
