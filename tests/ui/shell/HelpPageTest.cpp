// Guards where the help command finds Help.html: beside the program in a build folder, in the data folder of an
// installation (bin/../share/velmora) or of the system, and the installed place when none has it; that the page
// tells every key of the menus and the parts of the game a newcomer must know; and that F1 hands the page to the
// system's browser, or shows it in the game's own window where none can open it.
#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>

#include "ModalDriver.h"
#include "WindowFixture.h"
#include "ui/shell/HelpPage.h"

using namespace velmora::ui;
using velmora::testing::WindowFixture;

namespace {

QString ShippedPage() {
  QFile file(QStringLiteral(VELMORA_HELP_PAGE));
  if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", VELMORA_HELP_PAGE);
  return QString::fromUtf8(file.readAll());
}

// Makes the shipped page the one the game finds, as an installed copy in a system data folder.
void InstallPageIn(const QTemporaryDir& data) {
  QVERIFY(QDir(data.path()).mkpath(QStringLiteral("velmora")));
  QVERIFY(QFile::copy(QStringLiteral(VELMORA_HELP_PAGE), data.filePath(QStringLiteral("velmora/Help.html"))));
  qputenv("XDG_DATA_DIRS", data.path().toLocal8Bit());
  qputenv("XDG_DATA_HOME", data.filePath(QStringLiteral("nowhere-home")).toLocal8Bit());
}

}  // namespace

// Stands in for the system's browser: it takes every file address it is handed.
class FakeBrowser : public QObject {
  Q_OBJECT

 public:
  QList<QUrl> opened;

 public slots:
  void open(const QUrl& url) { opened << url; }
};

class HelpPageTest : public QObject {
  Q_OBJECT

 private slots:
  void findsThePageWhereItLies_data();
  void findsThePageWhereItLies();
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
  void thePageTellsEveryKeyOfTheMenus();
  void thePageCoversWhatANewcomerMustKnow_data();
  void thePageCoversWhatANewcomerMustKnow();
  void aBrowserGetsThePage();
  void withoutABrowserTheGameShowsThePage();
};

void HelpPageTest::findsThePageWhereItLies_data() {
  QTest::addColumn<QStringList>("pages");  // the copies that exist, relative to the prefix
  QTest::addColumn<QString>("found");
  QTest::newRow("build folder: beside the program") << QStringList{"bin/Help.html"} << "bin/Help.html";
  QTest::newRow("installed: the data folder") << QStringList{"share/velmora/Help.html"} << "share/velmora/Help.html";
  QTest::newRow("the copy beside the program comes first")
      << QStringList{"bin/Help.html", "share/velmora/Help.html"} << "bin/Help.html";
  QTest::newRow("program elsewhere: a system data folder")
      << QStringList{"data/velmora/Help.html"} << "data/velmora/Help.html";
  QTest::newRow("none: the installed place, to be named in the notice") << QStringList{} << "share/velmora/Help.html";
}

void HelpPageTest::findsThePageWhereItLies() {
  QFETCH(QStringList, pages);
  QFETCH(QString, found);
  // A prefix of its own, whose data/ stands for the system's data folders.
  QTemporaryDir prefix;
  QVERIFY(prefix.isValid());
  qputenv("XDG_DATA_DIRS", prefix.filePath(QStringLiteral("data")).toLocal8Bit());
  qputenv("XDG_DATA_HOME", prefix.filePath(QStringLiteral("nowhere-home")).toLocal8Bit());
  QVERIFY(QDir(prefix.path()).mkpath(QStringLiteral("bin")));
  for (const QString& page : pages) {
    QVERIFY(QDir(prefix.path()).mkpath(QFileInfo(prefix.filePath(page)).path()));
    QFile file(prefix.filePath(page));
    QVERIFY(file.open(QIODevice::WriteOnly));
  }
  QCOMPARE(FindHelpPage(prefix.filePath(QStringLiteral("bin"))), prefix.filePath(found));
}

void HelpPageTest::thePageTellsEveryKeyOfTheMenus() {
  WindowFixture f;
  const QString page = ShippedPage();
  QStringList keys;
  for (const QAction* action : f.window.findChildren<QAction*>())
    if (!action->shortcut().isEmpty()) keys << action->shortcut().toString(QKeySequence::PortableText);
  QVERIFY(keys.size() >= 11);  // the file menu's, the game menu's, help and quit
  for (const QString& key : keys) QVERIFY2(page.contains(key), qPrintable(key + QStringLiteral(" is not on the page")));
}

void HelpPageTest::thePageCoversWhatANewcomerMustKnow_data() {
  QTest::addColumn<QString>("words");
  QTest::newRow("pause") << "一時停止";
  QTest::newRow("the speeds") << "とても速い";
  QTest::newRow("the log") << "ゲーム → 記録";
  QTest::newRow("the chart") << "ゲーム → 経営グラフ";
  QTest::newRow("the outlook") << "3月末の見込み";
  QTest::newRow("the month-end warning") << "このままでは3月末に資金がマイナスになってしまいます";
  QTest::newRow("the spending question") << "実行しますか？";
  QTest::newRow("the save file") << "Save.Oxil";
  QTest::newRow("the previous save") << "Save.Oxil.bak";
  QTest::newRow("how not to lose") << "負けないために";
  QTest::newRow("the annual upkeep") << "階数×1000万円×ビルのレベル";
  QTest::newRow("the monthly upkeep") << "階数×50万円×ビルのレベル";
  QTest::newRow("the bank failure") << "1000万円になります";
  QTest::newRow("no building at level 1") << "レベル1のうちは階を増やさない";
  QTest::newRow("consult only where it helps") << "1.5倍以上";
}

void HelpPageTest::thePageCoversWhatANewcomerMustKnow() {
  QFETCH(QString, words);
  QVERIFY(ShippedPage().contains(words));
}

void HelpPageTest::aBrowserGetsThePage() {
  QTemporaryDir data;
  InstallPageIn(data);
  WindowFixture f;
  FakeBrowser browser;
  QDesktopServices::setUrlHandler(QStringLiteral("file"), &browser, "open");
  ModalDriver driver;
  f.Action(QStringLiteral("HelpAction")).trigger();
  QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
  QCOMPARE(browser.opened, QList<QUrl>{QUrl::fromLocalFile(data.filePath(QStringLiteral("velmora/Help.html")))});
  QVERIFY(driver.texts.isEmpty());
  QVERIFY(f.window.findChild<QTextBrowser*>(QStringLiteral("HelpWindow")) == nullptr);
}

void HelpPageTest::withoutABrowserTheGameShowsThePage() {
  // The offscreen platform has no desktop services: no browser can open the page, as on a bare desktop.
  QTemporaryDir data;
  InstallPageIn(data);
  WindowFixture f;
  f.window.show();
  ModalDriver driver;
  f.Action(QStringLiteral("HelpAction")).trigger();
  QCOMPARE(driver.texts, QStringList());  // no "could not open help"
  auto* help = f.window.findChild<QTextBrowser*>(QStringLiteral("HelpWindow"));
  QVERIFY(help != nullptr);
  QVERIFY(help->isVisible());
  QVERIFY(help->isWindow());
  QCOMPARE(help->windowTitle(), QStringLiteral("Velmora！ 遊び方"));
  QVERIFY(help->toPlainText().contains(QStringLiteral("負けないために")));
  // F1 again brings the same window forward rather than opening a second one.
  f.Action(QStringLiteral("HelpAction")).trigger();
  QCOMPARE(f.window.findChildren<QTextBrowser*>(QStringLiteral("HelpWindow")).size(), 1);
}

QTEST_MAIN(HelpPageTest)
#include "HelpPageTest.moc"
