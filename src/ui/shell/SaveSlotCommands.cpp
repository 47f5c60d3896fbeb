// The save slot as the menu reaches it: the slot held for the game's life, the save command, and the load
// command with its offer of the previous save.
#include "ui/shell/SaveSlotCommands.h"

#include <filesystem>
#include <system_error>

#include <QWidget>

#include "core/save/SaveRefusal.h"
#include "core/state/GameSession.h"
#include "storage/HistoryFile.h"
#include "storage/SaveSlot.h"
#include "storage/SlotLock.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/UiText.h"
#include "ui/common/WaitUntilPlaced.h"

namespace velmora::ui {

namespace {

QString Shown(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

SaveSlotCommands::SaveSlotCommands(QWidget& parent) : parent_(parent) {}

SaveSlotCommands::~SaveSlotCommands() = default;

void SaveSlotCommands::setFilePath(const velmora::FilePath& path) {
  fixedPath_ = path;
  lock_.reset();  // a lock held on the other file is let go
}

velmora::FilePath SaveSlotCommands::saveFile() const {
  return fixedPath_.IsEmpty() ? velmora::SaveFilePath() : fixedPath_;
}

velmora::FilePath SaveSlotCommands::loadFile() const {
  return fixedPath_.IsEmpty() ? velmora::LoadFilePath() : fixedPath_;
}

velmora::SlotLock& SaveSlotCommands::lock() {
  if (!lock_) lock_ = std::make_unique<velmora::SlotLock>(saveFile());
  return *lock_;
}

std::optional<QString> SaveSlotCommands::lockRefusal() {
  switch (lock().Take()) {
    case velmora::SlotLock::Claim::HeldByAnother: return slotInUseNotice();
    case velmora::SlotLock::Claim::Refused: return Shown(lock().RefusalReason());
    case velmora::SlotLock::Claim::Retaken: return Shown(velmora::Tr(velmora::LockRetakenText));
    case velmora::SlotLock::Claim::Held:
    case velmora::SlotLock::Claim::Unavailable: return std::nullopt;
  }
  return std::nullopt;
}

QString SaveSlotCommands::slotInUseNotice() const {
  return UiTr("{inUse}。\nそのゲームを終えるまで、このゲームでは保存できません。\n{file}",
              {{"inUse", velmora::Tr(velmora::SlotInUseText)}, {"file", saveFile().Native()}});
}

void SaveSlotCommands::claimAtStartUp() {
  // The data folder may not exist before the first save; a slot that cannot be locked at all (a read-only
  // folder) is said when a save fails there.
  std::error_code ignored;
  std::filesystem::create_directories(saveFile().Folder().Native(), ignored);
  if (const auto refusal = lockRefusal()) {
    WaitUntilPlaced(parent_);
    ShowNotice(&parent_, *refusal);
  }
}

bool SaveSlotCommands::save(const velmora::GameSession& session, Question question) {
  if (const auto refusal = velmora::SaveRefusal(session)) {
    ShowNotice(&parent_, Shown(*refusal));
    return false;
  }
  if (const auto refusal = lockRefusal()) {
    ShowNotice(&parent_, *refusal);
    return false;
  }
  if (question == Question::Ask && !AskYesNo(&parent_, UiTr("保存しますか？"))) return false;
  if (const auto failure = velmora::WriteSaveWithHistory(saveFile(), session.State, session.History, lock())) {
    ShowNotice(&parent_, Shown(*failure));
    return false;
  }
  return true;
}

bool SaveSlotCommands::tellWhenNothingToLoad() {
  const velmora::FilePath path = loadFile();
  // Only what is surely missing counts: a link that leads nowhere or a folder that cannot be read is left to the
  // load, which names what is wrong with it.
  const auto there = [](const velmora::FilePath& file) {
    std::error_code error;
    return std::filesystem::symlink_status(file.Native(), error).type() != std::filesystem::file_type::not_found;
  };
  if (there(path) || there(velmora::PreviousSavePath(path))) return false;
  ShowNotice(&parent_,
             UiTr("読み込むゲームがありません。ここにはまだ保存されていません。\n{file}", {{"file", path.Native()}}));
  return true;
}

std::optional<SaveSlotCommands::Loaded> SaveSlotCommands::load(Question question) {
  if (question == Question::Ask && !AskYesNo(&parent_, UiTr("読み込みますか？"))) return std::nullopt;
  const velmora::FilePath path = loadFile();
  // The history kept beside the file the game was read from. A game whose history the system could not read is not
  // loaded: its next save would leave it without its log.
  const auto withHistory = [this](const velmora::FilePath& file, velmora::GameState& state) -> std::optional<Loaded> {
    velmora::GameHistory history;
    if (const auto failure = velmora::ReadHistoryFile(file, state, history)) {
      ShowNotice(&parent_, Shown(velmora::LoadFailureText(file, *failure)));
      return std::nullopt;
    }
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
