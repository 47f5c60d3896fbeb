// Plays a new game through the real windows, as a player would click it, and saves a picture of the screen
// after each step: velmora-screenshots <output folder>. Run under an X server (tools/screenshots.sh uses Xvfb).
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <functional>

#include "building/ChoiceFrm.h"
#include "building/FloorRenderer.h"
#include "building/MainForms.h"
#include "building/TileSheet.h"
#include "companies/BusinessFrm.h"
#include "shell/FontSetup.h"
#include "shell/GameApplication.h"
#include "shell/GameWindows.h"
#include "shell/NewGameFrm.h"
#include "shell/VelmoraGame.h"
#include "simulation/ClockTick.h"

namespace {

QString outputFolder;
int shotNumber = 0;
bool everyShotSaved = true;

// Lets the windows paint, then saves the whole screen as NN-name.png.
void Shot(const char* name) {
  QTest::qWait(300);
  const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
  const QString path = QDir(outputFolder).filePath(QStringLiteral("%1-%2.png").arg(++shotNumber, 2, 10, QChar('0')).arg(QString::fromLatin1(name)));
  if (!screen.save(path)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    everyShotSaved = false;
  }
}

// Runs act once a visible modal window of type T is up; gives up after about ten seconds.
template <typename T>
void WhenModalOf(std::function<void(T&)> act, int attempts = 1000) {
  QTimer::singleShot(10, [act = std::move(act), attempts]() mutable {
    auto* modal = qobject_cast<T*>(QApplication::activeModalWidget());
    if (modal != nullptr && modal->isVisible()) {
      act(*modal);
    } else if (attempts > 0) {
      WhenModalOf<T>(std::move(act), attempts - 1);
    } else {
      std::fprintf(stderr, "the expected window did not open\n");
      QApplication::exit(1);
    }
  });
}

QPushButton* Button(QWidget& window, const char* name) {
  return window.findChild<QPushButton*>(QString::fromLatin1(name));
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: velmora-screenshots <output folder>\n");
    return 2;
  }
  outputFolder = QString::fromLocal8Bit(argv[1]);
  if (!QDir().mkpath(outputFolder)) return 1;
  QApplication::setApplicationName(QStringLiteral("Velmora"));
  QApplication::setWindowIcon(QIcon(QPixmap::fromImage(velmora::ApplicationIcon())));
  InstallGameFonts();

  GameApplication game(2024);
  VelmoraGame window(game.Session, game.Signals);
  // Playing must not touch a real save file.
  window.SetSaveFilePath(QDir(outputFolder).filePath(QStringLiteral("Save.Oxil")));
  window.move(0, 0);
  window.resize(900, 620);
  window.show();

  QTimer::singleShot(500, [&] {
    Shot("main-window");
    WhenModalOf<NewGameFrm>([&](NewGameFrm& dialog) {
      dialog.BuildingNameBox()->setText(QStringLiteral("ベルモラビル"));
      dialog.CompanyNameBox()->setText(QStringLiteral("第一商事"));
      Shot("new-game-dialog");
      WhenModalOf<ChoiceFrm>([&](ChoiceFrm& placement) {
        Shot("placement-opened");
        QTest::mouseClick(placement.Floor()->BuilKaiType(7), Qt::LeftButton);
        Shot("placement-one-room");
        QTest::mouseClick(Button(placement, "Command6"), Qt::LeftButton);
        QTest::mouseClick(placement.Floor()->BuilKaiType(7), Qt::LeftButton);
        Shot("placement-two-rooms");
        WhenModalOf<BusinessFrm>([&](BusinessFrm& confirmation) {
          Shot("confirmation");
          QTest::mouseClick(confirmation.OpenButton(), Qt::LeftButton);
        });
        QTest::mouseClick(placement.Complete(), Qt::LeftButton);
      });
      QTest::mouseClick(dialog.StartButton(), Qt::LeftButton);
    });
    window.FNewAction()->trigger();

    Shot("game-running");
    MainForms* building = window.Windows().buildingWindow();
    QTest::mouseClick(building->Floor()->BuilKaiType(14), Qt::LeftButton);
    Shot("room-tenant");
    // One real week on the clock, then the rest of the month at once.
    QTest::qWait(3300);
    Shot("one-week-later");
    for (int week = 0; week < 3; ++week) velmora::ClockTick(game.Session);
    Shot("month-report");
    QTest::mouseClick(building->findChild<QPushButton*>(QStringLiteral("Command6")), Qt::LeftButton);
    QTest::mouseClick(building->findChild<QPushButton*>(QStringLiteral("Command6")), Qt::LeftButton);
    QTest::mouseClick(building->findChild<QPushButton*>(QStringLiteral("Command6")), Qt::LeftButton);
    Shot("rooftop");
    window.Clock().stop();
    QApplication::exit(everyShotSaved ? 0 : 1);
  });
  return QApplication::exec();
}
