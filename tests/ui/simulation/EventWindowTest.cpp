// Guards the event window: one window at a time, the game date above the message, a later message replacing the
// text and the date without restarting the ten seconds, and the ways it goes away (its timer, a click on the
// message, a drop onto the frame).
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFrame>
#include <QLabel>
#include <QMimeData>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "NamedChild.h"
#include "WarningColour.h"
#include "WindowFixture.h"
#include "core/state/GameHistory.h"
#include "ui/simulation/EventWindow.h"

using namespace velmora::ui;
using velmora::testing::NamedChild;

namespace {

QLabel* MessageLabel(const EventWindow& box) { return NamedChild<QLabel>(box, "MessageLabel"); }

QFrame* MessageFrame(const EventWindow& box) { return NamedChild<QFrame>(box, "MessageFrame"); }

QString Message(const EventWindow& box) { return MessageLabel(box)->text(); }

QLabel* DateLabel(const EventWindow& box) { return NamedChild<QLabel>(box, "DateLabel"); }

// The ten seconds the window lives, counted from its creation.
const QTimer& Lifetime(const EventWindow& box) { return *NamedChild<QTimer>(box, "LifetimeTimer"); }

}  // namespace

class EventWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void looksAsDesigned();
  void laterMessageReplacesTextButKeepsTheTenSeconds();
  void closesWhenItsTimeIsUp();
  void clickOnTheMessageCloses();
  void dropOntoTheFrameCloses();
  void nextMessageAfterClosingOpensAFreshWindow();
  void messageRightAfterClosingIsNotLostWithTheClosingWindow();
  void warningsAreRedOtherMessagesDark_data();
  void warningsAreRedOtherMessagesDark();
};

void EventWindowTest::looksAsDesigned() {
  EventWindow box;
  QCOMPARE(box.windowTitle(), QStringLiteral("情報"));
  QCOMPARE(box.size(), QSize(231, 136));
  QVERIFY(MessageFrame(box)->geometry().contains(MessageLabel(box)->geometry().translated(MessageFrame(box)->pos())));
  QVERIFY(MessageLabel(box)->alignment() & Qt::AlignRight);
  QVERIFY(MessageLabel(box)->wordWrap());
  QCOMPARE(MessageLabel(box)->font().pointSizeF(), 12.0);
  QVERIFY(MessageLabel(box)->font().bold());
  QCOMPARE(box.palette().color(QPalette::Window), QColor(Qt::white));
  QVERIFY(!box.isModal());
  QCOMPARE(Lifetime(box).interval(), 10000);
  QVERIFY(Lifetime(box).isActive());

  // The date stands in the frame above the message, smaller, and leaves the message its place.
  QCOMPARE(DateLabel(box)->parentWidget(), MessageFrame(box));
  QVERIFY(MessageFrame(box)->contentsRect().contains(DateLabel(box)->geometry()));
  QVERIFY(DateLabel(box)->geometry().bottom() < MessageLabel(box)->geometry().top());
  QVERIFY(DateLabel(box)->font().pointSizeF() < MessageLabel(box)->font().pointSizeF());
  QVERIFY(DateLabel(box)->text().isEmpty());
  box.setMessage(QStringLiteral("火事です！"), QStringLiteral("3年目 11月 2週"));
  QCOMPARE(DateLabel(box)->text(), QStringLiteral("3年目 11月 2週"));
  QVERIFY(DateLabel(box)->fontMetrics().height() <= DateLabel(box)->height());
}

void EventWindowTest::laterMessageReplacesTextButKeepsTheTenSeconds() {
  QPointer<EventWindow> box;
  ShowEventMessage(box, QStringLiteral("地震です！資金が半分になってしまいました…"), QStringLiteral("1年目 4月 2週"),
                   nullptr);
  QVERIFY(box != nullptr);
  EventWindow* first = box;
  QVERIFY(first->isVisible());
  const int remainingAtFirst = Lifetime(*first).remainingTime();
  QTest::qWait(300);

  ShowEventMessage(box, QStringLiteral("社員がやる気満々で仕事がはかどり利益アップ！"), QStringLiteral("1年目 4月 3週"),
                   nullptr);
  QCOMPARE(box.data(), first);
  QCOMPARE(Message(*box), QStringLiteral("社員がやる気満々で仕事がはかどり利益アップ！"));
  QCOMPARE(DateLabel(*box)->text(), QStringLiteral("1年目 4月 3週"));
  QVERIFY2(Lifetime(*box).remainingTime() <= remainingAtFirst - 200,
           qPrintable(QString::number(Lifetime(*box).remainingTime())));
  box->close();
  QTRY_VERIFY(box.isNull());
}

void EventWindowTest::closesWhenItsTimeIsUp() {
  QPointer<EventWindow> box = new EventWindow(nullptr, std::chrono::milliseconds(50));
  box->show();
  QTRY_VERIFY_WITH_TIMEOUT(box.isNull(), 2000);
}

void EventWindowTest::clickOnTheMessageCloses() {
  QPointer<EventWindow> box;
  ShowEventMessage(box, QStringLiteral("火事です！"), {}, nullptr);
  QTest::mouseClick(MessageLabel(*box), Qt::LeftButton);
  QTRY_VERIFY(box.isNull());
}

void EventWindowTest::dropOntoTheFrameCloses() {
  QPointer<EventWindow> box;
  ShowEventMessage(box, QStringLiteral("銀行の倒産です。"), {}, nullptr);
  QFrame* frame = MessageFrame(*box);
  QMimeData data;
  data.setText(QStringLiteral("何か"));
  const QPoint inside(4, 4);
  QDragEnterEvent enter(inside, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(frame, &enter);
  QVERIFY(enter.isAccepted());
  QDropEvent drop(QPointF(inside), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(frame, &drop);
  QTRY_VERIFY(box.isNull());
}

void EventWindowTest::nextMessageAfterClosingOpensAFreshWindow() {
  QPointer<EventWindow> box;
  ShowEventMessage(box, QStringLiteral("一つ目"), {}, nullptr);
  box->close();
  QTRY_VERIFY(box.isNull());
  ShowEventMessage(box, QStringLiteral("二つ目"), {}, nullptr);
  QVERIFY(box != nullptr);
  QCOMPARE(Message(*box), QStringLiteral("二つ目"));
  QVERIFY(Lifetime(*box).remainingTime() > 9000);
  box->close();
}

// A message that arrives after the window has closed but before it is deleted (the clock's next week can come in
// between) gets a window of its own instead of vanishing with the closing one.
void EventWindowTest::messageRightAfterClosingIsNotLostWithTheClosingWindow() {
  QPointer<EventWindow> box;
  ShowEventMessage(box, QStringLiteral("一つ目"), {}, nullptr);
  QPointer<EventWindow> closing = box;
  box->close();
  ShowEventMessage(box, QStringLiteral("銀行の倒産です。"), QStringLiteral("3年目 3月 2週"), nullptr);
  QTRY_VERIFY(closing.isNull());
  QVERIFY(box != nullptr);
  QVERIFY(box->isVisible());
  QCOMPARE(Message(*box), QStringLiteral("銀行の倒産です。"));
  box->close();
}

void EventWindowTest::warningsAreRedOtherMessagesDark_data() {
  QTest::addColumn<bool>("warningFirst");
  QTest::newRow("a warning, then an event") << true;
  QTest::newRow("an event, then a warning") << false;
}

// As the help pages say: a warning of the game stands in red in the event window, an event in the page's dark text,
// also when one replaces the other in the window that is open.
void EventWindowTest::warningsAreRedOtherMessagesDark() {
  QFETCH(bool, warningFirst);
  velmora::testing::WindowFixture f;
  f.StartGame();
  const auto isDark = [](const QColor& c) { return c.lightness() < 64; };
  // The message's colour in the one event window open over the main window.
  const auto shownColour = [&f] {
    QList<EventWindow*> open = f.window.findChildren<EventWindow*>();
    open.removeIf([](const EventWindow* w) { return w->isHidden(); });
    return open.size() == 1 ? MessageLabel(*open.front())->palette().color(QPalette::WindowText) : QColor();
  };
  for (const bool warning : {warningFirst, !warningFirst}) {
    if (warning)
      velmora::RecordWarning(f.game.Session, "このままでは3月末に資金がマイナスになってしまいます");
    else
      velmora::RecordEvent(f.game.Session, velmora::DisasterKind::None, "社員がやる気満々で仕事がはかどり利益アップ！",
                           f.game.State.Building.Funds);
    const QColor colour = shownColour();
    QVERIFY2(warning ? velmora::testing::IsWarningRed(colour) : isDark(colour), qPrintable(colour.name()));
  }
}

QTEST_MAIN(EventWindowTest)
#include "EventWindowTest.moc"
