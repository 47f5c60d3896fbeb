// Where a window the player left somewhere may stand on the screens there are now: no larger than its screen, its
// title bar where the pointer can take hold of it.
#include "ui/common/WindowOnScreens.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace velmora::ui {

namespace {

// A rectangle in 64 bits, its right and bottom edges excluded: a remembered place near the ends of int overflows
// QRect's own arithmetic.
struct Span {
  std::int64_t Left = 0;
  std::int64_t Top = 0;
  std::int64_t Width = 0;
  std::int64_t Height = 0;
  std::int64_t Right() const { return Left + Width; }
  std::int64_t Bottom() const { return Top + Height; }
};

Span SpanOf(const QRect& rect) {
  int x1 = 0;
  int y1 = 0;
  int x2 = 0;
  int y2 = 0;
  rect.getCoords(&x1, &y1, &x2, &y2);
  return {x1, y1, std::int64_t{x2} - x1 + 1, std::int64_t{y2} - y1 + 1};
}

std::int64_t Overlap(std::int64_t start, std::int64_t end, std::int64_t otherStart, std::int64_t otherEnd) {
  return std::max<std::int64_t>(0, std::min(end, otherEnd) - std::max(start, otherStart));
}

// The screen holding most of frame, the first when none holds any of it.
const Span& HoldingScreen(const Span& frame, const std::vector<Span>& screens) {
  const Span* best = &screens.front();
  std::int64_t most = 0;
  for (const Span& screen : screens) {
    const std::int64_t held = Overlap(frame.Left, frame.Right(), screen.Left, screen.Right()) *
                              Overlap(frame.Top, frame.Bottom(), screen.Top, screen.Bottom());
    if (held > most) {
      most = held;
      best = &screen;
    }
  }
  return *best;
}

bool TitleBarReachable(const Span& frame, const std::vector<Span>& screens, std::int64_t titleHeight) {
  const std::int64_t grip = std::min<std::int64_t>(TitleBarGrip, frame.Width);
  return std::any_of(screens.begin(), screens.end(), [&](const Span& screen) {
    return frame.Top >= screen.Top && frame.Top + titleHeight <= screen.Bottom() &&
           Overlap(frame.Left, frame.Right(), screen.Left, screen.Right()) >= grip;
  });
}

}  // namespace

QRect KeptOnScreens(QPoint topLeft, QSize frameSize, const QList<QRect>& screens, int titleHeight) {
  std::vector<Span> areas;
  for (const QRect& screen : screens)
    if (!screen.isEmpty()) areas.push_back(SpanOf(screen));
  if (areas.empty()) return {QPoint(0, 0), frameSize.expandedTo(QSize(1, 1))};
  Span frame{topLeft.x(), topLeft.y(), std::max(1, frameSize.width()), std::max(1, frameSize.height())};
  const Span& screen = HoldingScreen(frame, areas);
  frame.Width = std::min(frame.Width, screen.Width);
  frame.Height = std::min(frame.Height, screen.Height);
  const std::int64_t title = std::clamp<std::int64_t>(titleHeight, 1, frame.Height);
  if (!TitleBarReachable(frame, areas, title)) {
    frame.Left = std::clamp(frame.Left, screen.Left, screen.Right() - frame.Width);
    frame.Top = std::clamp(frame.Top, screen.Top, screen.Bottom() - frame.Height);
  }
  // Within a screen, or a title bar's grip from one: every number fits an int again.
  return {static_cast<int>(frame.Left), static_cast<int>(frame.Top), static_cast<int>(frame.Width),
          static_cast<int>(frame.Height)};
}

bool WindowSystemPlacesWindows() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

void KeepOnScreens(QWidget& window, QSize decoration, const QScreen* fallback) {
  if (window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return;
  QList<QRect> screens;
  if (fallback != nullptr) screens.append(fallback->availableGeometry());
  for (const QScreen* screen : QGuiApplication::screens())
    if (screen != fallback) screens.append(screen->availableGeometry());
  // The title bar is the frame's top less one border; the borders are as thick as the side ones.
  const int titleHeight = decoration.height() - decoration.width() / 2;
  // The framed size in 64 bits, held to int: QWidget::size() of a remembered geometry near the ends of int overflows.
  Span inside = SpanOf(window.geometry());
  // Edges that wrapped past the end of the numbers give no size at all: the window takes the size it asks for.
  if (inside.Width <= 0 || inside.Height <= 0) {
    const QSize wanted = window.sizeHint().expandedTo(window.minimumSize()).expandedTo(QSize(1, 1));
    inside.Width = wanted.width();
    inside.Height = wanted.height();
  }
  const auto toInt = [](std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, 1, std::numeric_limits<int>::max()));
  };
  const QSize framed(toInt(inside.Width + decoration.width()), toInt(inside.Height + decoration.height()));
  const QRect frame = KeptOnScreens(window.pos(), framed, screens, titleHeight);
  // A window left where it was is not touched: before it is shown, its frame is only a guess.
  if (frame.size() != framed) window.resize(frame.size() - decoration);
  if (frame.topLeft() != window.pos()) window.move(frame.topLeft());
}

}  // namespace velmora::ui
