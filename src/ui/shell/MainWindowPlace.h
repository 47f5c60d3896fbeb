// The main window's size, place and maximised state, kept from one run to the next beside the log's and the chart's.
#pragma once

class QWidget;

namespace velmora::ui {

// The name the main window's place is kept under in the settings file's window places.
inline constexpr char MainWindowPlaceName[] = "MainWindow";

// Gives the main window, not shown yet, the size, place and maximised state it was left with, the place kept on
// the screens there are now (a place on a monitor that is gone comes back into view). False when none was kept
// or what was kept does not read, and the window is left as it is.
bool RestoreMainWindowPlace(QWidget& window);

// Keeps where the main window stands now for the next run.
void RememberMainWindowPlace(const QWidget& window);

}  // namespace velmora::ui
