// Where a window the player left somewhere may stand on the screens there are now: no larger than its screen, its
// title bar where the pointer can take hold of it.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

class QScreen;
class QWidget;

namespace velmora::ui {

// The least width of a title bar that must lie on a screen for the player to drag the window back by it.
inline constexpr int TitleBarGrip = 40;

// The frame for a window remembered with its frame's top-left at topLeft and of frameSize (any numbers, as a
// settings file may hold), on screens whose available areas are `screens`, the first the one to fall back on. It
// goes on the screen that holds most of it (the first when none holds any), no larger than that screen; it stays
// where it is while a piece of its title bar (its top titleHeight rows) TitleBarGrip wide lies on a screen, and
// is otherwise moved onto that screen whole.
QRect KeptOnScreens(QPoint topLeft, QSize frameSize, const QList<QRect>& screens, int titleHeight);

// Whether the window system alone places top-level windows, as a Wayland compositor does: a top-level window's
// move() is ignored and its place on the screen is never told, so a window must be given a size that fits the
// screen before it is shown, and never grow past the screen's edge afterwards.
bool WindowSystemPlacesWindows();

// Moves and shrinks a top-level window, not shown yet, whose frame adds decoration to its size, by KeptOnScreens
// on the screens there are, fallback's first. A maximised or full-screen window is left as the system places it.
void KeepOnScreens(QWidget& window, QSize decoration, const QScreen* fallback);

}  // namespace velmora::ui
