// The help page shown in a window of the game's own, for a desktop where no browser opens it.
#pragma once

#include <QTextBrowser>

class QString;

namespace velmora::ui {

// A separate window owned by the main window; it deletes itself when closed. Links inside the page follow in
// place, so the page's table of contents works.
class HelpWindow : public QTextBrowser {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* owner);
  HelpWindow(const QString& page, QWidget* owner);

  // Shows a page (the help page of another language after a switch) under its own title; the page on show
  // already stays where the reader left it.
  void showPage(const QString& page);
};

}  // namespace velmora::ui
