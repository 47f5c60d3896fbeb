// A second floor for the game's start-up: the empty window with the least a window with words has, a menu bar,
// a status line and a label, in Japanese as the game starts. Words make Qt read the system's font configuration
// and load a face for Japanese; this program pays that as the game does, and the empty one never does. Built with
// the game's flags, and, asked as the game is, it quits after its first paint.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

#include "app/QuitAfterFirstPaint.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  velmora::app::QuitAfterFirstPaintWhenAsked(application);
  QMainWindow window;
  window.menuBar()->addMenu(QStringLiteral("ファイル(&F)"))->addAction(QStringLiteral("終了(&X)"));
  window.statusBar()->showMessage(QStringLiteral("1年目 4月 1週"));
  window.setCentralWidget(new QLabel(QStringLiteral("ビル")));
  window.show();
  return QApplication::exec();
}
