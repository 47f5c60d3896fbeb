// A child window of the main window that the game keeps once it has shown it.
#pragma once

#include <QMdiSubWindow>

namespace velmora::ui {

// It offers no close, minimise or maximise box, and refuses every request to close.
class KeptSubWindow : public QMdiSubWindow {
  Q_OBJECT

 public:
  explicit KeptSubWindow(QWidget* parent = nullptr);

 protected:
  void closeEvent(QCloseEvent* event) override;
};

}  // namespace velmora::ui
