// The save slot as the menu reaches it: the slot held for the game's life, the save command, and the load
// command with its offer of the previous save.
#include "ui/shell/SaveSlotCommands.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "core/save/SaveRefusal.h"
#include "core/state/GameSession.h"
#include "storage/HistoryFile.h"
#include "storage/SaveSlot.h"
#include "storage/SlotLock.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/UiText.h"

namespace velmora::ui {

namespace {

QString Shown(const std::string& text) { return QString::fromStdString(text); }

// A window manager places a window after it is shown: a notice raised at once would be centred on where the main
// window stood before. This waits until the window system shows the window, for a second at most.
void WaitUntilPlaced(const QWidget& window) {
  const QWindow* handle = window.windowHandle();
  if (!window.isVisible() || handle == nullptr || handle->isExposed()) return;
  constexpr int MostWait = 1000;
  constexpr int Look = 10;
  QEventLoop loop;
  QTimer look;
  QObject::connect(&look, &QTimer::timeout, &loop, [&] {
    if (handle->isExposed()) loop.quit();
  });
  look.start(Look);
  QTimer::singleShot(MostWait, &loop, &QEventLoop::quit);
  loop.exec();
}

}  // namespace

SaveSlotCommands::SaveSlotCommands(QWidget& parent) : parent_(parent) {}

SaveSlotCommands::~SaveSlotCommands() = default;

void SaveSlotCommands::setFilePath(const QString& path) {
  fixedPath_ = path;
  lock_.reset();  // a lock held on the other file is let go
}

QString SaveSlotCommands::saveFile() const { return fixedPath_.isEmpty() ? velmora::SaveFilePath() : fixedPath_; }

QString SaveSlotCommands::loadFile() const { return fixedPath_.isEmpty() ? velmora::LoadFilePath() : fixedPath_; }

velmora::SlotLock& SaveSlotCommands::lock() {
  if (!lock_) lock_ = std::make_unique<velmora::SlotLock>(saveFile());
  return *lock_;
}

std::optional<QString> SaveSlotCommands::lockRefusal() {
  switch (lock().Take()) {
    case velmora::SlotLock::Claim::HeldByAnother: return slotInUseNotice();
    case velmora::SlotLock::Claim::Refused: return Shown(lock().RefusalReason());
    case velmora::SlotLock::Claim::Held:
    case velmora::SlotLock::Claim::Unavailable: return std::nullopt;
  }
  return std::nullopt;
}

QString SaveSlotCommands::slotInUseNotice() const {
  return UiTr(
      "{inUse}。\nそのゲームを終えるまで、このゲームでは保存できません。\n{file}",
      {{"inUse", velmora::Tr(velmora::SlotInUseText)}, {"file", QDir::toNativeSeparators(saveFile()).toStdString()}});
}

void SaveSlotCommands::claimAtStartUp() {
  // The data folder may not exist before the first save; a slot that cannot be locked at all (a read-only
  // folder) is said when a save fails there.
  QDir().mkpath(QFileInfo(saveFile()).absolutePath());
  if (const auto refusal = lockRefusal()) {
    WaitUntilPlaced(parent_);
    ShowNotice(&parent_, *refusal);
  }
}

std::optional<SaveSlotCommands::Saved> SaveSlotCommands::save(const velmora::GameSession& session) {
  if (const auto refusal = velmora::SaveRefusal(session)) {
    ShowNotice(&parent_, Shown(*refusal));
    return std::nullopt;
  }
  if (const auto refusal = lockRefusal()) {
    ShowNotice(&parent_, *refusal);
    return std::nullopt;
  }
  if (!AskYesNo(&parent_, UiTr("保存しますか？"))) return std::nullopt;
  const QString path = saveFile();
  if (const auto failure = velmora::WriteSaveFile(path, session.State, lock())) {
    ShowNotice(&parent_, Shown(*failure));
    return std::nullopt;
  }
  // The game itself is saved; a history that could not follow it does not undo that.
  return Saved{velmora::WriteHistoryFile(path, session.State, session.History)};
}

std::optional<SaveSlotCommands::Loaded> SaveSlotCommands::load() {
  if (!AskYesNo(&parent_, UiTr("読み込みますか？"))) return std::nullopt;
  const QString path = loadFile();
  // The history kept beside the file the game was read from.
  const auto withHistory = [](const velmora::FilePath& file, velmora::GameState& state) {
    velmora::GameHistory history = velmora::ReadHistoryFile(file, state);
    return Loaded{std::move(state), std::move(history)};
  };
  velmora::GameState loaded;
  const auto refusal = velmora::ReadSaveFile(path, loaded);
  if (!refusal) return withHistory(path, loaded);
  const velmora::FilePath previousPath = velmora::PreviousSavePath(path);
  velmora::GameState previous;
  if (!velmora::ReadSaveFile(previousPath, previous)) {
    // No keeps the running game, as a refused load does.
    if (AskYesNo(&parent_, Shown(velmora::PreviousSaveQuestion(*refusal, previousPath))))
      return withHistory(previousPath, previous);
    return std::nullopt;
  }
  ShowNotice(&parent_, Shown(velmora::LoadFailureText(path, *refusal)));
  return std::nullopt;
}

}  // namespace velmora::ui
