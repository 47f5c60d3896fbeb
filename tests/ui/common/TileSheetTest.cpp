// Guards the English tile sheets: the Japanese drawing exactly, except for the words drawn into it (the lobby's
// sign and the tile asking to choose on the right), which are English; and that the sheets in use follow the
// language.
#include <QImage>
#include <QRect>
#include <QTest>

#include "core/language/Translation.h"
#include "ui/common/TileSheet.h"

using velmora::Language;
using velmora::UseLanguage;
using namespace velmora::ui;

namespace {

// Where the sheets hold words: the sign above the lobby's desk (column 1) and the text of the tile of row 1,
// column 0, above its arrow.
const QRect LobbySign(265, 30, 70, 24);
const QRect ChooseOnTheRightWords(10, 230, 180, 110);

bool InWords(int x, int y) { return LobbySign.contains(x, y) || ChooseOnTheRightWords.contains(x, y); }

bool SameWithin(const QImage& one, const QImage& other, const QRect& area) {
  return one.copy(area) == other.copy(area);
}

// Pixels drawn white, the words' colour, in an area.
int WhitePixels(const QImage& sheet, const QRect& area) {
  int white = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (sheet.pixel(x, y) == qRgb(255, 255, 255)) ++white;
  return white;
}

}  // namespace

class TileSheetTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { UseLanguage(Language::Japanese); }

  void theEnglishSheetsDifferOnlyInTheirWords_data() {
    QTest::addColumn<bool>("white");
    QTest::newRow("the floor's grey sheet") << false;
    QTest::newRow("the company windows' white sheet") << true;
  }

  void theEnglishSheetsDifferOnlyInTheirWords() {
    QFETCH(bool, white);
    const auto sheet = [white]() -> QImage { return white ? WhiteKindSheet() : KindSheet(); };
    QVERIFY(UseLanguage(Language::Japanese));
    const QImage japanese = sheet();
    QVERIFY(UseLanguage(Language::English));
    const QImage english = sheet();
    QVERIFY(!english.isNull());
    QCOMPARE(english.size(), japanese.size());
    QCOMPARE(english.format(), japanese.format());
    bool sameElsewhere = true;
    for (int y = 0; y < english.height() && sameElsewhere; ++y)
      for (int x = 0; x < english.width() && sameElsewhere; ++x)
        sameElsewhere = InWords(x, y) || english.pixel(x, y) == japanese.pixel(x, y);
    QVERIFY(sameElsewhere);
    for (const QRect& words : {LobbySign, ChooseOnTheRightWords}) {
      QVERIFY(!SameWithin(english, japanese, words));
      QVERIFY(WhitePixels(english, words) > 0);
    }
    // Back in Japanese, the Japanese sheet again.
    QVERIFY(UseLanguage(Language::Japanese));
    QCOMPARE(sheet(), japanese);
  }
};

QTEST_MAIN(TileSheetTest)
#include "TileSheetTest.moc"
