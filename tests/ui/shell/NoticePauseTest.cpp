// Guards the pause on important notices: a disaster or a warning pauses the game as ゲーム → 一時停止 does, before
// the clock runs another week, unless the player turned it off; the choice outlasts the run; and a paused game
// plays on to the same record as one that was never paused.
#include <chrono>
#include <tuple>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDirIterator>
#include <QLabel>
#include <QTest>

#include "MenuText.h"
#include "NamedChild.h"
#include "WindowFixture.h"
#include "core/state/Balance.h"
#include "core/state/GameHistory.h"
#include "ui/common/GameSignals.h"
#include "ui/shell/GameApplication.h"
#include "ui/shell/MainWindow.h"
#include "ui/simulation/EventWindow.h"

using namespace velmora::ui;
using velmora::EventCode;
using velmora::GameDate;
using velmora::testing::NamedChild;
using velmora::testing::WindowFixture;
using velmora::testing::WithoutMnemonic;

namespace {

const QString PausedTitle = QStringLiteral("Velmora！ — 一時停止中[*]");
const QString RunningTitle = QStringLiteral("Velmora！[*]");

QString PaceText(const WindowFixture& f) { return NamedChild<QLabel>(f.window, "PaceLabel")->text(); }

QAction& PauseOnNotice(const WindowFixture& f) { return f.Action(QStringLiteral("PauseOnNoticeAction")); }

// Year 1, April: a quiet second week, a bank failure in the third and a quiet fourth, whatever the seed drew.
const GameDate DisasterWeek{1, 4, 3};
void ScheduleBankFailure(WindowFixture& f) {
  auto& calendar = f.game.State.EventCalendar;
  calendar.At(1, 4, 2) = EventCode::None;
  calendar.At(1, 4, 3) = EventCode::BankFailure;
  calendar.At(1, 4, 4) = EventCode::None;
}

// The clock at the fastest speed, and faster still so that a week more would show at once.
void RunFast(WindowFixture& f) {
  f.Action(QStringLiteral("SpeedAction3")).trigger();
  f.Clock().setInterval(1);
}

bool Before(const GameDate& a, const GameDate& b) {
  return std::tie(a.Year, a.Month, a.Week) < std::tie(b.Year, b.Month, b.Week);
}

}  // namespace

class NoticePauseTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
  void aNoticePausesOnlyWhenTheOptionIsOn();
  void theOptionOutlastsTheRun();
  void aDisasterInTheTickPausesBeforeTheNextWeek();
  void pausingChangesNoOutcome();
};

void NoticePauseTest::aNoticePausesOnlyWhenTheOptionIsOn() {
  const struct {
    bool optionOn;
    bool pauses;
  } cases[] = {{true, true}, {false, false}};
  for (const auto& c : cases) {
    WindowFixture f;
    f.window.show();
    f.StartGame();
    PauseOnNotice(f).setChecked(c.optionOn);
    QVERIFY(f.Clock().isActive());

    f.game.Signals.AttentionNeeded();
    QCOMPARE(f.Gate().paused(), c.pauses);
    QCOMPARE(f.Clock().isActive(), !c.pauses);
    QCOMPARE(f.Action(QStringLiteral("PauseAction")).isChecked(), c.pauses);
    QCOMPARE(f.window.windowTitle(), c.pauses ? PausedTitle : RunningTitle);
    QCOMPARE(PaceText(f), c.pauses ? QStringLiteral("一時停止中　速度：標準") : QStringLiteral("速度：標準"));
    if (!c.pauses) continue;

    // The player resumes the way a pause of their own is resumed.
    f.Action(QStringLiteral("PauseAction")).trigger();
    QVERIFY(!f.Gate().paused());
    QVERIFY(f.Clock().isActive());
    QCOMPARE(f.window.windowTitle(), RunningTitle);
  }
}

void NoticePauseTest::theOptionOutlastsTheRun() {
  WindowFixture f;
  QAction& option = PauseOnNotice(f);
  QVERIFY(option.isCheckable());
  QCOMPARE(WithoutMnemonic(option.text()), QStringLiteral("重要なお知らせで一時停止"));
  QVERIFY(option.isChecked());  // on for a player who never chose

  // Each later run of the program (a main window of its own) starts with the player's last choice.
  for (const bool on : {false, true, false}) {
    option.setChecked(on);
    GameApplication nextRun(2);
    MainWindow nextWindow(nextRun.Session, nextRun.Signals);
    QCOMPARE(NamedChild<QAction>(nextWindow, "PauseOnNoticeAction")->isChecked(), on);
  }
  // Kept on disk, in the settings folder the fixture gave the program.
  QDirIterator files(f.folder.filePath(QStringLiteral("settings")), {QStringLiteral("*.conf")}, QDir::Files,
                     QDirIterator::Subdirectories);
  QVERIFY(files.hasNext());
}

void NoticePauseTest::aDisasterInTheTickPausesBeforeTheNextWeek() {
  WindowFixture f;
  f.window.show();
  f.StartGame();
  ScheduleBankFailure(f);
  // Should the pause fail, the clock stops a week later, so that the test fails rather than plays on.
  const QMetaObject::Connection runaway = QObject::connect(&f.game.Signals, &GameSignals::dateChanged, &f.window, [&f] {
    if (Before(DisasterWeek, f.game.State.Building.Today)) f.Clock().stop();
  });
  RunFast(f);

  QTRY_VERIFY(f.Gate().paused());
  QVERIFY(!f.Clock().isActive());
  QTest::qWait(50);
  QObject::disconnect(runaway);
  QVERIFY(f.game.State.Building.Today == DisasterWeek);
  QCOMPARE(f.game.State.Building.Funds, velmora::GameRules().FundsAfterBankFailure);
  QCOMPARE(f.window.windowTitle(), PausedTitle);
  QCOMPARE(PaceText(f), QStringLiteral("一時停止中　速度：とても速い"));
  QVERIFY(f.Action(QStringLiteral("PauseAction")).isChecked());

  // The event window tells what happened, dated the week it happened.
  const auto* events = NamedChild<EventWindow>(f.window, "EventWindow");
  QVERIFY(NamedChild<QLabel>(*events, "MessageLabel")->text().startsWith(QStringLiteral("銀行の倒産です。")));
  QCOMPARE(NamedChild<QLabel>(*events, "DateLabel")->text(), QStringLiteral("1年目 4月 3週"));

  // Ctrl+P resumes, and the weeks go on.
  f.Action(QStringLiteral("PauseAction")).trigger();
  QTRY_VERIFY(Before(DisasterWeek, f.game.State.Building.Today));

  // Turned off, the same disaster leaves the clock running.
  WindowFixture unpaused;
  unpaused.window.show();
  unpaused.StartGame();
  PauseOnNotice(unpaused).setChecked(false);
  ScheduleBankFailure(unpaused);
  RunFast(unpaused);
  QTRY_VERIFY(Before(DisasterWeek, unpaused.game.State.Building.Today));
  QVERIFY(!unpaused.Gate().paused());
  QCOMPARE(unpaused.window.windowTitle(), RunningTitle);
}

void NoticePauseTest::pausingChangesNoOutcome() {
  // The same seed and disasters played through the clock for most of a year (short of the fiscal-year end, which
  // may end the game), once resumed after every notice and once never paused, give the same record and history.
  const GameDate end{2, 3, 1};
  WindowFixture paused(7);
  WindowFixture unpaused(7);
  PauseOnNotice(unpaused).setChecked(false);
  int notices = 0;
  for (WindowFixture* f : {&paused, &unpaused}) {
    f->window.show();
    f->StartGame();
    // A fire draws from the random source: a pause that drew, or skipped a draw, would show in what follows.
    f->game.State.EventCalendar.At(1, 6, 2) = EventCode::Fire;
    f->game.State.EventCalendar.At(1, 9, 3) = EventCode::TradingLoss;
    f->game.State.EventCalendar.At(1, 12, 1) = EventCode::Fire;
    // Both stop at the same week: told of the date during the tick, the pause comes before another week.
    QObject::connect(&f->game.Signals, &GameSignals::dateChanged, &f->window, [f, end] {
      if (f->game.State.Building.Today == end) f->window.setPaused(true);
    });
    RunFast(*f);
    QDeadlineTimer deadline(std::chrono::seconds(30));
    while (!(f->game.State.Building.Today == end) && !deadline.hasExpired()) {
      if (f->Gate().paused()) {
        ++notices;
        f->window.setPaused(false);
      }
      QTest::qWait(1);
    }
    QVERIFY(f->game.State.Building.Today == end);
  }
  QVERIFY(notices >= 3);
  QVERIFY(paused.game.State == unpaused.game.State);
  QVERIFY(paused.game.Session.History.Entries == unpaused.game.Session.History.Entries);
}

QTEST_MAIN(NoticePauseTest)
#include "NoticePauseTest.moc"
