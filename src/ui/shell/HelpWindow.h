// The help page shown in a window of the game's own, for a desktop where no browser opens it.
#pragma once

#include <QTextBrowser>

class QString;
class QUrl;
class QVariant;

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

 protected:
  // The page and every file it names are read through ReadHelpPage: a pipe or a device in a page's place shows
  // nothing rather than holding the game.
  QVariant loadResource(int type, const QUrl& name) override;
};

}  // namespace velmora::ui
