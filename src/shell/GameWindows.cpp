// The game's windows besides the main window, each created on first use and destroyed when it closes.
#include "GameWindows.h"

#include <QMdiArea>
#include <QWidget>

#include "GameSignals.h"
#include "building/ChoiceFrm.h"
#include "building/MainForms.h"
#include "companies/ChoiKai.h"
#include "companies/Companys.h"
#include "companies/TradeFrm.h"
#include "simulation/UpKai.h"
#include "state/GameSession.h"

// The object is a child of the main window, so Qt deletes it with that window. The session,
// signals, area and window are held by reference and must outlive it. Every event message the game
// signals reaches ShowEventMessage below.
GameWindows::GameWindows(velmora::GameSession& session, GameSignals& gameSignals, QMdiArea& mdiArea,
                         QWidget& mainWindow)
    : QObject(&mainWindow), session_(session), signals_(gameSignals), mdiArea_(mdiArea), mainWindow_(mainWindow) {
  connect(&signals_, &GameSignals::eventMessage, this, &GameWindows::ShowEventMessage);
}

// Each window is made on its first request, so calling this again only shows and raises the same
// two windows.
void GameWindows::showGameWindows() {
  MainForms* building = buildingWindow();
  building->show();
  building->raise();
  Companys* companys = companyWindow();
  companys->show();
  companys->raise();
}

// The first placement is modal, and its close control is turned off so the game cannot go on
// before a placement is chosen. The dialog lives on the stack and is gone once exec returns.
void GameWindows::runFirstPlacement() {
  ChoiceFrm placement(session_, signals_, &mainWindow_);
  placement.SetCloseEnabled(false);
  placement.exec();
}

// The global function is named with :: because this member of the same name hides it.
void GameWindows::ShowEventMessage(const QString& text) { ::ShowEventMessage(eventWindow_, text, &mainWindow_); }

// The three requests are connected only when the window is made, so each is connected once however
// often this is called.
MainForms* GameWindows::buildingWindow() {
  if (buildingWindow_ == nullptr) {
    buildingWindow_ = new MainForms(session_, signals_);
    mdiArea_.addSubWindow(buildingWindow_);
    // The area places a new child by its own rule; the building window stands under the information window.
    buildingWindow_->move(0, 232);
    connect(buildingWindow_, &MainForms::roomTenantRequested, this, &GameWindows::showRoomTenant);
    connect(buildingWindow_, &MainForms::companyCreationRequested, this, &GameWindows::runCompanyCreation);
    connect(buildingWindow_, &MainForms::constructionRequested, this, &GameWindows::runConstruction);
  }
  return buildingWindow_;
}

Companys* GameWindows::companyWindow() {
  if (companyWindow_ == nullptr) {
    companyWindow_ = new Companys(session_, signals_);
    mdiArea_.addSubWindow(companyWindow_);
  }
  return companyWindow_;
}

ChoiKai* GameWindows::roomTenantWindow() const { return roomTenantWindow_; }

// ShowRoom runs after show and raise, so the room is set on a window that is already visible,
// whether it was just made or reused.
void GameWindows::showRoomTenant(std::int16_t floor, std::int16_t roomNumber, int tileColumn) {
  if (roomTenantWindow_ == nullptr) {
    roomTenantWindow_ = new ChoiKai(session_, signals_);
    mdiArea_.addSubWindow(roomTenantWindow_);
  }
  roomTenantWindow_->show();
  roomTenantWindow_->raise();
  roomTenantWindow_->ShowRoom(floor, roomNumber, tileColumn);
}

// Creating a company takes two modal steps. The placement dialog opens only when the trade dialog
// reports a chosen placement, and unlike the first placement it keeps its close control.
void GameWindows::runCompanyCreation() {
  TradeFrm creation(session_, &mainWindow_);
  creation.exec();
  if (!creation.PlacementChosen()) return;
  ChoiceFrm placement(session_, signals_, &mainWindow_);
  placement.exec();
}

void GameWindows::runConstruction() {
  UpKai construction(session_, &mainWindow_);
  construction.exec();
}
