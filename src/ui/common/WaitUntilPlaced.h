// Waiting for the window system to show a window before anything opens over it.
#pragma once

class QWidget;

namespace velmora::ui {

// A window manager places a window after it is shown: a notice raised at once would be centred on where the window
// stood before. This waits until the window system shows the window, for a second at most.
void WaitUntilPlaced(const QWidget& window);

}  // namespace velmora::ui
