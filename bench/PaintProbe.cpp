// Times from the delivery of a key or mouse press to the end of the last paint that follows it.
#include "PaintProbe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThread>

namespace velmora::bench {

namespace {

// After the last paint, the loop keeps running this long for a paint that a timer sends later (the chart lays
// itself out in steps); a paint after that is no longer the press's answer.
constexpr qint64 QuietAfterPaintMs = 30;
// An input that painted nothing by then painted nothing at all.
constexpr qint64 GiveUpMs = 5000;

}  // namespace

PaintProbe::PaintProbe() { QCoreApplication::instance()->installEventFilter(this); }

PaintProbe::~PaintProbe() { QCoreApplication::instance()->removeEventFilter(this); }

double PaintProbe::timeInput(const std::function<void()>& input) {
  waitingForPress_ = true;
  timing_ = false;
  paints_ = 0;
  lastPaintEnd_ = -1;
  input();
  waitingForPress_ = false;
  if (!timing_) return -1;
  return runUntilPainted();
}

double PaintProbe::timeChange(const std::function<void()>& change) {
  waitingForPress_ = false;
  paints_ = 0;
  lastPaintEnd_ = -1;
  timing_ = true;
  clock_.start();
  change();
  return runUntilPainted();
}

double PaintProbe::runUntilPainted() {
  QElapsedTimer waited;
  waited.start();
  for (;;) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    const qint64 now = clock_.nsecsElapsed();
    if (paints_ > 0 && now - lastPaintEnd_ > QuietAfterPaintMs * 1'000'000) break;
    if (waited.elapsed() > GiveUpMs) break;
    QThread::usleep(200);
  }
  timing_ = false;
  return paints_ > 0 ? static_cast<double>(lastPaintEnd_) / 1e6 : -1;
}

bool PaintProbe::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
      if (waitingForPress_) {
        waitingForPress_ = false;
        timing_ = true;
        clock_.start();
      }
      break;
    case QEvent::Paint:
      if (timing_ && !forwarding_ && watched->isWidgetType()) {
        // The widget's own filters and paintEvent run now, inside this call; returning true keeps them from
        // running a second time.
        forwarding_ = true;
        QCoreApplication::sendEvent(watched, event);
        forwarding_ = false;
        ++paints_;
        lastPaintEnd_ = clock_.nsecsElapsed();
        return true;
      }
      break;
    default: break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace velmora::bench
