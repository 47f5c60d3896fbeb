// Guards the construction window: plan and cost texts and button states across the floor limits, and
// starting work that pays, marks the building and completes in its week.
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "GameFixture.h"
#include "ModalDriver.h"
#include "NamedChild.h"
#include "WarningColour.h"
#include "core/actions/ConstructionAction.h"
#include "core/building/ConstructionPlan.h"
#include "core/language/Translation.h"
#include "core/simulation/ClockTick.h"
#include "ui/building/ConstructionDialog.h"
#include "ui/common/FontSetup.h"
#include "ui/common/WindowParts.h"

using namespace velmora;
using namespace velmora::ui;
using velmora::testing::NamedChild;

namespace {

// Both helpers find a child widget of the dialog by its object name, so each check below depends
// on the dialog giving its widgets these names.
QLabel* Label(const ConstructionDialog& window, const char* name) { return NamedChild<QLabel>(window, name); }

QPushButton* Button(const ConstructionDialog& window, const char* name) {
  return NamedChild<QPushButton>(window, name);
}

}  // namespace

class ConstructionDialogTest : public QObject {
  Q_OBJECT

 private slots:
  // Each row gives the floors and level to set, then the expected plan and cost texts and whether
  // raise, lower and start are enabled. At level 1, 19 floors can still be raised to 20, but raise
  // is greyed. At 20 floors the plan names the limit, the cost is empty and start is off. Level 2
  // lifts that limit, so 20 floors plans 21.
  void plansAcrossTheLimits_data() {
    QTest::addColumn<int>("floors");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("plan");
    QTest::addColumn<QString>("cost");
    QTest::addColumn<bool>("raise");
    QTest::addColumn<bool>("lower");
    QTest::addColumn<bool>("start");
    // In a new game, 5 floors plans 6 and lower is greyed, since the plan begins one floor above
    // the current count and cannot go under it.
    QTest::newRow("new game") << 5 << 1 << "現在5階建てのビルを\n6階にします"
                              << "工事費：6000万円\n期間：1ヶ月となります" << true << false << true;
    QTest::newRow("one floor left") << 19 << 1 << "現在19階建てのビルを\n20階にします"
                                    << "工事費：2億0000万円\n期間：1ヶ月となります" << false << false << true;
    QTest::newRow("at the limit") << 20 << 1 << "現在レベルでは\nこの階数が限度です"
                                  << "" << false << false << false;
    QTest::newRow("level 2") << 20 << 2 << "現在20階建てのビルを\n21階にします"
                             << "工事費：4億2000万円\n期間：1ヶ月となります" << true << false << true;
  }

  // QTEST compares each value with the named column of the current data row.
  void plansAcrossTheLimits() {
    QFETCH(int, floors);
    QFETCH(int, level);
    GameFixture game;
    // The state is changed before the dialog is built, so the dialog reads these floors and this
    // level when it is constructed.
    game.state.Building.FloorCount = static_cast<std::uint8_t>(floors);
    game.state.Building.BuildingLevel = static_cast<std::uint8_t>(level);
    ConstructionDialog window(game.session);
    window.show();
    QCOMPARE(window.windowTitle(), QStringLiteral("階数を増やす工事を行います"));
    QCOMPARE(window.size(), QSize(218, 229));
    QTEST(Label(window, "PlanLabel")->text(), "plan");
    QTEST(Label(window, "CostLabel")->text(), "cost");
    QTEST(Button(window, "RaiseButton")->isEnabled(), "raise");
    QTEST(Button(window, "LowerButton")->isEnabled(), "lower");
    QTEST(Button(window, "StartButton")->isEnabled(), "start");
    // Stop stays enabled in every row, including at the limit, so the window can always be left.
    QVERIFY(Button(window, "StopButton")->isEnabled());
    // Every text stays inside the window.
    QVERIFY(Label(window, "PlanLabel")->geometry().right() < window.width());
    QVERIFY(Label(window, "CostLabel")->geometry().right() < window.width());
  }

  // At level 2 with 20 floors, raise is clicked until it greys out. The plan then stops at 60
  // floors, and one lower step gives 59 and enables raise again.
  void stepsUpAndDown() {
    GameFixture game;
    game.state.Building.FloorCount = 20;
    game.state.Building.BuildingLevel = 2;
    ConstructionDialog window(game.session);
    window.show();
    QPushButton* raise = Button(window, "RaiseButton");
    QPushButton* lower = Button(window, "LowerButton");
    while (raise->isEnabled()) QTest::mouseClick(raise, Qt::LeftButton);
    QCOMPARE(Label(window, "PlanLabel")->text(), QStringLiteral("現在20階建てのビルを\n60階にします"));
    QVERIFY(lower->isEnabled());
    QTest::mouseClick(lower, Qt::LeftButton);
    QCOMPARE(Label(window, "PlanLabel")->text(), QStringLiteral("現在20階建てのビルを\n59階にします"));
    QVERIFY(raise->isEnabled());
  }

  // With funds of 2000, the outlook is negative for each of the first three plans. A separate
  // ConstructionPlan is stepped alongside the dialog's clicks, so its texts give the expected
  // values at each step.
  void showsTheUpkeepAndTheOutlookAfterEachStep() {
    GameFixture game;
    game.state.Building.Funds = 2'000;
    ConstructionDialog window(game.session);
    window.show();
    ConstructionPlan plan(game.state);
    QLabel* upkeep = Label(window, "AddedUpkeepLabel");
    QLabel* outlook = Label(window, "OutlookAfterLabel");
    for (int step = 0; step < 3; ++step) {
      QCOMPARE(upkeep->text(), QString::fromStdString(plan.AddedUpkeepText()));
      // The query is dereferenced directly, so it must give an outlook for each of these plans.
      const Money after = *ConstructionAction(plan).Query(game.session).OutlookAfter;
      QVERIFY(after < 0);  // 2000万円 cannot carry the floors' upkeep to March
      QCOMPARE(outlook->text(), QStringLiteral("工事後の") + QString::fromStdString(OutlookText(after)));
      QVERIFY(velmora::testing::IsWarningRed(outlook->palette().color(QPalette::WindowText)));
      // Long amounts stay whole inside the window.
      for (QLabel* label : {upkeep, outlook})
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width(),
                 qPrintable(label->text()));
      // The click and plan.Raise must stay paired. If one is dropped, the next pass compares the
      // dialog with a different plan.
      QTest::mouseClick(Button(window, "RaiseButton"), Qt::LeftButton);
      plan.Raise();
    }
    QVERIFY(upkeep->text().startsWith(QStringLiteral("維持費 毎月+")));

    // Funds are raised in the state before the Lower click, so the outlook that click recomputes
    // uses the new funds, and the label is no longer warning red.
    game.state.Building.Funds = 100'000'000;
    QTest::mouseClick(Button(window, "LowerButton"), Qt::LeftButton);
    plan.Lower();
    QCOMPARE(outlook->text(),
             QStringLiteral("工事後の") +
                 QString::fromStdString(OutlookText(*ConstructionAction(plan).Query(game.session).OutlookAfter)));
    QVERIFY(!velmora::testing::IsWarningRed(outlook->palette().color(QPalette::WindowText)));
  }

  void asksBeforeWorkThatLeavesTheOutlookNegative() {
    GameFixture game;
    game.state.Building.Funds = 2'000;
    ConstructionDialog window(game.session);
    window.show();
    ConstructionPlan plan(game.state);
    // The question comes from the same plan the dialog opens with, so its text must match the
    // asked one exactly.
    const QString question = QString::fromStdString(*SpendingQuestion(game.state, plan.Change()));
    // A full copy of the state, so that the No answer can be shown to change nothing at all, not
    // just the funds.
    const GameState before = game.state;
    {
      // No is the default, and it leaves the funds, the calendar and the window as they were.
      ModalDriver answer(QMessageBox::No);
      QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
      // choose replaces the fixed answer so the box's default button can be recorded before
      // answering No.
      answer.choose = [&](const QMessageBox& box) {
        defaultButton = box.standardButton(box.defaultButton());
        return QMessageBox::No;
      };
      QTest::mouseClick(Button(window, "StartButton"), Qt::LeftButton);
      QCOMPARE(answer.texts, QStringList{question});
      QCOMPARE(answer.buttons.value(0), (QList<QMessageBox::StandardButton>{QMessageBox::Yes, QMessageBox::No}));
      QCOMPARE(defaultButton, QMessageBox::No);
    }
    QVERIFY(game.state == before);
    QVERIFY(window.isVisible());
    {
      ModalDriver answer(QMessageBox::Yes);
      QTest::mouseClick(Button(window, "StartButton"), Qt::LeftButton);
      QCOMPARE(answer.texts, QStringList{question});
    }
    // Yes accepts the dialog, marks the building as under construction and takes the plan's cost
    // from the funds.
    QCOMPARE(window.result(), int{QDialog::Accepted});
    QVERIFY(game.state.Building.UnderConstruction);
    QCOMPARE(game.state.Building.Funds, 2'000 - plan.ConstructionCost);
  }

  void startsWorkThatArrivesInItsWeek() {
    GameFixture game;
    game.state.EventCalendar = {};
    QStringList events;
    // Every event message is collected so the completion message can be checked after the ticks.
    connect(&game.observer, &GameSignals::eventMessage, [&](const QString& text) { events << text; });
    // The plan the window shows after one "階を上げる", for the weeks it takes.
    ConstructionPlan shown(game.state);
    // This Raise mirrors the one click on RaiseButton below, so ConstructionWeeks belongs to the
    // plan that is actually started.
    shown.Raise();
    ConstructionDialog window(game.session);
    window.show();
    QTest::mouseClick(Button(window, "RaiseButton"), Qt::LeftButton);  // 7 floors: 12000 over 1 month
    QTest::mouseClick(Button(window, "StartButton"), Qt::LeftButton);
    QCOMPARE(window.result(), int{QDialog::Accepted});
    QCOMPARE(game.state.Building.UnderConstruction, true);
    // The cost is paid when the work starts, before any clock tick.
    QCOMPARE(game.state.Building.Funds, 100000 - 14000);

    const int weeks = shown.ConstructionWeeks;
    // The floors only change on the last week's tick. For example, with 4 weeks, three ticks leave
    // 5 floors and the fourth makes 7.
    for (int i = 0; i < weeks - 1; ++i) ClockTick(game.session);
    QCOMPARE(game.state.Building.FloorCount, std::uint8_t{5});
    ClockTick(game.session);
    QCOMPARE(game.state.Building.FloorCount, std::uint8_t{7});
    QCOMPARE(game.state.Building.UnderConstruction, false);
    QVERIFY(events.contains(QStringLiteral("ビルが7階建てになりました")));

    // A second dialog closed with stop is rejected and leaves the finished floor count alone.
    ConstructionDialog stopped(game.session);
    stopped.show();
    QTest::mouseClick(Button(stopped, "StopButton"), Qt::LeftButton);
    QCOMPARE(stopped.result(), int{QDialog::Rejected});
    QCOMPARE(game.state.Building.FloorCount, std::uint8_t{7});
  }

  // The work would end after the calendar's last week: the button the query refuses is greyed and says why, and
  // no outlook "after" it is shown.
  void workTooLateForTheCalendarCannotStart() {
    GameFixture game;
    // Today is set to the calendar's last week, the date the tooltip names as the latest the work
    // may end.
    game.state.Building.Today = GameDate{100, 12, 4};
    ConstructionDialog window(game.session);
    window.show();
    QPushButton* start = Button(window, "StartButton");
    QVERIFY(!start->isEnabled());
    QCOMPARE(start->toolTip(), QStringLiteral("この工事は100年目12月4週までに\n終わらないため行えません"));
    QCOMPARE(Label(window, "OutlookAfterLabel")->text(), QString());
  }

  // The English heading is longer than the Japanese: it stands centred with a margin on each side, where fitted
  // from the Japanese place it ended against the right edge. The Japanese keeps its place.
  void aLongHeadingIsCentred() {
    // The game's fonts are installed first, so the heading is measured in the fonts the window
    // uses.
    InstallGameFonts();
    GameFixture game;
    // A temporary dialog records where the Japanese heading sits before the language is switched.
    const int japaneseLeft = Label(ConstructionDialog(game.session), "Heading")->x();
    QVERIFY(UseLanguage(Language::English));
    ConstructionDialog window(game.session);
    // Japanese is restored right after the English dialog is built. Its layout is already fixed,
    // and later tests run in Japanese.
    UseLanguage(Language::Japanese);
    const QLabel* heading = Label(window, "Heading");
    // QRect::right() is left + width − 1, hence the extra 1. For example, a width of 218 and a
    // right() of 209 give a margin of 8.
    const int right = window.width() - heading->geometry().right() - 1;
    QVERIFY2(heading->x() >= 8 && right >= 8,
             qPrintable(QStringLiteral("%1 px left, %2 right").arg(heading->x()).arg(right)));
    // The two margins differ by at most one pixel, which is what centred means here, allowing for
    // an odd leftover pixel.
    QVERIFY(std::abs(heading->x() - right) <= 1);
    QCOMPARE(japaneseLeft, 40);
  }
};

// QTEST_MAIN creates the application and runs each private slot in turn. The moc include supplies
// the Q_OBJECT code for a class declared in a .cpp file.
QTEST_MAIN(ConstructionDialogTest)
#include "ConstructionDialogTest.moc"
