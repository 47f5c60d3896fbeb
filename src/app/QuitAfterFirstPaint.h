// For the start-up bench only: with VELMORA_QUIT_AFTER_FIRST_PAINT in the environment, the program writes its
// peak memory and ends as soon as its first window has painted. The player never sets it.
#pragma once

#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QByteArray>
#include <QEvent>
#include <QFile>
#include <QObject>
#include <QTimer>

namespace velmora::app {

inline constexpr char QuitAfterFirstPaintVariable[] = "VELMORA_QUIT_AFTER_FIRST_PAINT";

// Header-only so that the bench's empty program, built the same way, quits by the same rule.
class QuitAfterFirstPaint : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !quitting_) {
      quitting_ = true;
      // The rest of the window paints in this same pass; the memory is read once it is done, and the program
      // ends there and then: the start-up may still be inside a wait of its own (the save slot's claim) that
      // a quit would not leave, and what the program does on its way out is no part of its start.
      QTimer::singleShot(0, this, [] {
        WritePeakMemory();
        std::_Exit(0);
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  // The kernel's line for the largest resident size so far ("VmHWM:    51234 kB"), on standard output.
  static void WritePeakMemory() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return;
    for (const QByteArray& line : status.readAll().split('\n'))
      if (line.startsWith("VmHWM:")) std::printf("%s\n", line.constData());
    std::fflush(stdout);
  }

  bool quitting_ = false;
};

inline void QuitAfterFirstPaintWhenAsked(QApplication& application) {
  if (qEnvironmentVariableIsSet(QuitAfterFirstPaintVariable))
    application.installEventFilter(new QuitAfterFirstPaint(&application));
}

}  // namespace velmora::app
