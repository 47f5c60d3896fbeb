// Guards ヘルプ → キー操作一覧 and ヘルプ → Velmoraについて: the list holds every key the menus give and the keys the
// windows answer, in the language in use, and the About box names the version, the licences and the authors.
#include <QAction>
#include <QKeySequence>
#include <QMenuBar>
#include <QMessageBox>
#include <QSet>
#include <QTableWidget>
#include <QtTest>

#include "ModalDriver.h"
#include "NamedChild.h"
#include "WindowFixture.h"
#include "core/language/Translation.h"
#include "ui/shell/GameKeys.h"
#include "ui/shell/KeyListWindow.h"

using namespace velmora::ui;
using velmora::Language;
using velmora::testing::NamedChild;
using velmora::testing::WindowFixture;

namespace {

// The table's rows as "key | where | what".
QSet<QString> Rows(const QTableWidget& table) {
  QSet<QString> rows;
  for (int row = 0; row < table.rowCount(); ++row)
    rows << table.item(row, 0)->text() + QStringLiteral(" | ") + table.item(row, 1)->text() + QStringLiteral(" | ") +
                table.item(row, 2)->text();
  return rows;
}

// The table's cells in the first two columns, for "is this key or place listed".
QSet<QString> Cells(const QTableWidget& table, int column) {
  QSet<QString> cells;
  for (int row = 0; row < table.rowCount(); ++row) cells << table.item(row, column)->text();
  return cells;
}

}  // namespace

class HelpMenuTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { velmora::UseLanguage(Language::Japanese); }

  void theKeyListHoldsEveryCommandsKey() {
    WindowFixture f;
    f.window.show();
    f.Action(QStringLiteral("KeyListAction")).trigger();
    auto* list = NamedChild<KeyListWindow>(f.window, "KeyListWindow");
    QVERIFY(list->isVisible() && list->isWindow());
    QCOMPARE(list->windowTitle(), QStringLiteral("キー操作一覧"));
    const auto* table = NamedChild<QTableWidget>(*list, "KeyTable");
    const QSet<QString> keys = Cells(*table, 0);
    const QSet<QString> places = Cells(*table, 1);
    int commands = 0;
    for (const QAction* action : f.window.findChildren<QAction*>()) {
      if (action->shortcut().isEmpty() || !action->isVisible()) continue;
      ++commands;
      const QString key = action->shortcut().toString(QKeySequence::NativeText);
      QVERIFY2(keys.contains(key), qPrintable(key));
      QVERIFY2(places.contains(MenuPath(*action)), qPrintable(MenuPath(*action)));
    }
    QVERIFY(commands >= 14);
    // The menus' access keys and the keys the windows answer are there too.
    for (const char* other : {"Alt+F", "Alt+H", "Alt / F10", "Enter", "Esc / Ctrl+W", "PgUp / PgDown", "Enter / Space"})
      QVERIFY2(keys.contains(QString::fromUtf8(other)), other);
    QVERIFY(places.contains(QStringLiteral("ヘルプ → 使い方")));

    // ヘルプ → キー操作一覧 again brings the same window forward.
    f.Action(QStringLiteral("KeyListAction")).trigger();
    QCOMPARE(f.window.findChildren<KeyListWindow*>().size(), 1);
  }

  void theKeyListFollowsALanguageSwitch() {
    WindowFixture f;
    f.window.show();
    f.Action(QStringLiteral("KeyListAction")).trigger();
    auto* list = NamedChild<KeyListWindow>(f.window, "KeyListWindow");
    f.Action(QStringLiteral("EnglishAction")).trigger();
    QCOMPARE(list->windowTitle(), QStringLiteral("List of keys"));
    const auto* table = NamedChild<QTableWidget>(*list, "KeyTable");
    QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("Key"));
    const QSet<QString> rows = Rows(*table);
    QVERIFY(rows.contains(QStringLiteral("F1 | Help → How to play | ")));
    QVERIFY(rows.contains(QStringLiteral("Ctrl+L | Game → Log | ")));
    QVERIFY(rows.contains(QStringLiteral("Enter | Every window | Presses the chosen button")));
  }

  void theAboutBoxNamesVersionLicencesAndAuthors() {
    WindowFixture f;
    f.window.show();
    ModalDriver driver(QMessageBox::Close);
    f.Action(QStringLiteral("AboutAction")).trigger();
    QCOMPARE(driver.texts.size(), 1);
    QCOMPARE(driver.titles.value(0), QStringLiteral("Velmoraについて"));
    const QString text = driver.texts.value(0);
    for (const char* words : {VELMORA_VERSION, "GPL-3.0-or-later", "https://www.gnu.org/licenses/gpl-3.0.html",
                              "Velmoraの開発者", "fonts-ipafont-gothic", "IPA フォントライセンス", "Qt"})
      QVERIFY2(text.contains(QString::fromUtf8(words)), words);
  }
};

QTEST_MAIN(HelpMenuTest)
#include "HelpMenuTest.moc"
