// The running game's unsaved play as the main window shows and guards it.
#include "ui/shell/UnsavedPlayGuard.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QWidget>

#include "core/state/GameSession.h"
#include "ui/common/GameSignals.h"
#include "ui/common/UiText.h"
#include "ui/shell/Mnemonic.h"
#include "ui/shell/SaveSlotCommands.h"

namespace velmora::ui {

namespace {

// 「ゲームを保存しますか？」 with 保存する (the default), 保存しない and キャンセル; Esc and the close box cancel.
QMessageBox::StandardButton AskToSave(QWidget& parent) {
  QMessageBox box(QMessageBox::Question, QString(), UiTr("ゲームを保存しますか？"),
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, &parent);
  box.button(QMessageBox::Save)->setText(WithMnemonic(UiTr("保存する"), QChar('S')));
  box.button(QMessageBox::Discard)->setText(WithMnemonic(UiTr("保存しない"), QChar('N')));
  box.button(QMessageBox::Cancel)->setText(UiTr("キャンセル"));
  box.setDefaultButton(QMessageBox::Save);
  box.setEscapeButton(QMessageBox::Cancel);
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace

UnsavedPlayGuard::UnsavedPlayGuard(QWidget& window, const velmora::GameSession& session, GameSignals& gameSignals,
                                   SaveSlotCommands& slot)
    : QObject(&window), window_(window), session_(session), slot_(slot) {
  // Every change of the record or the history comes with one of these; the comparison behind them is cheap.
  for (auto changed : {&GameSignals::dateChanged, &GameSignals::fundsChanged, &GameSignals::companiesChanged,
                       &GameSignals::historyChanged})
    connect(&gameSignals, changed, this, &UnsavedPlayGuard::showInCaption);
  // An ended game is over: there is nothing left in it to save.
  connect(&gameSignals, &GameSignals::gameOver, this, [this] {
    unsaved_.Forget();
    showInCaption();
  });
}

void UnsavedPlayGuard::markSaved() {
  unsaved_.Mark(session_);
  showInCaption();
}

bool UnsavedPlayGuard::holdsUnsavedPlay() const { return unsaved_.Holds(session_); }

void UnsavedPlayGuard::showInCaption() { window_.setWindowModified(holdsUnsavedPlay()); }

UnsavedPlayGuard::Answer UnsavedPlayGuard::askBeforeLosing() {
  if (!holdsUnsavedPlay()) return Answer::NothingToLose;
  switch (AskToSave(window_)) {
    case QMessageBox::Save:
      // A game lost while the question waited is over: nothing of it is saved.
      if (!holdsUnsavedPlay()) return Answer::Discarded;
      // The player has just answered: the save asks no second question. A failed save has said why and stops.
      if (!slot_.save(session_, SaveSlotCommands::Question::Answered)) return Answer::Cancelled;
      markSaved();
      return Answer::Saved;
    case QMessageBox::Discard: return Answer::Discarded;
    default: return Answer::Cancelled;
  }
}

}  // namespace velmora::ui
