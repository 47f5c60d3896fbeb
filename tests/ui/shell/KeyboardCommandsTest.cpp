// Guards the commands from the keyboard: every menu and item has an access key and Alt or F10 opens the menu bar,
// the commands' keys work from every window of the game (the log, the chart, the event window, the child windows)
// and do nothing while a modal window is open, and a new game leaves the keyboard with the building window.
#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QTest>
#include <QTimer>

#include "ModalDriver.h"
#include "NamedChild.h"
#include "WindowFixture.h"
#include "core/language/Translation.h"
#include "ui/building/BuildingWindow.h"
#include "ui/building/FloorView.h"
#include "ui/shell/GameWindows.h"
#include "ui/simulation/EventWindow.h"
#include "ui/simulation/FinanceChartWindow.h"
#include "ui/simulation/GameLogWindow.h"

using namespace velmora::ui;
using velmora::GameSpeed;
using velmora::testing::NamedChild;
using velmora::testing::WindowFixture;

namespace {

QMenu* FileMenu(const WindowFixture& f) { return NamedChild<QMenu>(f.window, "FileMenu"); }

// Shows a window and waits until it has the keyboard.
bool ShownActive(QWidget& window) {
  window.show();
  window.raise();
  window.activateWindow();
  return QTest::qWaitForWindowActive(&window);
}

void CloseMenus(const WindowFixture& f) {
  while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  f.window.menuBar()->setActiveAction(nullptr);
}

// Alt pressed and released with nothing between, as the window system sends it.
void TapAlt(QWidget* widget) {
  QTest::keyPress(widget, Qt::Key_Alt, Qt::AltModifier);
  QTest::keyRelease(widget, Qt::Key_Alt, Qt::NoModifier);
}

bool Paused(const WindowFixture& f) { return f.Gate().paused(); }

}  // namespace

class KeyboardCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

  // Japanese captions are written the Japanese way, "ファイル(&F)": the key in brackets after the caption. English
  // ones mark a letter of their own, "&Quit", "Finance &chart", and never carry a bracketed key after them (a
  // caption written in Japanese, 日本語(&J), keeps its brackets in every language). One item per key in each menu.
  void everyMenuAndItemHasAnAccessKey_data() {
    QTest::addColumn<velmora::Language>("language");
    QTest::addColumn<QString>("quit");
    QTest::addColumn<QString>("chart");
    QTest::newRow("Japanese") << velmora::Language::Japanese << QStringLiteral("終了(&X)")
                              << QStringLiteral("経営グラフ(&G)");
    QTest::newRow("English") << velmora::Language::English << QStringLiteral("&Quit")
                             << QStringLiteral("Finance &chart");
  }

  void everyMenuAndItemHasAnAccessKey() {
    QFETCH(velmora::Language, language);
    QFETCH(QString, quit);
    QFETCH(QString, chart);
    QVERIFY(velmora::UseLanguage(language));
    const auto backToJapanese = qScopeGuard([] { velmora::UseLanguage(velmora::Language::Japanese); });
    WindowFixture f;
    static const QRegularExpression bracketedKey(QStringLiteral("\\(&([A-Z0-9])\\)$"));
    static const QRegularExpression inPlaceKey(QStringLiteral("(?:^|[^&])&([^&])"));
    static const QRegularExpression anyBracketedKey(QStringLiteral("\\(&?.\\)$"));
    static const QRegularExpression latinLetter(QStringLiteral("[A-Za-z]"));
    QList<QMenu*> menus;
    const auto check = [&](const QList<QAction*>& items, const QString& where) {
      QSet<QString> keys;
      for (const QAction* item : items) {
        if (item->isSeparator()) continue;
        const QString text = item->text();
        const QString shown = where + QStringLiteral(": ") + text;
        const QRegularExpressionMatch inPlace = inPlaceKey.match(text);
        const bool writtenInLatin = QString(text).remove(bracketedKey).contains(latinLetter);
        if (language == velmora::Language::Japanese || !writtenInLatin)
          QVERIFY2(bracketedKey.match(text).hasMatch(), qPrintable(shown));
        else
          QVERIFY2(!anyBracketedKey.match(text).hasMatch(), qPrintable(shown));
        QVERIFY2(inPlace.hasMatch(), qPrintable(shown));
        const QString key = inPlace.captured(1).toUpper();
        QVERIFY2(!keys.contains(key), qPrintable(shown + QStringLiteral(" shares its key")));
        keys.insert(key);
        if (item->menu() != nullptr) menus << item->menu();
      }
    };
    check(f.window.menuBar()->actions(), QStringLiteral("the menu bar"));
    while (!menus.isEmpty()) {
      QMenu* menu = menus.takeFirst();
      check(menu->actions(), menu->title());
    }
    QCOMPARE(f.Action("QuitAction").text(), quit);
    QCOMPARE(f.Action("ChartAction").text(), chart);
  }

  void theCommandsHaveTheirShortcuts() {
    WindowFixture f;
    QVERIFY(FileMenu(f)->actions().contains(&f.Action("QuitAction")));
    QCOMPARE(f.Action("RestoreWindowPlacesAction").shortcut(), QKeySequence(QStringLiteral("Ctrl+R")));

    // No two commands share a key.
    QSet<QKeySequence> shortcuts;
    for (const QAction* action : f.window.findChildren<QAction*>()) {
      if (action->shortcut().isEmpty()) continue;
      QVERIFY2(!shortcuts.contains(action->shortcut()), qPrintable(action->shortcut().toString()));
      shortcuts.insert(action->shortcut());
    }
  }

  void altAndF10OpenTheFileMenu() {
    WindowFixture f;
    f.window.show();
    f.StartGame();
    QVERIFY(ShownActive(f.window));
    QTest::keyClick(&f.window, Qt::Key_F10);
    QVERIFY(FileMenu(f)->isVisible());
    CloseMenus(f);
    QVERIFY(!FileMenu(f)->isVisible());

    TapAlt(QApplication::focusWidget());
    QVERIFY(FileMenu(f)->isVisible());
    CloseMenus(f);

    // Alt held for another key is no request for the menu.
    QWidget* focus = QApplication::focusWidget();
    QTest::keyPress(focus, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyClick(focus, Qt::Key_Z, Qt::AltModifier);
    QTest::keyRelease(focus, Qt::Key_Alt, Qt::NoModifier);
    QVERIFY(!FileMenu(f)->isVisible());

    // From the log, F10 opens the main window's menu too.
    f.Action("LogAction").trigger();
    auto* log = NamedChild<GameLogWindow>(f.window, "GameLogWindow");
    QVERIFY(ShownActive(*log));
    QTest::keyClick(log, Qt::Key_F10);
    QVERIFY(FileMenu(f)->isVisible());
    CloseMenus(f);
  }

  void theCommandsKeysWorkFromEveryWindow() {
    WindowFixture f;
    f.window.show();
    f.StartGame();
    QVERIFY(ShownActive(f.window));

    // The log: pause, a speed, the chart.
    f.Action("LogAction").trigger();
    auto* log = NamedChild<GameLogWindow>(f.window, "GameLogWindow");
    QVERIFY(ShownActive(*log));
    QTest::keyClick(log, Qt::Key_P, Qt::ControlModifier);
    QVERIFY(Paused(f));
    QTest::keyClick(log, Qt::Key_2, Qt::ControlModifier);
    QVERIFY(f.Action("SpeedAction2").isChecked());
    QTest::keyClick(log, Qt::Key_G, Qt::ControlModifier);
    auto* chart = NamedChild<FinanceChartWindow>(f.window, "FinanceChartWindow");
    QVERIFY(chart->isVisible());

    // The chart: a speed, the log, save ("保存しますか？") and quit ("終了しますか？", answered no).
    QVERIFY(ShownActive(*chart));
    QTest::keyClick(chart, Qt::Key_3, Qt::ControlModifier);
    QVERIFY(f.Action("SpeedAction3").isChecked());
    {
      ModalDriver driver({QMessageBox::Yes, QMessageBox::Ok});
      QTest::keyClick(chart, Qt::Key_S, Qt::ControlModifier);
      QVERIFY(QFile::exists(f.savePath));
    }
    QVERIFY(ShownActive(*chart));
    {
      ModalDriver driver(QMessageBox::No);
      QTest::keyClick(chart, Qt::Key_Q, Qt::ControlModifier);
      QCOMPARE(driver.texts, QStringList{QStringLiteral("終了しますか？")});
    }
    QVERIFY(f.window.isVisible());

    // The event window: resume.
    f.Windows().showEventMessage(QStringLiteral("お知らせ"));
    auto* events = NamedChild<EventWindow>(f.window, "EventWindow");
    QVERIFY(ShownActive(*events));
    QTest::keyClick(events, Qt::Key_P, Qt::ControlModifier);
    QVERIFY(!Paused(f));

    // A child window: the building window's floor.
    QVERIFY(ShownActive(f.window));
    auto* floor = NamedChild<FloorView>(f.window, "FloorView");
    QTest::keyClick(floor, Qt::Key_1, Qt::ControlModifier);
    QVERIFY(f.Action("SpeedAction1").isChecked());
  }

  // A modal window keeps the keys: the game goes on as it was, no command opens a window over it.
  void aModalWindowBlocksTheCommands() {
    WindowFixture f;
    f.window.show();
    f.StartGame();
    f.Action("LogAction").trigger();
    QDialog dialog(&f.window);
    dialog.setModal(true);
    QVERIFY(ShownActive(dialog));
    QVERIFY(QApplication::activeModalWidget() == &dialog);
    // Whatever a key would open over the dialog is noted and closed, so that the test goes on.
    QStringList opened;
    QTimer watch;
    connect(&watch, &QTimer::timeout, [&] {
      auto* other = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (other == nullptr || other == &dialog) return;
      opened << QString::fromLatin1(other->metaObject()->className());
      other->reject();
    });
    watch.start(5);
    for (const QKeyCombination key :
         {Qt::CTRL | Qt::Key_P, Qt::CTRL | Qt::Key_3, Qt::CTRL | Qt::Key_N, Qt::CTRL | Qt::Key_O, Qt::CTRL | Qt::Key_S,
          Qt::CTRL | Qt::Key_Q, Qt::CTRL | Qt::Key_G, QKeyCombination(Qt::Key_F10)})
      QTest::keyClick(&dialog, key.key(), key.keyboardModifiers());
    TapAlt(&dialog);
    QTest::qWait(50);
    QVERIFY(!Paused(f));
    QVERIFY(f.Action("SpeedAction1").isChecked());
    QCOMPARE(opened, QStringList());
    QVERIFY(f.window.findChildren<FinanceChartWindow*>().isEmpty());
    QVERIFY(!FileMenu(f)->isVisible());
    QVERIFY(dialog.isVisible());
  }

  void aNewGameLeavesTheKeyboardWithTheBuildingWindow() {
    WindowFixture f;
    QVERIFY(ShownActive(f.window));
    f.StartGame();
    QVERIFY(ShownActive(f.window));
    QVERIFY(qobject_cast<BuildingWindow*>(f.Area().activeSubWindow()) != nullptr);
    QCOMPARE(QApplication::focusWidget(), NamedChild<FloorView>(f.window, "FloorView"));
  }
};

QTEST_MAIN(KeyboardCommandsTest)
#include "KeyboardCommandsTest.moc"
