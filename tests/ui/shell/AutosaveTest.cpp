// Guards the game saving itself: ゲーム → 自動保存 remembered, an autosave after the month ends chosen and no other,
// never while a dialog asks the player something (written once it closes), never for a lost game or before one runs,
// at the desktop session's end, and 読み込む！ offering the newest autosave beside the previous save.
#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include "WindowFixture.h"
#include "core/simulation/MonthlySettlement.h"
#include "core/state/GameHistory.h"
#include "storage/Autosaves.h"
#include "storage/SaveSlot.h"
#include "ui/common/GameSignals.h"
#include "ui/shell/Autosaver.h"
#include "ui/shell/PlayerSettings.h"

using namespace velmora::ui;
using velmora::testing::NamedChild;
using velmora::testing::WindowFixture;

// Registering the type is what lets addColumn and QFETCH carry an AutosaveChoice in data rows.
Q_DECLARE_METATYPE(velmora::ui::AutosaveChoice)

namespace {

// Only the year (always 1), the month and the lost flag are set, and every other field keeps its
// default. This is all the autosaver needs to decide whether to save.
velmora::MonthSettlement Settled(int month, bool lost = false) {
  velmora::MonthSettlement settled;
  settled.Year = 1;
  settled.Month = static_cast<std::int16_t>(month);
  settled.Lost = lost;
  return settled;
}

// The autosaves written in the fixture's folder.
int AutosavesIn(const WindowFixture& f) {
  // Counts only the numbered autosave files from 1 to AutosaveCount that exist on disk.
  int count = 0;
  for (int number = 1; number <= velmora::AutosaveCount; ++number)
    if (QFileInfo::exists(velmora::AutosavePath(f.autosaveFolder, number).ToQString())) ++count;
  return count;
}

// A game with one line of history at date, written where file is, as its save or as an autosave.
velmora::GameHistory HistoryAt(velmora::GameDate date) {
  // The history's only entry is the date written as text, so a loaded history shows which file it
  // came from.
  velmora::GameHistory history;
  velmora::HistoryEntry line;
  line.Kind = velmora::HistoryKind::Warning;
  line.Date = date;
  line.Text = velmora::GameDateText(date);
  history.Entries.push_back(line);
  return history;
}

}  // namespace

class AutosaveTest : public QObject {
  Q_OBJECT

 private slots:
  void choiceIsRemembered();
  void savesAfterTheChosenMonthEndsOnly_data();
  void savesAfterTheChosenMonthEndsOnly();
  void theClockSavesAsTheFiscalYearStarts();
  void waitsForTheDialogToClose();
  void neverForALostGameNorBeforeAGame();
  void aFailureIsToldOnceInTheStatusBar();
  void theSessionsEndSavesWithoutAsking();
  void loadOffersTheNewestAutosave_data();
  void loadOffersTheNewestAutosave();
};

// A new fixture starts on the fiscal-year choice. Triggering a menu action both changes the
// autosaver and stores the setting.
void AutosaveTest::choiceIsRemembered() {
  WindowFixture f;
  QVERIFY(f.Action(QStringLiteral("AutosaveFiscalYearAction")).isChecked());
  QCOMPARE(f.window.autosaver().choice(), AutosaveChoice::FiscalYearStart);
  f.Action(QStringLiteral("AutosaveMonthEndAction")).trigger();
  QCOMPARE(f.window.autosaver().choice(), AutosaveChoice::EveryMonthEnd);
  QCOMPARE(AutosaveSetting(), AutosaveChoice::EveryMonthEnd);
  // The next run of the program starts with the choice.
  MainWindow next(f.game.Session, f.game.Signals);
  QCOMPARE(next.autosaver().choice(), AutosaveChoice::EveryMonthEnd);
  QVERIFY(NamedChild<QAction>(next, "AutosaveMonthEndAction")->isChecked());
  QVERIFY(!NamedChild<QAction>(next, "AutosaveFiscalYearAction")->isChecked());
  f.Action(QStringLiteral("AutosaveNeverAction")).trigger();
  QCOMPARE(AutosaveSetting(), AutosaveChoice::Never);
}

void AutosaveTest::savesAfterTheChosenMonthEndsOnly_data() {
  QTest::addColumn<AutosaveChoice>("choice");
  QTest::addColumn<int>("month");
  QTest::addColumn<bool>("saved");
  // Saving at the start of the fiscal year happens only after March is settled, when April comes
  // next. Every-month saves after any month, and never saves after none.
  QTest::newRow("fiscal year: March") << AutosaveChoice::FiscalYearStart << 3 << true;
  QTest::newRow("fiscal year: April") << AutosaveChoice::FiscalYearStart << 4 << false;
  QTest::newRow("fiscal year: February") << AutosaveChoice::FiscalYearStart << 2 << false;
  QTest::newRow("fiscal year: December") << AutosaveChoice::FiscalYearStart << 12 << false;
  QTest::newRow("every month: March") << AutosaveChoice::EveryMonthEnd << 3 << true;
  QTest::newRow("every month: July") << AutosaveChoice::EveryMonthEnd << 7 << true;
  QTest::newRow("never: March") << AutosaveChoice::Never << 3 << false;
  QTest::newRow("never: July") << AutosaveChoice::Never << 7 << false;
}

void AutosaveTest::savesAfterTheChosenMonthEndsOnly() {
  QFETCH(AutosaveChoice, choice);
  QFETCH(int, month);
  QFETCH(bool, saved);
  WindowFixture f;
  f.StartGame();
  // With the clock stopped, only the direct call to monthSettled can write a file.
  f.Clock().stop();
  f.window.autosaver().setChoice(choice);
  f.window.autosaver().monthSettled(Settled(month));
  QCOMPARE(AutosavesIn(f), saved ? 1 : 0);
}

void AutosaveTest::theClockSavesAsTheFiscalYearStarts() {
  WindowFixture f;
  f.StartGame();
  QSignalSpy saved(&f.window.autosaver(), &Autosaver::saved);
  // The last week of February, then March: one autosave, after March is settled, of the game entering April.
  f.game.State.Building.Today = {2, 2, 4};
  f.game.State.Building.Funds = 900000;
  // The clock stops in the tick that reaches April, before another can run.
  connect(&f.game.Signals, &GameSignals::dateChanged, &f.window, [&f] {
    // Stopping as soon as the date reaches April means no further tick can settle April and write
    // a second autosave.
    if (f.game.State.Building.Today.Month == 4) f.Gate().stop();
  });
  f.Clock().setInterval(1);
  QTRY_VERIFY(f.game.State.Building.Today.Month >= 4);
  QVERIFY(!f.Clock().isActive());
  QCOMPARE(saved.count(), 1);
  const auto newest = velmora::NewestAutosave(f.autosaveFolder);
  QVERIFY(newest);
  // The single autosave is dated the first week of April, the date the game has after March is
  // settled.
  QVERIFY(newest->Date == (velmora::GameDate{2, 4, 1}));
}

void AutosaveTest::waitsForTheDialogToClose() {
  WindowFixture f;
  f.StartGame();
  f.Clock().stop();
  QMessageBox box(QMessageBox::Question, QString(), QStringLiteral("?"), QMessageBox::Yes | QMessageBox::No, &f.window);
  int writtenWhileOpen = -1;
  bool waited = false;
  // The zero-delay timer fires inside exec's event loop, while the box is modal, so the autosave
  // has to be deferred at that point.
  QTimer::singleShot(0, &box, [&] {
    f.window.autosaver().monthSettled(Settled(3));
    writtenWhileOpen = AutosavesIn(f);
    waited = f.window.autosaver().waiting();
    box.button(QMessageBox::No)->click();
  });
  box.exec();
  QCOMPARE(writtenWhileOpen, 0);
  QVERIFY(waited);
  // The deferred write happens after exec returns, possibly on a later event, which is why this
  // polls instead of checking at once.
  QTRY_COMPARE(AutosavesIn(f), 1);
  QVERIFY(!f.window.autosaver().waiting());
}

void AutosaveTest::neverForALostGameNorBeforeAGame() {
  WindowFixture f;
  // Before StartGame there is no running game, so neither a settled month nor the end of the
  // session writes anything.
  f.window.autosaver().monthSettled(Settled(3));
  f.window.autosaver().saveForSessionEnd();
  QCOMPARE(AutosavesIn(f), 0);
  f.StartGame();
  f.Clock().stop();
  // March would normally be saved, but the lost flag stops it.
  f.window.autosaver().monthSettled(Settled(3, true));
  QCOMPARE(AutosavesIn(f), 0);
}

void AutosaveTest::aFailureIsToldOnceInTheStatusBar() {
  WindowFixture f;
  f.StartGame();
  f.Clock().stop();
  // A file where the folder should be: every autosave fails the same way.
  QFile blocking(f.autosaveFolder);
  QVERIFY(blocking.open(QIODevice::WriteOnly));
  blocking.close();
  QStatusBar& bar = *f.window.statusBar();
  // The message must be a single line, begin with the failure text and name the first autosave
  // file.
  f.window.autosaver().monthSettled(Settled(3));
  QVERIFY2(bar.currentMessage().startsWith(QStringLiteral("自動保存できませんでした")),
           qPrintable(bar.currentMessage()));
  QVERIFY(bar.currentMessage().contains(QStringLiteral("Autosave-1.Oxil")));
  QVERIFY(!bar.currentMessage().contains(QChar('\n')));
  bar.clearMessage();
  // A second identical failure after the message is cleared shows nothing more, and no modal box
  // is raised.
  f.window.autosaver().monthSettled(Settled(3));
  QVERIFY2(bar.currentMessage().isEmpty(), qPrintable(bar.currentMessage()));
  QVERIFY(QApplication::activeModalWidget() == nullptr);
}

void AutosaveTest::theSessionsEndSavesWithoutAsking() {
  WindowFixture f;
  f.StartGame();
  f.Clock().stop();
  // The end of the session writes an autosave of the current date even when the choice is Never.
  f.window.autosaver().setChoice(AutosaveChoice::Never);
  f.game.State.Building.Today = {5, 8, 2};
  f.window.autosaver().saveForSessionEnd();
  const auto newest = velmora::NewestAutosave(f.autosaveFolder);
  QVERIFY(newest);
  QVERIFY(newest->Date == (velmora::GameDate{5, 8, 2}));
}

void AutosaveTest::loadOffersTheNewestAutosave_data() {
  QTest::addColumn<QString>("button");
  QTest::addColumn<bool>("withPrevious");
  QTest::addColumn<int>("loadedYear");
  // An empty button means the offer is cancelled, and a year of 0 means nothing is loaded.
  QTest::newRow("the autosave") << QStringLiteral("AutosaveButton") << true << 3;
  QTest::newRow("the previous save") << QStringLiteral("PreviousSaveButton") << true << 2;
  QTest::newRow("the autosave, no previous save") << QStringLiteral("AutosaveButton") << false << 3;
  QTest::newRow("neither") << QString() << true << 0;
}

void AutosaveTest::loadOffersTheNewestAutosave() {
  QFETCH(QString, button);
  QFETCH(bool, withPrevious);
  QFETCH(int, loadedYear);
  WindowFixture f;
  f.StartGame();
  f.Clock().stop();
  // The save file is missing; the previous save holds year 2, the autosaves years 1 and 3 (the newer).
  velmora::GameState game = f.game.State;
  const velmora::GameDate previousDate{2, 4, 1};
  if (withPrevious) {
    game.Building.Today = previousDate;
    QCOMPARE(velmora::WriteSaveFile(velmora::PreviousSavePath(f.savePath), game), std::nullopt);
  }
  // Year 3 is written second, and the offer names Autosave-2.Oxil, so the second write takes
  // number 2.
  for (const velmora::GameDate date : {velmora::GameDate{1, 4, 1}, velmora::GameDate{3, 4, 1}}) {
    game.Building.Today = date;
    QCOMPARE(velmora::WriteAutosave(f.autosaveFolder, game, HistoryAt(date)), std::nullopt);
  }
  // Year 9 is never written, so the year after loading shows which file was loaded, and a cancel
  // leaves this date as it is.
  f.game.State.Building.Today = {9, 9, 1};

  QString offer;
  // loadGame blocks in its own modal loops, so a 5 ms timer answers whichever box is up. The box
  // with AutosaveButton is the offer, Discard answers the unsaved-play question, and Yes answers
  // any other box.
  QTimer answers;
  answers.setInterval(5);
  connect(&answers, &QTimer::timeout, this, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    if (box->findChild<QPushButton*>(QStringLiteral("AutosaveButton")) != nullptr) {
      offer = box->text();
      auto* chosen = button.isEmpty() ? box->button(QMessageBox::Cancel) : box->findChild<QPushButton*>(button);
      QVERIFY(chosen != nullptr);
      chosen->click();
    } else if (QAbstractButton* discard = box->button(QMessageBox::Discard)) {
      discard->click();  // the question before losing the running game's unsaved play: 保存しない
    } else if (QAbstractButton* yes = box->button(QMessageBox::Yes)) {
      yes->click();
    }
  });
  answers.start();
  f.window.loadGame();
  answers.stop();

  const QString autosaveDate = QString::fromStdString(velmora::GameDateText({3, 4, 1}));
  QVERIFY2(offer.contains(autosaveDate), qPrintable(offer));
  QVERIFY2(offer.contains(QStringLiteral("Autosave-2.Oxil")), qPrintable(offer));
  // The previous save's date appears in the offer only when that file exists.
  QCOMPARE(offer.contains(QString::fromStdString(velmora::GameDateText(previousDate))), withPrevious);
  if (loadedYear == 0) {
    QVERIFY(f.game.State.Building.Today == (velmora::GameDate{9, 9, 1}));
    return;
  }
  QCOMPARE(int{f.game.State.Building.Today.Year}, loadedYear);
  if (button == QStringLiteral("AutosaveButton")) {
    // With the history written with it.
    QCOMPARE(f.game.Session.History.Entries.size(), std::size_t{1});
    QCOMPARE(f.game.Session.History.Entries[0].Text, velmora::GameDateText({3, 4, 1}));
  }
}

QTEST_MAIN(AutosaveTest)
#include "AutosaveTest.moc"
