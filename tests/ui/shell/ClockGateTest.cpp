// Guards the clock gate: the weeks stop while another window of the game has the player's attention and go on
// in the main window and the event window, while message boxes and other programs change nothing.
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTest>

#include "NamedChild.h"
#include "WindowFixture.h"
#include "core/simulation/ClockGateRule.h"
#include "ui/shell/ClockGate.h"
#include "ui/shell/GameWindows.h"
#include "ui/simulation/EventWindow.h"

using namespace velmora::ui;
using velmora::testing::NamedChild;
using velmora::testing::WindowFixture;

using Kind = velmora::ActiveWindowKind;

class ClockGateTest : public QObject {
  Q_OBJECT

 private slots:
  void classifiesTheProgramsWindows();
  void windowActivationsDriveTheClock();
  void nothingChangesBeforeAGame();
};

void ClockGateTest::classifiesTheProgramsWindows() {
  QWidget main;
  QDialog dialog(&main);
  QMessageBox box(&main);
  EventWindow events(&main);
  QWidget popup(&main, Qt::Popup);

  QCOMPARE(ClockGate::classify(nullptr, &main), Kind::OtherApplication);
  QCOMPARE(ClockGate::classify(&main, &main), Kind::MainWindow);
  QCOMPARE(ClockGate::classify(&dialog, &main), Kind::OtherWindow);
  QCOMPARE(ClockGate::classify(&box, &main), Kind::Transient);
  QCOMPARE(ClockGate::classify(&events, &main), Kind::EventWindow);
  QCOMPARE(ClockGate::classify(&popup, &main), Kind::Transient);
}

// The window system activates windows by itself when they are shown; each step waits for that and then
// activates the window it means, as a player's click would.
static void Activate(QWidget& window) {
  QApplication::setActiveWindow(&window);
  QVERIFY(QTest::qWaitForWindowActive(&window));
}

void ClockGateTest::windowActivationsDriveTheClock() {
  WindowFixture f;
  MainWindow& main = f.window;
  QTimer& clock = f.Clock();
  main.show();
  Activate(main);
  f.StartGame();
  QVERIFY(clock.isActive());

  QDialog dialog(&main);
  dialog.show();
  Activate(dialog);
  QVERIFY(!clock.isActive());

  Activate(main);
  QVERIFY(clock.isActive());

  // Away to another program and back: the weeks go on, and nothing is switched when the player returns.
  QApplication::setActiveWindow(nullptr);
  QVERIFY(clock.isActive());
  clock.stop();
  Activate(main);
  QVERIFY(!clock.isActive());
  clock.start();

  // A message box neither stops the clock nor, when it goes, starts it.
  QMessageBox box(QMessageBox::NoIcon, QString(), QStringLiteral("お知らせ"), QMessageBox::Ok, &main);
  box.show();
  Activate(box);
  QVERIFY(clock.isActive());
  box.hide();
  Activate(dialog);
  QVERIFY(!clock.isActive());
  box.show();
  Activate(box);
  Activate(dialog);
  QVERIFY(!clock.isActive());

  // The event window keeps the weeks going while it is read.
  f.Windows().showEventMessage(QStringLiteral("地震です！"));
  auto* events = NamedChild<EventWindow>(main, "EventWindow");
  Activate(*events);
  QVERIFY(clock.isActive());
  dialog.hide();
  box.hide();
  events->close();
}

void ClockGateTest::nothingChangesBeforeAGame() {
  WindowFixture f;
  MainWindow& main = f.window;
  QDialog dialog(&main);
  main.show();
  Activate(main);
  dialog.show();
  Activate(dialog);
  Activate(main);
  QVERIFY(!f.Clock().isActive());
}

QTEST_MAIN(ClockGateTest)
#include "ClockGateTest.moc"
