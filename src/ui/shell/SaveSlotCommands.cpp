// The save slot as the menu reaches it: the current file and its lock, the save command, save-as and open, and the
// load command with its offer of the previous save and the newest autosave.
#include "ui/shell/SaveSlotCommands.h"

#include <filesystem>
#include <system_error>

#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

#include "core/save/SaveRefusal.h"
#include "core/state/GameHistory.h"
#include "core/state/GameSession.h"
#include "storage/Autosaves.h"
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

velmora::FilePath SaveSlotCommands::autosaveFolder() const {
  return autosaveFolder_.IsEmpty() ? velmora::AutosaveFolder() : autosaveFolder_;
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

QString SaveSlotCommands::slotInUseNotice() const { return inUseNotice(saveFile()); }

QString SaveSlotCommands::inUseNotice(const velmora::FilePath& path) {
  return UiTr("{inUse}。\nそのゲームを終えるまで、このゲームでは保存できません。\n{file}",
              {{"inUse", velmora::Tr(velmora::SlotInUseText)}, {"file", path.Native()}});
}

void SaveSlotCommands::useFile(const velmora::FilePath& path, std::unique_ptr<velmora::SlotLock> pathLock) {
  // Two locks of one program on one file would shut each other out: the file held now keeps its lock.
  if (pathLock->LockFilePath() != lock().LockFilePath()) lock_ = std::move(pathLock);
  fixedPath_ = path;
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

bool SaveSlotCommands::saveAs(const velmora::GameSession& session, const velmora::FilePath& path) {
  if (const auto refusal = velmora::SaveRefusal(session)) {
    ShowNotice(&parent_, Shown(*refusal));
    return false;
  }
  auto pathLock = std::make_unique<velmora::SlotLock>(path);
  velmora::SlotLock& writeLock = pathLock->LockFilePath() == lock().LockFilePath() ? lock() : *pathLock;
  switch (writeLock.Take()) {
    case velmora::SlotLock::Claim::HeldByAnother: ShowNotice(&parent_, inUseNotice(path)); return false;
    case velmora::SlotLock::Claim::Refused: ShowNotice(&parent_, Shown(writeLock.RefusalReason())); return false;
    case velmora::SlotLock::Claim::Retaken:
      ShowNotice(&parent_, Shown(velmora::Tr(velmora::LockRetakenText)));
      return false;
    case velmora::SlotLock::Claim::Held:
    case velmora::SlotLock::Claim::Unavailable: break;
  }
  // A failed save leaves the game on the file it was on.
  if (const auto failure = velmora::WriteSaveWithHistory(path, session.State, session.History, writeLock)) {
    ShowNotice(&parent_, Shown(*failure));
    return false;
  }
  useFile(path, std::move(pathLock));
  return true;
}

std::optional<SaveSlotCommands::Loaded> SaveSlotCommands::open(const velmora::FilePath& path) {
  velmora::GameState loaded;
  std::optional<Loaded> game;
  if (const auto refusal = velmora::ReadSaveFile(path, loaded))
    game = offerKeptSaves(path, *refusal, Autosave::NotOffered);
  else
    game = withHistory(path, loaded);
  if (!game) return std::nullopt;
  useFile(path, std::make_unique<velmora::SlotLock>(path));
  // As at start-up: the game loads, and saving waits until the other game lets the file go.
  if (const auto refusal = lockRefusal()) ShowNotice(&parent_, *refusal);
  return game;
}

std::optional<SaveSlotCommands::Loaded> SaveSlotCommands::withHistory(const velmora::FilePath& file,
                                                                      velmora::GameState& state) {
  // A game whose history the system could not read is not loaded: its next save would leave it without its log.
  velmora::GameHistory history;
  if (const auto failure = velmora::ReadHistoryFile(file, state, history)) {
    ShowNotice(&parent_, Shown(velmora::LoadFailureText(file, *failure)));
    return std::nullopt;
  }
  return Loaded{std::move(state), std::move(history)};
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
  // An autosave is offered in the save file's place.
  if (velmora::NewestAutosave(autosaveFolder())) return false;
  ShowNotice(&parent_,
             UiTr("読み込むゲームがありません。ここにはまだ保存されていません。\n{file}", {{"file", path.Native()}}));
  return true;
}

std::optional<SaveSlotCommands::Loaded> SaveSlotCommands::load(Question question) {
  if (question == Question::Ask && !AskYesNo(&parent_, UiTr("読み込みますか？"))) return std::nullopt;
  const velmora::FilePath path = loadFile();
  velmora::GameState loaded;
  const auto refusal = velmora::ReadSaveFile(path, loaded);
  if (!refusal) return withHistory(path, loaded);
  return offerKeptSaves(path, *refusal, Autosave::Offered);
}

std::optional<SaveSlotCommands::Loaded> SaveSlotCommands::offerKeptSaves(const velmora::FilePath& path,
                                                                         const std::string& refusal,
                                                                         Autosave offerAutosave) {
  const velmora::FilePath previousPath = velmora::PreviousSavePath(path);
  velmora::GameState previous;
  const bool previousLoads = !velmora::ReadSaveFile(previousPath, previous);
  const auto autosave = offerAutosave == Autosave::Offered ? velmora::NewestAutosave(autosaveFolder()) : std::nullopt;
  if (!autosave) {
    if (!previousLoads) {
      ShowNotice(&parent_, Shown(velmora::LoadFailureText(path, refusal)));
      return std::nullopt;
    }
    // No keeps the running game, as a refused load does.
    if (AskYesNo(&parent_, Shown(velmora::PreviousSaveQuestion(refusal, previousPath))))
      return withHistory(previousPath, previous);
    return std::nullopt;
  }

  // Each offer is named with the game date it holds, its file on a line of its own; Cancel keeps the running game.
  QString text =
      Shown(velmora::LoadRefusalSentence(refusal)) + QChar('\n') + UiTr("代わりに読み込むセーブを選んでください。");
  QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::NoButton, &parent_);
  QPushButton* previousButton = nullptr;
  if (previousLoads) {
    const std::string date = velmora::GameDateText(previous.Building.Today);
    previousButton = box.addButton(UiTr("ひとつ前のセーブ（{date}）", {{"date", date}}), QMessageBox::AcceptRole);
    previousButton->setObjectName(QStringLiteral("PreviousSaveButton"));
    text += QChar('\n') + UiTr("ひとつ前のセーブ（{date}）：{file}", {{"date", date}, {"file", previousPath.Native()}});
  }
  const std::string autosaveDate = velmora::GameDateText(autosave->Date);
  QPushButton* autosaveButton =
      box.addButton(UiTr("自動保存（{date}）", {{"date", autosaveDate}}), QMessageBox::AcceptRole);
  autosaveButton->setObjectName(QStringLiteral("AutosaveButton"));
  text += QChar('\n') + UiTr("自動保存（{date}）：{file}", {{"date", autosaveDate}, {"file", autosave->Path.Native()}});
  box.addButton(QMessageBox::Cancel);
  box.setDefaultButton(previousButton != nullptr ? previousButton : autosaveButton);
  box.setText(text);
  box.exec();

  if (previousButton != nullptr && box.clickedButton() == previousButton) return withHistory(previousPath, previous);
  if (box.clickedButton() != autosaveButton) return std::nullopt;
  // Read again: the file may have changed while the question waited.
  velmora::GameState chosen;
  if (const auto failure = velmora::ReadSaveFile(autosave->Path, chosen)) {
    ShowNotice(&parent_, Shown(velmora::LoadFailureText(autosave->Path, *failure)));
    return std::nullopt;
  }
  return withHistory(autosave->Path, chosen);
}

}  // namespace velmora::ui
