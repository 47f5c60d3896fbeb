// The game saving itself: after the month ends the player chose, once no dialog is asking the player something,
// and when the desktop session ends; a failure said once in the status bar, never in a box that stops play.
#include "ui/shell/Autosaver.h"

#include <algorithm>

#include <QApplication>
#include <QEvent>
#include <QStatusBar>
#include <QTimer>
#include <QWidget>

#include "core/save/SaveRefusal.h"
#include "core/simulation/ClockTick.h"
#include "core/simulation/MonthlySettlement.h"
#include "core/state/GameSession.h"
#include "storage/Autosaves.h"
#include "ui/common/UiText.h"
#include "ui/shell/StatusLine.h"

namespace velmora::ui {

Autosaver::Autosaver(const velmora::GameSession& session, QStatusBar& bar, QObject* parent)
    : QObject(parent), session_(session), bar_(bar), folder_(velmora::AutosaveFolder()) {
  setObjectName(QStringLiteral("Autosaver"));
}

void Autosaver::monthSettled(const velmora::MonthSettlement& settled) {
  if (settled.Lost || !AutosaveDue(choice_, settled.Month)) return;
  waiting_ = true;
  saveWhenNoDialog();
}

void Autosaver::saveForSessionEnd() {
  // The session does not wait for a dialog to close: the game as it stands is saved at once.
  waiting_ = false;
  write();
}

void Autosaver::saveWhenNoDialog() {
  if (!waiting_) return;
  QWidget* dialog = QApplication::activeModalWidget();
  if (dialog == nullptr) {
    waiting_ = false;
    write();
    return;
  }
  if (dialog == watchedDialog_) return;
  if (watchedDialog_ != nullptr) watchedDialog_->removeEventFilter(this);
  watchedDialog_ = dialog;
  dialog->installEventFilter(this);
  // A dialog deleted while still shown is gone too.
  connect(dialog, &QObject::destroyed, this, [this] { QTimer::singleShot(0, this, &Autosaver::saveWhenNoDialog); });
}

bool Autosaver::eventFilter(QObject* watched, QEvent* event) {
  if (watched == watchedDialog_ && event->type() == QEvent::Hide) {
    watchedDialog_->removeEventFilter(this);
    watchedDialog_ = nullptr;
    // Asked again once the closing dialog has gone from the application's stack of modal windows: another one
    // may be under it.
    QTimer::singleShot(0, this, &Autosaver::saveWhenNoDialog);
  }
  return QObject::eventFilter(watched, event);
}

void Autosaver::write() {
  if (velmora::SaveRefusal(session_) || velmora::GameHasEnded(session_.State)) return;
  if (auto failure = velmora::WriteAutosave(folder_, session_.State, session_.History)) {
    if (*failure == lastFailure_) return;
    lastFailure_ = *failure;
    std::replace(failure->begin(), failure->end(), '\n', ' ');
    bar_.showMessage(UiTr("自動保存できませんでした：{failure}", {{"failure", *failure}}));
    return;
  }
  lastFailure_.clear();
  bar_.showMessage(UiTr("自動保存しました"), StatusLine::SavedMessageTime);
  emit saved();
}

}  // namespace velmora::ui
