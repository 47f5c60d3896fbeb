// Times from the delivery of a key or mouse press to the end of the last paint that follows it.
#pragma once

#include <functional>

#include <QElapsedTimer>
#include <QObject>

class QEvent;

namespace velmora::bench {

// An application-wide event filter. The clock starts when a key press, the shortcut check that precedes it, or
// a mouse press reaches its widget; every paint event is then let through from inside the filter, so that the
// time taken when it returns is the end of that widget's paintEvent. Paints that a press leads to through a
// timer or a posted event count as well: the event loop runs until no paint has come for a while.
class PaintProbe : public QObject {
 public:
  PaintProbe();
  ~PaintProbe() override;
  PaintProbe(const PaintProbe&) = delete;
  PaintProbe& operator=(const PaintProbe&) = delete;

  // Milliseconds from the first press that input delivers to the end of the last paint after it; a negative
  // value when the input was not delivered or nothing was painted.
  double timeInput(const std::function<void()>& input);
  // The same from the moment change is called, for what no press starts (a widget's update(), a menu's action).
  double timeChange(const std::function<void()>& change);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  double runUntilPainted();

  QElapsedTimer clock_;
  bool waitingForPress_ = false;
  bool timing_ = false;
  bool forwarding_ = false;
  int paints_ = 0;
  qint64 lastPaintEnd_ = -1;  // nanoseconds on clock_
};

}  // namespace velmora::bench
