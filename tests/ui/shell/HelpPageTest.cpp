// Guards where the help command finds its page, Help.html in Japanese and Help.en.html in English: beside the
// program in a build folder, in the data folder of an installation (bin/../share/velmora) or of the system, and the
// installed place when none has it; that each page tells every key of the menus in its own language and the parts
// of the game a newcomer must know; and that F1 hands the page of the language in use to xdg-open, and shows it in
// the game's own window when xdg-open is missing or did not open it, a window which turns to the other page at a
// language switch.
#include <memory>
#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>

#include "ModalDriver.h"
#include "StandInBrowser.h"
#include "WindowFixture.h"
#include "core/language/Translation.h"
#include "ui/shell/BrowserLauncher.h"
#include "ui/shell/GameKeys.h"
#include "ui/shell/HelpPage.h"
#include "ui/shell/HelpWindow.h"

using namespace velmora::ui;
using velmora::Language;
using velmora::testing::StandInBrowser;
using velmora::testing::WindowFixture;

namespace {

// The page the game ships for a language, as the build wrote it beside the program.
QString ShippedPagePath(Language language) {
  return QDir(QStringLiteral(VELMORA_HELP_PAGES)).filePath(HelpPageName(language));
}

QString ShippedPage(Language language) {
  QFile file(ShippedPagePath(language));
  if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(file.fileName()));
  return QString::fromUtf8(file.readAll());
}

// The page as a reader sees it: "Found &amp; place" reads "Found & place".
QString ShippedPageText(Language language) {
  QTextDocument page;
  page.setHtml(ShippedPage(language));
  return page.toPlainText();
}

// Makes the shipped pages the ones the game finds, as installed copies in a system data folder.
void InstallPagesIn(const QTemporaryDir& data) {
  QVERIFY(QDir(data.path()).mkpath(QStringLiteral("velmora")));
  for (const Language language : {Language::Japanese, Language::English})
    QVERIFY(QFile::copy(ShippedPagePath(language), data.filePath(QStringLiteral("velmora/") + HelpPageName(language))));
  qputenv("XDG_DATA_DIRS", data.path().toLocal8Bit());
  qputenv("XDG_DATA_HOME", data.filePath(QStringLiteral("nowhere-home")).toLocal8Bit());
}

// Waits until every xdg-open the help command started has ended and been answered.
bool BrowserDone(const WindowFixture& f) {
  const auto* launcher = f.window.findChild<BrowserLauncher*>(QStringLiteral("BrowserLauncher"));
  return QTest::qWaitFor([launcher] { return launcher->findChildren<QProcess*>().isEmpty(); }, 5000);
}

}  // namespace

class HelpPageTest : public QObject {
  Q_OBJECT

 private slots:
  void findsThePageWhereItLies_data();
  void findsThePageWhereItLies();
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
  void cleanup() { velmora::UseLanguage(Language::Japanese); }
  void thePageTellsEveryKeyOfTheMenus_data();
  void thePageTellsEveryKeyOfTheMenus();
  void thePageCoversWhatANewcomerMustKnow_data();
  void thePageCoversWhatANewcomerMustKnow();
  void theEnglishPageHoldsNoJapanese();
  void aBrowserGetsThePage_data();
  void aBrowserGetsThePage();
  void withoutABrowserTheGameShowsThePage_data();
  void withoutABrowserTheGameShowsThePage();
  void theGamesHelpWindowFollowsALanguageSwitch();
  void aPageThatIsNoRegularFileIsRefusedByName_data();
  void aPageThatIsNoRegularFileIsRefusedByName();
};

// The languages a test runs in, one row each.
void AddLanguageRows() {
  QTest::addColumn<Language>("language");
  QTest::newRow("Japanese") << Language::Japanese;
  QTest::newRow("English") << Language::English;
}

void HelpPageTest::findsThePageWhereItLies_data() {
  QTest::addColumn<Language>("language");
  QTest::addColumn<QStringList>("pages");  // the copies that exist, relative to the prefix
  QTest::addColumn<QString>("found");
  const Language ja = Language::Japanese;
  const Language en = Language::English;
  QTest::newRow("build folder: beside the program") << ja << QStringList{"bin/Help.html"} << "bin/Help.html";
  QTest::newRow("installed: the data folder")
      << ja << QStringList{"share/velmora/Help.html"} << "share/velmora/Help.html";
  QTest::newRow("the copy beside the program comes first")
      << ja << QStringList{"bin/Help.html", "share/velmora/Help.html"} << "bin/Help.html";
  QTest::newRow("program elsewhere: a system data folder")
      << ja << QStringList{"data/velmora/Help.html"} << "data/velmora/Help.html";
  QTest::newRow("none: the installed place, to be named in the notice")
      << ja << QStringList{} << "share/velmora/Help.html";
  QTest::newRow("English, build folder: its own page beside the program")
      << en << QStringList{"bin/Help.html", "bin/Help.en.html"} << "bin/Help.en.html";
  QTest::newRow("English, installed: its own page in the data folder")
      << en << QStringList{"bin/Help.html", "share/velmora/Help.en.html"} << "share/velmora/Help.en.html";
  QTest::newRow("English, program elsewhere: a system data folder")
      << en << QStringList{"data/velmora/Help.html", "data/velmora/Help.en.html"} << "data/velmora/Help.en.html";
  QTest::newRow("English, only the Japanese page: the installed place of the English one")
      << en << QStringList{"bin/Help.html", "share/velmora/Help.html"} << "share/velmora/Help.en.html";
  QTest::newRow("Japanese, only the English page: the installed place of the Japanese one")
      << ja << QStringList{"bin/Help.en.html"} << "share/velmora/Help.html";
}

void HelpPageTest::findsThePageWhereItLies() {
  QFETCH(Language, language);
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
  QCOMPARE(FindHelpPage(prefix.filePath(QStringLiteral("bin")), language), prefix.filePath(found));
}

void HelpPageTest::thePageTellsEveryKeyOfTheMenus_data() { AddLanguageRows(); }

void HelpPageTest::thePageTellsEveryKeyOfTheMenus() {
  QFETCH(Language, language);
  QVERIFY(velmora::UseLanguage(language));
  WindowFixture f;
  const QString page = ShippedPage(language);
  const QString text = ShippedPageText(language);
  QStringList keys;
  QList<const QAction*> commands;
  for (const QAction* action : f.window.findChildren<QAction*>())
    if (!action->shortcut().isEmpty()) {
      keys << action->shortcut().toString(QKeySequence::PortableText);
      commands << action;
    }
  QVERIFY(keys.size() >= 11);  // the file menu's, the game menu's, how to play and quit
  for (const QString& key : keys) QVERIFY2(page.contains(key), qPrintable(key + QStringLiteral(" is not on the page")));
  // Each command is named as its menu names it in this language, so the reader finds it there.
  for (const QAction* command : commands) {
    const QString path = MenuPath(*command);
    QVERIFY2(text.contains(path), qPrintable(path + QStringLiteral(" is not on the page")));
  }
}

void HelpPageTest::thePageCoversWhatANewcomerMustKnow_data() {
  QTest::addColumn<Language>("language");
  QTest::addColumn<QString>("words");
  const Language ja = Language::Japanese;
  QTest::newRow("pause") << ja << "一時停止";
  QTest::newRow("the speeds") << ja << "とても速い";
  QTest::newRow("the log") << ja << "ゲーム → 記録";
  QTest::newRow("the chart") << ja << "ゲーム → 経営グラフ";
  QTest::newRow("the outlook") << ja << "3月末の見込み";
  QTest::newRow("the month-end warning") << ja << "このままでは3月末に資金がマイナスになってしまいます";
  QTest::newRow("the spending question") << ja << "実行しますか？";
  QTest::newRow("the save file") << ja << "Save.Oxil";
  QTest::newRow("the previous save") << ja << "Save.Oxil.bak";
  QTest::newRow("how not to lose") << ja << "負けないために";
  QTest::newRow("the annual upkeep") << ja << "階数×1000万円×ビルのレベル";
  QTest::newRow("the monthly upkeep") << ja << "階数×50万円×ビルのレベル";
  QTest::newRow("the bank failure") << ja << "1000万円になります";
  QTest::newRow("no building at level 1") << ja << "レベル1のうちは階を増やさない";
  QTest::newRow("consult only where it helps") << ja << "1.5倍以上";
  // The English page says the same in the words the English game shows.
  const Language en = Language::English;
  QTest::newRow("English: pause") << en << "Game → Pause";
  QTest::newRow("English: the speeds") << en << "Very fast";
  QTest::newRow("English: the log") << en << "Game → Log";
  QTest::newRow("English: the chart") << en << "Game → Finance chart";
  QTest::newRow("English: the outlook") << en << "March-end outlook";
  QTest::newRow("English: the month-end warning") << en << "At this rate funds will be negative at the end of March!";
  QTest::newRow("English: the spending question") << en << "Go ahead?";
  QTest::newRow("English: the save file") << en << "Save.Oxil";
  QTest::newRow("English: the previous save") << en << "Save.Oxil.bak";
  QTest::newRow("English: how not to lose") << en << "How not to lose";
  QTest::newRow("English: the annual upkeep") << en << "floors × 10 million yen × building level";
  QTest::newRow("English: the monthly upkeep") << en << "floors × 500,000 yen × building level";
  QTest::newRow("English: the first funds") << en << "1 billion yen";
  QTest::newRow("English: the first date") << en << "Week 1 of April, Year 1";
  QTest::newRow("English: the bank failure") << en << "Your funds become 10 million yen";
  QTest::newRow("English: no building at level 1") << en << "Do not add floors while the building is at level 1";
  QTest::newRow("English: consult only where it helps") << en << "at least 1.5 times their fewest rooms";
  QTest::newRow("English: the language menu") << en << "Game → 言語 / Language";
}

void HelpPageTest::thePageCoversWhatANewcomerMustKnow() {
  QFETCH(Language, language);
  QFETCH(QString, words);
  QVERIFY(ShippedPage(language).contains(words));
}

void HelpPageTest::theEnglishPageHoldsNoJapanese() {
  // Only the language menu's title, the same in both languages, is written in Japanese as well.
  QString text = ShippedPageText(Language::English);
  text.remove(QStringLiteral("言語 / Language"));
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    const bool japanese = (u >= 0x3000 && u <= 0x30ff) || (u >= 0x4e00 && u <= 0x9fff) || (u >= 0xff00 && u <= 0xffef);
    QVERIFY2(!japanese, qPrintable(QStringLiteral("Japanese on the English page: ") + c));
  }
}

void HelpPageTest::aBrowserGetsThePage_data() { AddLanguageRows(); }

void HelpPageTest::aBrowserGetsThePage() {
  QFETCH(Language, language);
  QTemporaryDir data;
  InstallPagesIn(data);
  QVERIFY(velmora::UseLanguage(language));
  WindowFixture f;
  f.window.show();
  const StandInBrowser browser(0);
  ModalDriver driver;
  f.Action(QStringLiteral("HelpAction")).trigger();
  QVERIFY(BrowserDone(f));
  QCOMPARE(browser.Opened(), QStringList{data.filePath(QStringLiteral("velmora/") + HelpPageName(language))});
  QVERIFY(driver.texts.isEmpty());
  QVERIFY(f.window.findChild<QTextBrowser*>(QStringLiteral("HelpWindow")) == nullptr);
}

void HelpPageTest::withoutABrowserTheGameShowsThePage_data() {
  QTest::addColumn<Language>("language");
  QTest::addColumn<int>("xdgOpenExit");  // -1: no xdg-open on the system
  QTest::addColumn<QString>("title");
  QTest::addColumn<QString>("words");
  // xdg-open exits 3 when it finds no program for the page, though it started.
  QTest::newRow("Japanese, xdg-open finds no browser") << Language::Japanese << 3 << "Velmora！ 遊び方"
                                                       << "負けないために";
  QTest::newRow("English, xdg-open finds no browser") << Language::English << 3 << "Velmora! How to play"
                                                      << "How not to lose";
  QTest::newRow("Japanese, xdg-open fails otherwise") << Language::Japanese << 1 << "Velmora！ 遊び方"
                                                      << "負けないために";
  QTest::newRow("Japanese, no xdg-open") << Language::Japanese << -1 << "Velmora！ 遊び方"
                                         << "負けないために";
}

void HelpPageTest::withoutABrowserTheGameShowsThePage() {
  QFETCH(Language, language);
  QFETCH(int, xdgOpenExit);
  QFETCH(QString, title);
  QFETCH(QString, words);
  QTemporaryDir data;
  InstallPagesIn(data);
  QVERIFY(velmora::UseLanguage(language));
  const auto browser =
      xdgOpenExit < 0 ? std::make_unique<StandInBrowser>() : std::make_unique<StandInBrowser>(xdgOpenExit);
  WindowFixture f;
  f.window.show();
  ModalDriver driver;
  f.Action(QStringLiteral("HelpAction")).trigger();
  // The game does not wait for xdg-open: the window comes once it has said it failed.
  QTRY_VERIFY(f.window.findChild<QTextBrowser*>(QStringLiteral("HelpWindow")) != nullptr);
  QCOMPARE(driver.texts, QStringList());  // no "could not open help"
  auto* help = f.window.findChild<QTextBrowser*>(QStringLiteral("HelpWindow"));
  QVERIFY(help->isVisible());
  QVERIFY(help->isWindow());
  QCOMPARE(help->windowTitle(), title);
  QVERIFY(help->toPlainText().contains(words));
  // F1 again brings the same window forward rather than opening a second one.
  f.Action(QStringLiteral("HelpAction")).trigger();
  QVERIFY(BrowserDone(f));
  QCOMPARE(f.window.findChildren<QTextBrowser*>(QStringLiteral("HelpWindow")).size(), 1);
}

void HelpPageTest::theGamesHelpWindowFollowsALanguageSwitch() {
  QTemporaryDir data;
  InstallPagesIn(data);
  const StandInBrowser noBrowser(3);
  WindowFixture f;
  f.window.show();
  f.Action(QStringLiteral("HelpAction")).trigger();
  QTRY_VERIFY(f.window.findChild<QTextBrowser*>(QStringLiteral("HelpWindow")) != nullptr);
  auto* help = f.window.findChild<QTextBrowser*>(QStringLiteral("HelpWindow"));
  QCOMPARE(help->windowTitle(), QStringLiteral("Velmora！ 遊び方"));

  f.Action(QStringLiteral("EnglishAction")).trigger();
  QCOMPARE(help->source(), QUrl::fromLocalFile(data.filePath(QStringLiteral("velmora/Help.en.html"))));
  QCOMPARE(help->windowTitle(), QStringLiteral("Velmora! How to play"));
  QCOMPARE(help->accessibleName(), QStringLiteral("Help"));
  QVERIFY(help->toPlainText().contains(QStringLiteral("How not to lose")));
  QVERIFY(!help->toPlainText().contains(QStringLiteral("負けないために")));
  // F1 in English brings the same window forward with the English page.
  f.Action(QStringLiteral("HelpAction")).trigger();
  QVERIFY(BrowserDone(f));
  QCOMPARE(f.window.findChildren<QTextBrowser*>(QStringLiteral("HelpWindow")), QList<QTextBrowser*>{help});
  QCOMPARE(help->windowTitle(), QStringLiteral("Velmora! How to play"));

  f.Action(QStringLiteral("JapaneseAction")).trigger();
  QCOMPARE(help->source(), QUrl::fromLocalFile(data.filePath(QStringLiteral("velmora/Help.html"))));
  QCOMPARE(help->windowTitle(), QStringLiteral("Velmora！ 遊び方"));
  QCOMPARE(help->accessibleName(), QStringLiteral("ヘルプ"));
}

void HelpPageTest::aPageThatIsNoRegularFileIsRefusedByName_data() {
  QTest::addColumn<QString>("thing");
  QTest::addColumn<QString>("reason");
  QTest::newRow("a named pipe") << "pipe"
                                << "名前付きパイプ";
  QTest::newRow("a link to a device") << "device"
                                      << "デバイス";
  QTest::newRow("a folder") << "folder"
                            << "フォルダ";
  QTest::newRow("a file too large") << "large"
                                    << "ファイルが大きすぎます";
}

// A pipe in the page's place would hold the game for ever, a device would be read without end: neither the game
// nor a browser is given it, and the player is told which file it is and what.
void HelpPageTest::aPageThatIsNoRegularFileIsRefusedByName() {
  QFETCH(QString, thing);
  QFETCH(QString, reason);
  QTemporaryDir data;
  InstallPagesIn(data);
  const QString page = data.filePath(QStringLiteral("velmora/Help.html"));
  QVERIFY(QFile::remove(page));
  if (thing == "pipe") QCOMPARE(::mkfifo(QFile::encodeName(page).constData(), 0600), 0);
  if (thing == "device") QVERIFY(QFile::link(QStringLiteral("/dev/zero"), page));
  if (thing == "folder") QVERIFY(QDir().mkpath(page));
  if (thing == "large") {
    QFile file(page);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(QByteArray(static_cast<qsizetype>(HelpPageSizeLimit) + 1, ' ')) > 0);
  }
  WindowFixture f;
  f.window.show();
  const StandInBrowser browser(0);
  ModalDriver driver;
  f.Action(QStringLiteral("HelpAction")).trigger();
  QVERIFY(BrowserDone(f));
  QCOMPARE(browser.Opened(), QStringList());
  QCOMPARE(driver.texts.size(), 1);
  QVERIFY2(driver.texts[0].contains(page) && driver.texts[0].contains(reason), qPrintable(driver.texts[0]));
  QVERIFY(f.window.findChild<QTextBrowser*>(QStringLiteral("HelpWindow")) == nullptr);

  // The game's own window reads what a page names the same way: a page put in place after the check shows
  // nothing rather than holding the game.
  HelpWindow window(page, nullptr);
  QVERIFY(window.toPlainText().isEmpty());
}

QTEST_MAIN(HelpPageTest)
#include "HelpPageTest.moc"
