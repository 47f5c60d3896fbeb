// Guards Enter, Escape and Ctrl+W in the game's windows: Enter presses the focused button of every window, not only
// of the dialogs; Escape and Ctrl+W close the separate windows (the log, the chart, the help, the list of keys) but
// never the main window or the child windows inside it.
#include <functional>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "ModalDriver.h"
#include "NamedChild.h"
#include "StandInBrowser.h"
#include "WindowFixture.h"
#include "ui/building/BuildingWindow.h"
#include "ui/companies/CompanyInfoWindow.h"
#include "ui/shell/GameWindows.h"

using namespace velmora::ui;
using velmora::testing::NamedChild;
using velmora::testing::StandInBrowser;
using velmora::testing::WindowFixture;

namespace {

// A key as a test sends it: the key and its modifiers.
struct Key {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
};

constexpr Key CloseKeys[] = {{"Esc", Qt::Key_Escape, Qt::NoModifier}, {"Ctrl+W", Qt::Key_W, Qt::ControlModifier}};

constexpr Key EnterKeys[] = {{"Return", Qt::Key_Return, Qt::NoModifier},
                             {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier}};

// Opens a separate window through its menu item and returns it, once shown.
QWidget* OpenByAction(WindowFixture& f, const char* action, const char* window) {
  f.Action(QString::fromLatin1(action)).trigger();
  if (!QTest::qWaitFor([&] { return f.window.findChild<QWidget*>(QString::fromLatin1(window)) != nullptr; }, 5000))
    return nullptr;
  return f.window.findChild<QWidget*>(QString::fromLatin1(window));
}

}  // namespace

class WindowKeysTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QApplication::setQuitOnLastWindowClosed(false);
    // A help page where the game looks for an installed one, for the help window to show.
    QVERIFY(QDir(data_.path()).mkpath(QStringLiteral("velmora")));
    QFile page(data_.filePath(QStringLiteral("velmora/Help.html")));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write("<html><head><title>Help</title></head><body>Help</body></html>");
    qputenv("XDG_DATA_DIRS", data_.path().toLocal8Bit());
  }

  void enterPressesTheFocusedButtonInEveryWindow() {
    const struct {
      const char* button;
      std::function<QWidget*(WindowFixture&)> window;
    } cases[] = {
        {"DetailsButton", [](WindowFixture& f) { return f.Windows().buildingWindow(); }},
        {"FloorUpButton", [](WindowFixture& f) { return f.Windows().buildingWindow(); }},
        {"ConstructionButton", [](WindowFixture& f) { return f.Windows().buildingWindow(); }},
        {"OpenCloseButton", [](WindowFixture& f) { return f.Windows().companyWindow(); }},
    };
    for (const auto& c : cases)
      for (const Key& enter : EnterKeys) {
        const QByteArray what = QByteArray(c.button) + " by " + enter.name;
        WindowFixture f;
        f.window.show();
        f.StartGame();
        auto* button = NamedChild<QPushButton>(*c.window(f), c.button);
        QVERIFY2(button->isEnabled(), what);
        button->setFocus();
        QSignalSpy clicked(button, &QPushButton::clicked);
        ModalDriver driver;  // the button's command may ask or refuse
        QTest::keyClick(button, enter.key, enter.modifiers);
        QVERIFY2(clicked.size() == 1, what);
      }
  }

  void enterInADisabledButtonDoesNothing() {
    WindowFixture f;
    f.window.show();
    f.StartGame();
    auto* button = NamedChild<QPushButton>(*f.Windows().buildingWindow(), "DetailsButton");
    button->setFocus();
    button->setEnabled(false);
    QSignalSpy clicked(button, &QPushButton::clicked);
    QTest::keyClick(button, Qt::Key_Return);
    QCOMPARE(clicked.size(), 0);
  }

  void escapeAndCtrlWCloseTheSeparateWindows() {
    const struct {
      const char* action;
      const char* window;
    } cases[] = {
        {"LogAction", "GameLogWindow"},
        {"ChartAction", "FinanceChartWindow"},
        {"HelpAction", "HelpWindow"},
        {"KeyListAction", "KeyListWindow"},
    };
    for (const auto& c : cases)
      for (const Key& close : CloseKeys) {
        const QByteArray what = QByteArray(c.window) + " by " + close.name;
        const StandInBrowser noBrowser;  // the help shows in the game's own window
        WindowFixture f;
        f.window.show();
        f.StartGame();
        QPointer<QWidget> window = OpenByAction(f, c.action, c.window);
        QVERIFY2(window != nullptr && window->isVisible(), what);
        QWidget* focus = window->focusWidget() != nullptr ? window->focusWidget() : window.data();
        ModalDriver driver;  // a question would be a fault: it is counted below
        QTest::keyClick(focus, close.key, close.modifiers);
        QVERIFY2(window == nullptr || !window->isVisible(), what);
        QVERIFY2(f.window.isVisible(), what);
        QVERIFY2(driver.texts.isEmpty(), qPrintable(what + ": " + driver.texts.join(QChar('|'))));
      }
  }

  void escapeAndCtrlWLeaveTheMainWindowAndItsChildWindows() {
    for (const Key& close : CloseKeys) {
      WindowFixture f;
      f.window.show();
      f.StartGame();
      BuildingWindow* building = f.Windows().buildingWindow();
      CompanyInfoWindow* company = f.Windows().companyWindow();
      ModalDriver driver;  // a question would be a fault: it is counted below
      QTest::keyClick(NamedChild<QWidget>(*building, "DetailsButton"), close.key, close.modifiers);
      QTest::keyClick(company, close.key, close.modifiers);
      QTest::keyClick(&f.window, close.key, close.modifiers);
      QVERIFY2(f.window.isVisible() && building->isVisible() && company->isVisible(), close.name);
      QVERIFY2(driver.texts.isEmpty(), close.name);
    }
  }

 private:
  QTemporaryDir data_;
};

QTEST_MAIN(WindowKeysTest)
#include "WindowKeysTest.moc"
