// Guards where the help command finds Help.html: beside the program in a build folder, in the data folder of an
// installation (bin/../share/velmora) or of the system, and the installed place when none has it.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "ui/shell/HelpPage.h"

using namespace velmora::ui;

class HelpPageTest : public QObject {
  Q_OBJECT

 private slots:
  void findsThePageWhereItLies_data();
  void findsThePageWhereItLies();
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

QTEST_MAIN(HelpPageTest)
#include "HelpPageTest.moc"
