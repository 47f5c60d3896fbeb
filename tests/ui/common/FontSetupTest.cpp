// Guards the game font: "ＭＳ Ｐゴシック" must come out as a font that can draw Japanese, not a Latin fallback.
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>

#include "ui/common/FontSetup.h"

using namespace velmora::ui;

class FontSetupTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { InstallGameFonts(); }
  void resolvesToAJapaneseFamily();
  void keepsSizeAndWeight();
  void isTheApplicationFont();
};

void FontSetupTest::resolvesToAJapaneseFamily() {
  for (const QFont& font : {GameFont(12, true), QFont(QStringLiteral("MS PGothic"))}) {
    const QString family = QFontInfo(font).family();
    QVERIFY2(QFontDatabase::writingSystems(family).contains(QFontDatabase::Japanese), qPrintable(family));
    // fonts-ipafont-gothic is one of the project's packages; where it is installed it is the one chosen.
    if (QFontDatabase::families().contains(QStringLiteral("IPAPGothic")))
      QCOMPARE(family, QStringLiteral("IPAPGothic"));
  }
}

void FontSetupTest::keepsSizeAndWeight() {
  const QFont font = GameFont(15.75, true);
  QCOMPARE(font.family(), QStringLiteral("ＭＳ Ｐゴシック"));
  QCOMPARE(font.pointSizeF(), 15.75);
  QVERIFY(font.bold());
  QVERIFY(!GameFont(9, false).bold());
}

void FontSetupTest::isTheApplicationFont() {
  QCOMPARE(QApplication::font().family(), QStringLiteral("ＭＳ Ｐゴシック"));
  QVERIFY(QFontDatabase::writingSystems(QFontInfo(QApplication::font()).family()).contains(QFontDatabase::Japanese));
}

QTEST_MAIN(FontSetupTest)
#include "FontSetupTest.moc"
