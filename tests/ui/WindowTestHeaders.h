// The headers most window tests include, precompiled once for all of them.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtTest>

#include "GameFixture.h"
#include "ModalDriver.h"
#include "NamedChild.h"
#include "WindowFixture.h"
#include "core/building/FloorLayout.h"
#include "core/language/Translation.h"
#include "core/simulation/ClockTick.h"
#include "core/state/GameHistory.h"
#include "ui/building/BuildingWindow.h"
#include "ui/building/ConstructionDialog.h"
#include "ui/building/FloorView.h"
#include "ui/building/PlacementDialog.h"
#include "ui/common/FontSetup.h"
#include "ui/companies/CompanyConfirmationDialog.h"
#include "ui/companies/CompanyCreationDialog.h"
#include "ui/companies/CompanyInfoWindow.h"
#include "ui/companies/RoomTenantWindow.h"
#include "ui/shell/GameWindows.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/NewGameDialog.h"
#include "ui/simulation/EventWindow.h"
#include "ui/simulation/FinanceChartWindow.h"
#include "ui/simulation/GameLogWindow.h"
