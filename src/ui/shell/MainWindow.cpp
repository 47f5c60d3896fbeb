// The main window: the menu, the confirmations, help, quitting, the weekly clock and the frame of the game windows.
#include "ui/shell/MainWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>
#include <utility>

#include "ui/shell/ClockGate.h"
#include "ui/common/GameSignals.h"
#include "ui/shell/GameWindows.h"
#include "ui/shell/HelpPage.h"
#include "ui/common/MessageBoxes.h"
#include "ui/shell/NewGameDialog.h"
#include "core/simulation/ClockTick.h"
#include "core/state/GameSession.h"
#include "core/save/LoadGame.h"
#include "core/state/MoneyText.h"
#include "core/state/NewGame.h"
#include "storage/SaveSlot.h"

MainWindow::MainWindow(velmora::GameSession& session, GameSignals& gameSignals, QWidget* parent)
    : QMainWindow(parent), session_(session), signals_(gameSignals), mdiArea_(new QMdiArea) {
  setWindowTitle(QStringLiteral("Velmora！"));

  // The empty strip along the top edge sits above the area that holds the child windows.
  auto* client = new QWidget;
  auto* layout = new QVBoxLayout(client);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* strip = new QWidget;
  strip->setObjectName(QStringLiteral("TopStrip"));
  strip->setFixedHeight(StripHeight);
  layout->addWidget(strip);
  mdiArea_->setObjectName(QStringLiteral("MdiArea"));
  // Child windows stand at fixed places that may lie beyond the visible area.
  mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  layout->addWidget(mdiArea_);
  setCentralWidget(client);

  createMenus();
  resize(ClientWidth, ClientHeight + menuBar()->sizeHint().height());

  Clock_.setObjectName(QStringLiteral("Clock"));
  Clock_.setInterval(ClockInterval);
  connect(&Clock_, &QTimer::timeout, this, &MainWindow::ClockTimer);

  windows_ = new GameWindows(session_, signals_, *mdiArea_, *this);
  gate_ = new ClockGate(*this, Clock_, [this] { return ClockMayRun(); }, this);
  connect(&signals_, &GameSignals::gameOver, this, &MainWindow::GameEnded);
}

MainWindow::~MainWindow() = default;

void MainWindow::createMenus() {
  QMenu* files = menuBar()->addMenu(QStringLiteral("ファイル"));
  files->setObjectName(QStringLiteral("Files"));
  FNew_ = files->addAction(QStringLiteral("新しく始める"), this, &MainWindow::FNew);
  FNew_->setObjectName(QStringLiteral("FNew"));
  FSave_ = files->addAction(QStringLiteral("保存する！"), this, &MainWindow::FSave);
  FSave_->setObjectName(QStringLiteral("FSave"));
  FLoad_ = files->addAction(QStringLiteral("読み込む！"), this, &MainWindow::FLoad);
  FLoad_->setObjectName(QStringLiteral("FLoad"));
  // Help is an item of the menu bar itself, with no drop-down.
  FHelp_ = menuBar()->addAction(QStringLiteral("ヘルプ"), this, &MainWindow::FHelp);
  FHelp_->setObjectName(QStringLiteral("FHelp"));
}

bool MainWindow::ClockMayRun() const {
  return session_.GameRunning && !velmora::GameHasEnded(session_.State);
}

void MainWindow::FNew() {
  NewGameDialog dialog(session_, signals_, this);
  if (dialog.exec() != QDialog::Accepted) return;
  StartGame(dialog.BuildingName(), dialog.CompanyName());
}

void MainWindow::StartGame(const std::string& buildingName, const std::string& companyName) {
  velmora::SetUpNewGame(session_, buildingName, companyName);
  windows_->showGameWindows();
  windows_->runFirstPlacement();
  Clock_.start();
}

QString MainWindow::SaveFilePathInUse() const {
  return saveFilePath_.isEmpty() ? velmora::SaveFilePath() : saveFilePath_;
}

void MainWindow::FSave() {
  if (!AskYesNo(this, QStringLiteral("保存しますか？"))) return;
  if (const auto failure = velmora::WriteSaveFile(SaveFilePathInUse(), session_.State))
    ShowNotice(this, QString::fromStdString(*failure));
}

void MainWindow::FLoad() {
  if (!AskYesNo(this, QStringLiteral("読み込みますか？"))) return;
  velmora::GameState loaded;
  if (const auto failure = velmora::ReadSaveFile(SaveFilePathInUse(), loaded)) {
    ShowNotice(this, QString::fromStdString(*failure));
    return;
  }
  velmora::ResumeLoadedGame(session_, std::move(loaded));
  windows_->showGameWindows();
  // A save made after the last December of the calendar holds a finished game: there are no weeks left to run.
  if (ClockMayRun()) Clock_.start();
}

QString MainWindow::HelpPagePath() { return FindHelpPage(QCoreApplication::applicationDirPath()); }

void MainWindow::FHelp() {
  const QString page = HelpPagePath();
  // The system's viewer opens the page; a missing page or viewer is said rather than passed over in silence.
  if (!QFileInfo::exists(page) || !QDesktopServices::openUrl(QUrl::fromLocalFile(page)))
    ShowNotice(this, QStringLiteral("ヘルプを開けませんでした。\n%1").arg(QDir::toNativeSeparators(page)));
}

void MainWindow::closeEvent(QCloseEvent* event) {
  const bool yes = quitConfirmed_ || AskYesNo(this, QStringLiteral("終了しますか？"));
  // A game lost while the question waited has ended the program whatever the answer.
  if (!yes && !quitConfirmed_) {
    event->ignore();
    return;
  }
  quitConfirmed_ = true;
  event->accept();
}

void MainWindow::ClockTimer() {
  // A message box raised during a tick runs its own event loop, in which this timer keeps firing.
  if (tickRunning_) return;
  const QScopedValueRollback<bool> running(tickRunning_, true);
  velmora::ClockTick(session_);
}

void MainWindow::GameEnded(velmora::GameEnd why) {
  Clock_.stop();
  // The message waits until the tick that ended the game has finished its work.
  if (why == velmora::GameEnd::FundsNegative)
    QTimer::singleShot(0, this, &MainWindow::ShowGameOver);
  else
    QTimer::singleShot(0, this, &MainWindow::ShowCalendarFinished);
}

void MainWindow::ShowGameOver() {
  ShowNotice(this, QStringLiteral("資金がマイナスです。"), QStringLiteral("ゲームオーバー"));
  EndWithoutSaving();
}

void MainWindow::ShowCalendarFinished() {
  const QString funds = QString::fromStdString(velmora::MoneyText(session_.State.Building.Funds));
  ShowNotice(this, QStringLiteral("100年間の経営、お疲れさまでした。\n"
                                  "これでゲームは終わりです。\n\n"
                                  "最終資金は%1です。\n\n"
                                  "新しく始めるか、保存したゲームを読み込んでください。")
                       .arg(funds));
}

void MainWindow::EndWithoutSaving() {
  quitConfirmed_ = true;
  close();
}
