// The ヘルプ menu: how to play (the help page), the list of keys, and the About box.
#pragma once

#include <QObject>

class QAction;
class QMenu;
class QMenuBar;

namespace velmora::ui {

class HelpMenu : public QObject {
  Q_OBJECT

 public:
  // Adds the menu at the end of the bar.
  explicit HelpMenu(QMenuBar& bar, QObject* parent = nullptr);

  // Writes the captions in the language in use.
  void retranslate();

 signals:
  void howToPlayRequested();
  void keyListRequested();
  void aboutRequested();

 private:
  QMenu* menu_;
  QAction* howToPlayAction_;
  QAction* keyListAction_;
  QAction* aboutAction_;
};

}  // namespace velmora::ui
