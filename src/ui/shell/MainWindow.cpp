// The main window: the menu, the confirmations, help, quitting, the weekly clock and the frame of the game windows.
#include "ui/shell/MainWindow.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <QScreen>
#include <QSessionManager>
#include <QStatusBar>
#include <QStringList>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include "core/actions/NewGameAction.h"
#include "core/language/Translation.h"
#include "core/save/LoadGame.h"
#include "core/save/SaveRefusal.h"
#include "core/simulation/ClockMayRun.h"
#include "core/simulation/ClockTick.h"
#include "core/simulation/GameEndNotice.h"
#include "core/simulation/PlayedGame.h"
#include "core/state/GameSession.h"
#include "core/state/NewGame.h"
#include "storage/ResultsFile.h"
#include "ui/common/ActionFlow.h"
#include "ui/common/GameSignals.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/QtTranslation.h"
#include "ui/common/UiText.h"
#include "ui/common/WindowKeys.h"
#include "ui/common/WindowOnScreens.h"
#include "ui/common/WindowParts.h"
#include "ui/shell/AboutBox.h"
#include "ui/shell/Autosaver.h"
#include "ui/shell/BankLoanCommand.h"
#include "ui/shell/BrowserLauncher.h"
#include "ui/shell/ClockGate.h"
#include "ui/shell/GameEndDialog.h"
#include "ui/shell/GameMenu.h"
#include "ui/shell/GameWindows.h"
#include "ui/shell/HelpMenu.h"
#include "ui/shell/HelpPage.h"
#include "ui/shell/HelpWindow.h"
#include "ui/shell/KeyListWindow.h"
#include "ui/shell/MainWindowPlace.h"
#include "ui/shell/MenuBarKeys.h"
#include "ui/shell/Mnemonic.h"
#include "ui/shell/NewGameDialog.h"
#include "ui/shell/PlayerSettings.h"
#include "ui/shell/RecentGames.h"
#include "ui/shell/ResultsDialog.h"
#include "ui/shell/SaveFileDialogs.h"
#include "ui/shell/SaveSlotCommands.h"
#include "ui/shell/StatusLine.h"
#include "ui/shell/UnsavedPlayGuard.h"

namespace velmora::ui {

MainWindow::MainWindow(velmora::GameSession& session, GameSignals& gameSignals, QWidget* parent)
    : QMainWindow(parent),
      session_(session),
      signals_(gameSignals),
      mdiArea_(new QMdiArea),
      clock_(new QTimer(this)),
      saveSlot_(std::make_unique<SaveSlotCommands>(*this)),
      resultsFilePath_(velmora::ResultsFilePath()),
      chooseSaveAs_(ChooseFileToSaveAs),
      chooseOpen_(ChooseFileToOpen) {
  setWindowTitle(UiTr("Velmora！"));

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
  mdiArea_->setAccessibleName(UiTr("ゲームの窓"));
  // Child windows stand at fixed places that may lie beyond the visible area.
  mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  layout->addWidget(mdiArea_);
  setCentralWidget(client);

  createMenus();
  statusLine_ = new StatusLine(*statusBar(), session_, signals_);
  resize(ClientWidth, ClientHeight + menuBar()->sizeHint().height() + statusBar()->sizeHint().height());

  clock_->setObjectName(QStringLiteral("Clock"));
  clock_->setInterval(velmora::WeekInterval(speed_));
  connect(clock_, &QTimer::timeout, this, &MainWindow::advanceWeek);

  windows_ = new GameWindows(session_, signals_, *mdiArea_, *this);
  gate_ = new ClockGate(*this, *clock_, session_, this);
  connect(&signals_, &GameSignals::gameOver, this, &MainWindow::gameEnded);
  createGameMenu();
  createAutosave();
  showPace();
  unsaved_ = new UnsavedPlayGuard(*this, session_, signals_, *saveSlot_);
  // Where the window system alone places windows, a window that grows once shown runs past the screen's edge
  // from wherever it was put: it opens at once at the size that holds the game windows.
  if (!RestoreMainWindowPlace(*this) && WindowSystemPlacesWindows()) resize(sizeHoldingGameWindows());
}

MainWindow::~MainWindow() = default;

void MainWindow::createMenus() {
  fileMenu_ = menuBar()->addMenu(QString());
  fileMenu_->setObjectName(QStringLiteral("FileMenu"));
  newGameAction_ = fileMenu_->addAction(QString(), this, &MainWindow::newGame);
  newGameAction_->setObjectName(QStringLiteral("NewGameAction"));
  newGameAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  saveAction_ = fileMenu_->addAction(QString(), this, &MainWindow::saveGame);
  saveAction_->setObjectName(QStringLiteral("SaveAction"));
  saveAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  loadAction_ = fileMenu_->addAction(QString(), this, &MainWindow::loadGame);
  loadAction_->setObjectName(QStringLiteral("LoadAction"));
  loadAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  fileMenu_->addSeparator();
  saveAsAction_ = fileMenu_->addAction(QString(), this, &MainWindow::saveGameAs);
  saveAsAction_->setObjectName(QStringLiteral("SaveAsAction"));
  saveAsAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  // Ctrl+O is 読み込む！'s.
  openAction_ = fileMenu_->addAction(QString(), this, &MainWindow::openGame);
  openAction_->setObjectName(QStringLiteral("OpenAction"));
  openAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
  QAction* afterRecent = fileMenu_->addSeparator();
  recentGames_ = new RecentGamesMenu(*fileMenu_, afterRecent, this);
  connect(recentGames_, &RecentGamesMenu::chosen, this, &MainWindow::openRecentGame);
  // Quitting asks "終了しますか？" like the close box.
  quitAction_ = fileMenu_->addAction(QString(), this, &QWidget::close);
  quitAction_->setObjectName(QStringLiteral("QuitAction"));
  quitAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  gameMenu_ = new GameMenu(*menuBar(), this);
  createWindowMenu();
  helpMenu_ = new HelpMenu(*menuBar(), this);
  connect(helpMenu_, &HelpMenu::howToPlayRequested, this, &MainWindow::showHelp);
  connect(helpMenu_, &HelpMenu::keyListRequested, this, &MainWindow::showKeyList);
  connect(helpMenu_, &HelpMenu::aboutRequested, this, &MainWindow::showAbout);
  browser_ = new BrowserLauncher(this);
  connect(browser_, &BrowserLauncher::notOpened, this, &MainWindow::showHelpWindow);
  retranslateMenus();
  // The commands' keys work in every window of the game (the log, the chart, the event window, the child
  // windows), not only while the main window has the focus. A modal window blocks them as it blocks the menu.
  for (QAction* action : findChildren<QAction*>())
    if (!action->shortcut().isEmpty()) action->setShortcutContext(Qt::ApplicationShortcut);
  new MenuBarKeys(*menuBar(), this);
  new WindowKeys(*this, this);
}

void MainWindow::retranslateMenus() {
  fileMenu_->setTitle(WithMnemonic(UiTr("ファイル"), QChar('F')));
  newGameAction_->setText(WithMnemonic(UiTr("新しく始める"), QChar('N')));
  saveAction_->setText(WithMnemonic(UiTr("保存する！"), QChar('S')));
  loadAction_->setText(WithMnemonic(UiTr("読み込む！"), QChar('L')));
  saveAsAction_->setText(WithMnemonic(UiTr("名前を付けて保存…"), QChar('A')));
  openAction_->setText(WithMnemonic(UiTr("ファイルを開く…"), QChar('O')));
  recentGames_->retranslate();
  quitAction_->setText(WithMnemonic(UiTr("終了"), QChar('X'), QChar('Q')));
  windowMenu_->setTitle(WithMnemonic(UiTr("ウィンドウ"), QChar('W')));
  restoreWindowPlacesAction_->setText(WithMnemonic(UiTr("元の位置に戻す"), QChar('R')));
  helpMenu_->retranslate();
}

void MainWindow::retranslate() {
  mdiArea_->setAccessibleName(UiTr("ゲームの窓"));
  retranslateMenus();
  gameMenu_->retranslate();
  // The game's own help window turns to the page of the new language, when that language has one.
  if (helpWindow_ != nullptr) {
    const QString page = helpPagePath();
    if (QFileInfo::exists(page)) helpWindow_->showPage(page);
  }
  showPace();
}

void MainWindow::useLanguage(velmora::Language language) {
  // A language whose catalogue is missing is not taken: the menu goes back to the one in use.
  if (velmora::UseLanguage(language)) {
    UseQtTranslation(*QCoreApplication::instance(), language);
    SaveLanguageSetting(language);
  }
  emit signals_.languageChanged();
}

void MainWindow::createGameMenu() {
  connect(gameMenu_, &GameMenu::pauseToggled, this, &MainWindow::setPaused);
  gameMenu_->pauseOnNoticeAction()->setChecked(PauseOnNoticeSetting());
  connect(gameMenu_, &GameMenu::pauseOnNoticeToggled, this, &SavePauseOnNoticeSetting);
  // Told during the tick, the pause stops the clock before it can run another week.
  connect(&signals_, &GameSignals::attentionNeeded, this, &MainWindow::pauseForNotice);
  connect(gameMenu_, &GameMenu::speedChosen, this, &MainWindow::setSpeed);
  connect(gameMenu_, &GameMenu::logRequested, windows_, &GameWindows::showLog);
  connect(gameMenu_, &GameMenu::chartRequested, windows_, &GameWindows::showFinanceChart);
  connect(gameMenu_, &GameMenu::resultsRequested, this, &MainWindow::showResults);
  new BankLoanCommand(*gameMenu_->bankLoanAction(), session_, signals_, *this);
  connect(gameMenu_, &GameMenu::languageChosen, this, &MainWindow::useLanguage);
  connect(&signals_, &GameSignals::languageChanged, this, &MainWindow::retranslate);
}

void MainWindow::createAutosave() {
  autosaver_ = new Autosaver(session_, *statusBar(), this);
  autosaver_->setChoice(AutosaveSetting());
  gameMenu_->autosaveAction(autosaver_->choice())->setChecked(true);
  connect(gameMenu_, &GameMenu::autosaveChosen, this, [this](AutosaveChoice choice) {
    autosaver_->setChoice(choice);
    SaveAutosaveSetting(choice);
  });
  // A desktop session that ends would end the game unsaved: it goes to an autosave, without a question.
  if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    connect(application, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) {
      autosaver_->saveForSessionEnd();
      // The play is kept in the autosave: the session's end closes the window without a question.
      quitConfirmed_ = true;
    });
}

void MainWindow::setAutosaveFolder(const velmora::FilePath& folder) {
  autosaver_->setFolder(folder);
  saveSlot_->setAutosaveFolder(folder);
}

void MainWindow::setPaused(bool paused) {
  gate_->setPaused(paused);
  gameMenu_->pauseAction()->setChecked(paused);
  showPace();
}

void MainWindow::pauseForNotice() {
  if (gameMenu_->pauseOnNoticeAction()->isChecked()) setPaused(true);
}

void MainWindow::setSpeed(velmora::GameSpeed speed) {
  speed_ = speed;
  clock_->setInterval(velmora::WeekInterval(speed));
  gameMenu_->speedAction(speed)->setChecked(true);
  showPace();
}

void MainWindow::showPace() {
  const bool paused = gate_->paused();
  // [*] stands for the mark of unsaved play.
  setWindowTitle((paused ? UiTr("Velmora！ — 一時停止中") : UiTr("Velmora！")) + QStringLiteral("[*]"));
  statusLine_->showPace(speed_, paused);
  statusLine_->showGameRunning(session_.GameRunning);
}

void MainWindow::createWindowMenu() {
  windowMenu_ = menuBar()->addMenu(QString());
  windowMenu_->setObjectName(QStringLiteral("WindowMenu"));
  restoreWindowPlacesAction_ = windowMenu_->addAction(QString(), this, [this] { windows_->restoreWindowPlaces(); });
  restoreWindowPlacesAction_->setObjectName(QStringLiteral("RestoreWindowPlacesAction"));
  restoreWindowPlacesAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
}

QSize MainWindow::sizeHoldingGameWindows() const {
  // The window area's frame, the strip above it, the menu and the status bar round the game windows' extent.
  const int areaFrame = 2 * mdiArea_->frameWidth();
  const QSize wanted =
      windows_->childWindowsExtent() +
      QSize(areaFrame, areaFrame + StripHeight + menuBar()->sizeHint().height() + statusBar()->sizeHint().height());
  return wanted.expandedTo(size()).boundedTo(QGuiApplication::primaryScreen()->availableGeometry().size());
}

void MainWindow::growToHoldGameWindows() {
  // A window the window system placed keeps the size it opened at: grown, it would run past the screen's edge.
  if (isMaximized() || isFullScreen() || WindowSystemPlacesWindows()) return;
  // The area shows its content without scroll bars when its inside is as large as the content.
  const int areaFrame = 2 * mdiArea_->frameWidth();
  const QSize inside = mdiArea_->size() - QSize(areaFrame, areaFrame);
  QSize wanted = size().expandedTo(size() + windows_->childWindowsExtent() - inside);
  const QRect available = screen()->availableGeometry();
  const QSize decoration = frameGeometry().size() - size();
  wanted = wanted.boundedTo(available.size() - decoration);
  if (wanted == size()) return;
  resize(wanted);
  // The grown frame stays on the screen: it moves left and up as far as it must.
  QRect frame(frameGeometry().topLeft(), wanted + decoration);
  frame.moveRight(std::min(frame.right(), available.right()));
  frame.moveBottom(std::min(frame.bottom(), available.bottom()));
  frame.moveLeft(std::max(frame.left(), available.left()));
  frame.moveTop(std::max(frame.top(), available.top()));
  if (frame.topLeft() != frameGeometry().topLeft()) move(frame.topLeft());
}

void MainWindow::newGame() {
  if (unsaved_->askBeforeLosing() == UnsavedPlayGuard::Answer::Cancelled) return;
  NewGameDialog dialog(session_, this);
  if (dialog.exec() != QDialog::Accepted) return;
  startGame(dialog.buildingName(), dialog.companyName(), dialog.ruleSet());
}

void MainWindow::startGame(const std::string& buildingName, const std::string& companyName, velmora::RuleSet rules) {
  if (!RunAction(this, session_, velmora::NewGameAction(buildingName, companyName, rules))) return;
  unsaved_->markSaved();
  showGame();
  windows_->runFirstPlacement();
  gate_->start();
}

void MainWindow::showGame() {
  windows_->showGameWindows();
  growToHoldGameWindows();
  // The game has begun once it is set up or loaded: the hint on how to begin goes, even before a first placement.
  statusLine_->showGameRunning(true);
}

void MainWindow::setSaveFilePath(const velmora::FilePath& path) { saveSlot_->setFilePath(path); }

void MainWindow::setFileChoosers(FileChooser saveAs, FileChooser open) {
  chooseSaveAs_ = std::move(saveAs);
  chooseOpen_ = std::move(open);
}

void MainWindow::saveGame() {
  if (!saveSlot_->save(session_)) return;
  unsaved_->markSaved();
  statusLine_->showSaved();
  recentGames_->add(saveSlot_->currentFile().ToQString());
}

void MainWindow::saveGameAs() {
  // Without a game there is nothing to name a file for: said before the dialog.
  if (const auto refusal = velmora::SaveRefusal(session_)) {
    ShowNotice(this, QString::fromStdString(*refusal));
    return;
  }
  const QString file = chooseSaveAs_(*this, saveSlot_->currentFile());
  if (file.isEmpty()) return;
  if (!saveSlot_->saveAs(session_, file)) return;
  unsaved_->markSaved();
  statusLine_->showSaved();
  recentGames_->add(file);
}

void MainWindow::openGame() {
  // The question comes first: a save it makes goes to the file the game came from.
  if (unsaved_->askBeforeLosing() == UnsavedPlayGuard::Answer::Cancelled) return;
  const QString file = chooseOpen_(*this, saveSlot_->currentFile());
  if (!file.isEmpty()) openFile(file);
}

void MainWindow::openRecentGame(const QString& file) {
  if (!QFileInfo::exists(file) && !QFileInfo(file).isSymLink()) {
    ShowNotice(this, UiTr("このファイルはもうないので、一覧から外しました。\n{file}",
                          {{"file", QDir::toNativeSeparators(file).toStdString()}}));
    recentGames_->remove(file);
    return;
  }
  if (unsaved_->askBeforeLosing() == UnsavedPlayGuard::Answer::Cancelled) return;
  openFile(file);
}

void MainWindow::openFile(const QString& file) {
  auto loaded = saveSlot_->open(file);
  if (!loaded) return;
  recentGames_->add(file);
  resumeLoadedGame(std::move(loaded->State), std::move(loaded->History));
}

void MainWindow::loadGame() {
  if (saveSlot_->tellWhenNothingToLoad()) return;
  // With unsaved play the save question stands for 「読み込みますか？」: one question, not two.
  const UnsavedPlayGuard::Answer answer = unsaved_->askBeforeLosing();
  if (answer == UnsavedPlayGuard::Answer::Cancelled) return;
  auto loaded =
      saveSlot_->load(answer == UnsavedPlayGuard::Answer::NothingToLose ? SaveSlotCommands::Question::Ask
                                                                        : SaveSlotCommands::Question::Answered);
  if (!loaded) return;
  resumeLoadedGame(std::move(loaded->State), std::move(loaded->History));
}

void MainWindow::resumeLoadedGame(velmora::GameState state, velmora::GameHistory history) {
  velmora::ResumeLoadedGame(session_, std::move(state), std::move(history));
  unsaved_->markSaved();
  showGame();
  // A save made after the last December of the calendar holds a finished game: there are no weeks left to run.
  if (velmora::ClockMayRun(session_)) gate_->start();
}

QString MainWindow::helpPagePath() {
  return FindHelpPage(QCoreApplication::applicationDirPath(), velmora::CurrentLanguage());
}

void MainWindow::showHelp() {
  const QString page = helpPagePath();
  // A missing page, or one that is no regular file or is too large, is said by name and handed to no browser: a
  // pipe in its place would hold the game, a device would be read without end.
  QByteArray html;
  if (const auto problem = ReadHelpPage(page, html)) {
    ShowNotice(this, UiTr("ヘルプを開けませんでした。\n{page}\n{reason}",
                          {{"page", QDir::toNativeSeparators(page).toStdString()}, {"reason", *problem}}));
    return;
  }
  // The desktop's browser opens the page; where it did not, the game shows it in a window of its own once
  // xdg-open has said so.
  browser_->open(page);
}

void MainWindow::showHelpWindow(const QString& page) {
  if (helpWindow_ == nullptr) helpWindow_ = new HelpWindow(this);
  helpWindow_->showPage(page);
  helpWindow_->show();
  helpWindow_->raise();
  helpWindow_->activateWindow();
}

void MainWindow::showKeyList() {
  if (keyListWindow_ == nullptr) keyListWindow_ = new KeyListWindow(*menuBar(), signals_, this);
  keyListWindow_->show();
  keyListWindow_->raise();
  keyListWindow_->activateWindow();
}

void MainWindow::showAbout() { ShowAbout(this); }

bool MainWindow::mayQuit() {
  switch (unsaved_->askBeforeLosing()) {
    case UnsavedPlayGuard::Answer::NothingToLose: return AskYesNo(this, UiTr("終了しますか？"));
    case UnsavedPlayGuard::Answer::Cancelled: return false;
    case UnsavedPlayGuard::Answer::Saved:
    case UnsavedPlayGuard::Answer::Discarded: return true;
  }
  return false;
}

void MainWindow::closeEvent(QCloseEvent* event) {
  const bool yes = quitConfirmed_ || mayQuit();
  // A game lost while the question waited has ended the program whatever the answer.
  if (!yes && !quitConfirmed_) {
    event->ignore();
    return;
  }
  quitConfirmed_ = true;
  RememberMainWindowPlace(*this);
  windows_->rememberSideWindowPlaces();
  event->accept();
}

void MainWindow::advanceWeek() {
  // A message box raised during a tick runs its own event loop, in which this timer keeps firing.
  if (tickRunning_) return;
  const QScopedValueRollback<bool> running(tickRunning_, true);
  if (const auto settled = velmora::ClockTickSettling(session_)) autosaver_->monthSettled(*settled);
}

void MainWindow::gameEnded(velmora::GameEnd why) {
  gate_->stop();
  // The message waits until the tick that ended the game has finished its work.
  QTimer::singleShot(0, this, [this, why] { showGameEnd(why); });
}

void MainWindow::showGameEnd(velmora::GameEnd why) {
  const velmora::PlayedGame game =
      velmora::PlayedGameOf(session_, why, QDate::currentDate().toString(Qt::ISODate).toStdString());
  const velmora::RecordedGame recorded = velmora::RecordPlayedGame(resultsFilePath_, game);
  showTableProblems(recorded.Table.Problems);
  const std::optional<velmora::TablePlace> place =
      recorded.Recorded ? velmora::PlaceOfLastGame(recorded.Table.Games) : std::nullopt;
  const velmora::GameEndNotice notice = velmora::NoticeOfGameEnd(game, place);
  for (;;) {
    GameEndDialog dialog(notice, this);
    switch (dialog.exec()) {
      case GameEndDialog::Results: {
        std::optional<std::size_t> justEnded;
        if (recorded.Recorded) justEnded = recorded.Table.Games.size() - 1;
        ResultsDialog results(recorded.Table.Games, justEnded, this);
        results.exec();
        continue;  // back to the notice
      }
      case GameEndDialog::NewGame: newGameAction_->trigger(); return;
      case GameEndDialog::Quit: endWithoutSaving(); return;
      default: return;  // the ended game stays on view, the menus at hand
    }
  }
}

void MainWindow::showTableProblems(const std::vector<std::string>& problems) {
  if (problems.empty()) return;
  QStringList lines;
  for (const std::string& problem : problems) lines << LabelText(problem);
  ShowNotice(this, lines.join(QChar('\n')));
}

void MainWindow::showResults() {
  const velmora::ResultsTable table = velmora::ReadResultsFile(resultsFilePath_);
  showTableProblems(table.Problems);
  ResultsDialog results(table.Games, std::nullopt, this);
  results.exec();
}

void MainWindow::endWithoutSaving() {
  quitConfirmed_ = true;
  close();
}

}  // namespace velmora::ui
