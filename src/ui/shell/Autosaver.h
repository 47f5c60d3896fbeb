// The game saving itself: after the month ends the player chose, once no dialog is asking the player something,
// and when the desktop session ends; a failure said once in the status bar, never in a box that stops play.
#pragma once

#include <string>

#include <QObject>
#include <QPointer>

#include "storage/FilePath.h"
#include "ui/shell/AutosaveChoice.h"

class QStatusBar;
class QWidget;

namespace velmora {
class GameSession;
struct MonthSettlement;
}  // namespace velmora

namespace velmora::ui {

class Autosaver : public QObject {
  Q_OBJECT

 public:
  Autosaver(const velmora::GameSession& session, QStatusBar& bar, QObject* parent = nullptr);

  // The folder the autosaves go to; the data folder unless a test gives another.
  void setFolder(const velmora::FilePath& folder) { folder_ = folder; }
  const velmora::FilePath& folder() const { return folder_; }

  AutosaveChoice choice() const { return choice_; }
  void setChoice(AutosaveChoice choice) { choice_ = choice; }

  // After a month's settlement: saves when the choice asks for this month, at once, or while a dialog asks the
  // player something, as soon as the last such dialog is gone.
  void monthSettled(const velmora::MonthSettlement& settled);

  // The desktop session is ending: a running game is saved now, whatever the choice, without a question.
  void saveForSessionEnd();

  // Whether an autosave waits for a dialog to close.
  bool waiting() const { return waiting_; }

 signals:
  // An autosave was written (the tests and the status bar hear of it).
  void saved();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Saves now when no dialog is open, else waits for the one in front to close.
  void saveWhenNoDialog();
  // Writes the running game; a game not begun or one that has ended is not saved.
  void write();

  const velmora::GameSession& session_;
  QStatusBar& bar_;
  velmora::FilePath folder_;
  AutosaveChoice choice_ = DefaultAutosaveChoice;
  bool waiting_ = false;
  QPointer<QWidget> watchedDialog_;
  // The last failure told, so that the same one month after month is told once.
  std::string lastFailure_;
};

}  // namespace velmora::ui
