// The game's windows besides the main window, each created on first use; all but the finance chart are destroyed
// when they close.
#include "ui/shell/GameWindows.h"

#include <utility>

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollBar>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QWidget>

#include "core/building/FloorLayout.h"
#include "core/state/GameHistory.h"
#include "core/state/GameSession.h"
#include "ui/building/BuildingWindow.h"
#include "ui/building/ConstructionDialog.h"
#include "ui/building/PlacementDialog.h"
#include "ui/common/GameSignals.h"
#include "ui/common/WindowOnScreens.h"
#include "ui/companies/CompanyConfirmationDialog.h"
#include "ui/companies/CompanyCreationDialog.h"
#include "ui/companies/CompanyInfoWindow.h"
#include "ui/companies/RoomTenantWindow.h"
#include "ui/shell/PlayerSettings.h"

namespace velmora::ui {

GameWindows::GameWindows(velmora::GameSession& session, GameSignals& gameSignals, QMdiArea& mdiArea,
                         QWidget& mainWindow)
    : QObject(&mainWindow), session_(session), signals_(gameSignals), mdiArea_(mdiArea), mainWindow_(mainWindow) {
  setObjectName(QStringLiteral("GameWindows"));
  connect(&signals_, &GameSignals::eventMessage, this, [this](const QString& text) { showEventMessage(text); });
  connect(&signals_, &GameSignals::warning, this,
          [this](const QString& text) { showEventMessage(text, EventWindow::Tone::Warning); });
  // An open event window writes its own texts and the date in the new language; its message stays as it was told,
  // as the log's lines do.
  connect(&signals_, &GameSignals::languageChanged, this, [this] {
    if (eventWindow_ != nullptr) eventWindow_->retranslate(QString::fromStdString(velmora::GameDateText(eventDate_)));
  });
}

void GameWindows::showLog() {
  if (logWindow_ == nullptr) {
    logWindow_ = new GameLogWindow(session_, signals_, &mainWindow_);
    placeSideWindow(*logWindow_, SideEdge::Top);
  }
  showSideWindow(*logWindow_);
}

void GameWindows::showFinanceChart() {
  if (chartWindow_ == nullptr) {
    chartWindow_ = new FinanceChartWindow(session_, signals_, &mainWindow_);
    placeSideWindow(*chartWindow_, SideEdge::Bottom);
  }
  showSideWindow(*chartWindow_);
}

void GameWindows::rememberSideWindowPlaces() const {
  for (QWidget* window : {static_cast<QWidget*>(logWindow_), static_cast<QWidget*>(chartWindow_)})
    if (window != nullptr && window->isVisible()) SaveWindowPlaceSetting(window->objectName(), window->saveGeometry());
}

bool GameWindows::eventFilter(QObject* watched, QEvent* event) {
  // A side window closed by the player keeps its place for the next time, in this run or the next.
  if (event->type() == QEvent::Close && (watched == logWindow_ || watched == chartWindow_)) {
    auto* window = static_cast<QWidget*>(watched);
    SaveWindowPlaceSetting(window->objectName(), window->saveGeometry());
  }
  return QObject::eventFilter(watched, event);
}

void GameWindows::placeSideWindow(QWidget& window, SideEdge edge) {
  window.installEventFilter(this);
  // A remembered place is kept only as far as the screens there are now hold it.
  if (window.restoreGeometry(WindowPlaceSetting(window.objectName())))
    KeepOnScreens(window, frameDecoration(), mainWindow_.screen());
  else
    placeBeside(window, edge);
}

QSize GameWindows::frameDecoration() const {
  // A separate window's frame is taken to be as thick as the main window's.
  return mainWindow_.frameGeometry().size() - mainWindow_.size();
}

void GameWindows::placeBeside(QWidget& window, SideEdge edge) const {
  // Where the compositor places every window, the log and the chart open where it puts a window of the main
  // window's (they are its transient children), and a move would be ignored.
  if (WindowSystemPlacesWindows()) return;
  const QRect content(mdiArea_.mapToGlobal(QPoint(0, 0)), mdiArea_.size());
  window.move(SideWindowPlace(mainWindow_.frameGeometry(), content, window.size() + frameDecoration(),
                              mainWindow_.screen()->availableGeometry(), edge));
}

void GameWindows::showSideWindow(QWidget& window) {
  window.show();
  window.raise();
  window.activateWindow();
}

void GameWindows::showGameWindows() {
  BuildingWindow* building = buildingWindow();
  building->show();
  building->raise();
  CompanyInfoWindow* information = companyWindow();
  information->show();
  information->raise();
  // An open room tenant window would go on showing the previous game's room and picture: it shows the lobby,
  // the one room every game has, until the player chooses another.
  if (roomTenantWindow_ != nullptr)
    roomTenantWindow_->showRoom(velmora::GroundFloor, 1,
                                velmora::TileColumnOfRoom(session_.State, velmora::GroundFloor, 0));
  // The player goes on in the building window: its floor has the keyboard, its rooms answer the arrow keys.
  mdiArea_.setActiveSubWindow(building);
}

void GameWindows::placeInContent(QMdiSubWindow& window, QPoint place) const {
  // The area scrolls by moving its children: the content's origin lies at minus the scroll bars' values.
  if (window.isMinimized() || window.isMaximized()) window.showNormal();
  window.move(place - QPoint(mdiArea_.horizontalScrollBar()->value(), mdiArea_.verticalScrollBar()->value()));
}

void GameWindows::restoreWindowPlaces() {
  if (companyWindow_ != nullptr) placeInContent(*companyWindow_, CompanyInfoWindow::Place);
  if (buildingWindow_ != nullptr) placeInContent(*buildingWindow_, BuildingWindow::Place);
  if (roomTenantWindow_ != nullptr) placeInContent(*roomTenantWindow_, RoomTenantWindow::Place);
  // The log and the chart go back beside the main window, where they first open, no larger than its screen.
  for (const auto& [window, edge] : {std::pair<QWidget*, SideEdge>{logWindow_, SideEdge::Top},
                                     std::pair<QWidget*, SideEdge>{chartWindow_, SideEdge::Bottom}}) {
    if (window == nullptr) continue;
    if (window->isMinimized() || window->isMaximized() || window->isFullScreen()) window->showNormal();
    KeepOnScreens(*window, frameDecoration(), mainWindow_.screen());
    placeBeside(*window, edge);
  }
}

QSize GameWindows::childWindowsExtent() const {
  // A child window adds its title bar and borders to its client area; a window not opened yet is given the frame
  // of one that is, or else the frame the style draws round a child window.
  QRect extent;
  QSize frame = childWindowFrame();
  const auto add = [&](QMdiSubWindow* window, QPoint place, QSize clientSize) {
    if (window == nullptr) {
      extent |= QRect(place, clientSize + frame);
      return;
    }
    frame = window->size() - window->widget()->size();
    extent |= QRect(place, window->size());
  };
  // The company window stands above the building window and no wider than the two below it.
  if (companyWindow_ != nullptr) add(companyWindow_, CompanyInfoWindow::Place, QSize());
  add(buildingWindow_, BuildingWindow::Place, BuildingWindow::ClientSize);
  add(roomTenantWindow_, RoomTenantWindow::Place, RoomTenantWindow::ClientSize);
  return {extent.right() + 1, extent.bottom() + 1};
}

QSize GameWindows::childWindowFrame() {
  // A child window's size hint is its client's plus the title bar and borders, known before it is ever shown. The
  // probe stands in a widget of its own: one in the window area would join the area's windows.
  QWidget holder;
  QMdiSubWindow probe(&holder);
  auto* client = new QWidget;
  auto* layout = new QVBoxLayout(client);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addSpacerItem(new QSpacerItem(RoomTenantWindow::ClientSize.width(), RoomTenantWindow::ClientSize.height(),
                                        QSizePolicy::Fixed, QSizePolicy::Fixed));
  probe.setWidget(client);
  return probe.sizeHint() - client->sizeHint();
}

void GameWindows::runFirstPlacement() { runPlacement(); }

void GameWindows::runPlacement() {
  // A new game's first company cannot be given up: its placement's "閉じる" is refused.
  PlacementDialog placement(session_, &mainWindow_);
  if (placement.exec() != QDialog::Accepted) return;
  // The placement window is gone by now; the confirmation is modal over the game.
  CompanyConfirmationDialog confirmation(session_, placement.summary(), &mainWindow_);
  confirmation.exec();
}

void GameWindows::showEventMessage(const QString& text, EventWindow::Tone tone) {
  // Today is the week the message belongs to: the core tells before it moves on.
  eventDate_ = session_.State.Building.Today;
  const QString date = QString::fromStdString(velmora::GameDateText(eventDate_));
  ShowEventMessage(eventWindow_, text, date, &mainWindow_, tone);
}

BuildingWindow* GameWindows::buildingWindow() {
  if (buildingWindow_ == nullptr) {
    buildingWindow_ = new BuildingWindow(session_, signals_);
    mdiArea_.addSubWindow(buildingWindow_);
    placeInContent(*buildingWindow_, BuildingWindow::Place);
    connect(buildingWindow_, &BuildingWindow::roomTenantRequested, this, &GameWindows::showRoomTenant);
    connect(buildingWindow_, &BuildingWindow::companyCreationRequested, this, &GameWindows::runCompanyCreation);
    connect(buildingWindow_, &BuildingWindow::constructionRequested, this, &GameWindows::runConstruction);
  }
  return buildingWindow_;
}

CompanyInfoWindow* GameWindows::companyWindow() {
  if (companyWindow_ == nullptr) {
    companyWindow_ = new CompanyInfoWindow(session_, signals_);
    mdiArea_.addSubWindow(companyWindow_);
    placeInContent(*companyWindow_, CompanyInfoWindow::Place);
  }
  return companyWindow_;
}

void GameWindows::showRoomTenant(std::int16_t floor, std::int16_t roomNumber, int tileColumn) {
  if (roomTenantWindow_ == nullptr) {
    roomTenantWindow_ = new RoomTenantWindow(session_, signals_);
    mdiArea_.addSubWindow(roomTenantWindow_);
    placeInContent(*roomTenantWindow_, RoomTenantWindow::Place);
  }
  roomTenantWindow_->show();
  roomTenantWindow_->raise();
  roomTenantWindow_->showRoom(floor, roomNumber, tileColumn);
}

void GameWindows::runCompanyCreation() {
  CompanyCreationDialog creation(session_, &mainWindow_);
  creation.exec();
  if (!creation.placementChosen()) return;
  runPlacement();
}

void GameWindows::runConstruction() {
  ConstructionDialog construction(session_, &mainWindow_);
  construction.exec();
}

}  // namespace velmora::ui
