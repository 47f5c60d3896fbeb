// The event window: one short message about what happened in the game and its game date, gone by itself after ten
// seconds.
#pragma once

#include <chrono>
#include <vector>

#include <QPointer>
#include <QWidget>

#include "ui/common/KeyUse.h"

class QFrame;
class QKeyEvent;
class QLabel;
class QString;

namespace velmora::ui {

class EventWindow : public QWidget {
  Q_OBJECT

 public:
  static constexpr std::chrono::milliseconds Lifetime{10000};

  // A warning (the funds or the outlook below zero) is written in red, any other message in the page's dark text.
  enum class Tone { Plain, Warning };

  // The lifetime counts from creation; a test may shorten it.
  explicit EventWindow(QWidget* parent = nullptr, std::chrono::milliseconds lifetime = Lifetime);

  // The keys that dismiss the message, for the list of keys.
  static std::vector<KeyUse> KeyUses();

  // Replaces the message shown, in its tone, and the game date above it ("3年目 11月 2週"); the ten seconds are not
  // started again.
  void setMessage(const QString& text, const QString& date, Tone tone = Tone::Plain);
  // Another language: the window's title and names in it, and the date given written in it. The message stays.
  void retranslate(const QString& date);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Escape, Enter and Space dismiss the message, as a click does.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QFrame* frame_;
  QLabel* messageLabel_;
  QLabel* dateLabel_;
};

// Moves a window that is not shown yet over owner: centred below the owner's menu bar, inside its frame.
void PlaceOver(QWidget& window, const QWidget& owner);

// Shows text in its tone and its game date in the event window, creating the window when none is open (owned by owner
// and placed over it); the window stays not modal. eventWindow is the program's one reference to it, cleared by Qt
// when it closes.
void ShowEventMessage(QPointer<EventWindow>& eventWindow, const QString& text, const QString& date, QWidget* owner,
                      EventWindow::Tone tone = EventWindow::Tone::Plain);

}  // namespace velmora::ui
