// The floor of the game's start-up: a Qt Widgets program that shows an empty main window and, asked as the game
// is, quits after its first paint. Built with the game's flags.
#include <QApplication>
#include <QMainWindow>

#include "app/QuitAfterFirstPaint.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  velmora::app::QuitAfterFirstPaintWhenAsked(application);
  QMainWindow window;
  window.show();
  return QApplication::exec();
}
