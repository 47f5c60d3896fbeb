// Guards the company windows in English, with the game's own catalogue: every kind and genre ("Japanese
// Restaurant", "Business Hotel") is shown whole in the 種類 boxes of the confirmation, the room tenant and the
// company information windows, and the information window's date frame names the month.
#include <algorithm>
#include <memory>

#include <QLabel>
#include <QtTest>

#include "GameFixture.h"
#include "NamedChild.h"
#include "core/building/FloorLayout.h"
#include "core/building/Placement.h"
#include "core/language/Translation.h"
#include "core/simulation/ClockTick.h"
#include "core/state/CatalogNames.h"
#include "ui/common/FontSetup.h"
#include "ui/companies/CompanyConfirmationDialog.h"
#include "ui/companies/CompanyInfoWindow.h"
#include "ui/companies/RoomTenantWindow.h"

using namespace velmora;
using namespace velmora::ui;
using velmora::testing::NamedChild;

Q_DECLARE_METATYPE(velmora::CompanyKind)

namespace {

// The type box's text, inside its frame and margins (the text is centred, so no indent is kept).
void CheckWhole(const QWidget& window, const QString& expected) {
  const QLabel* type = NamedChild<QLabel>(window, "TypeLabel");
  QCOMPARE(type->text(), expected);
  const int room = type->contentsRect().width() - 2 * type->margin();
  // The ink too: the "J" of "Japanese" reaches left of its advance.
  const QFontMetrics metrics(type->font());
  const int width = std::max(metrics.horizontalAdvance(type->text()), metrics.boundingRect(type->text()).width());
  QVERIFY2(width <= room, qPrintable(QStringLiteral("%1 px in %2").arg(width).arg(room)));
}

}  // namespace

class EnglishCompanyWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  // The faces the program itself uses, so that widths are measured as the player sees them.
  void initTestCase() {
    InstallGameFonts();
    QVERIFY(UseLanguage(Language::English));
  }
  void cleanupTestCase() { UseLanguage(Language::Japanese); }

  void everyTypeShowsWhole_data() {
    QTest::addColumn<CompanyKind>("kind");
    QTest::addColumn<int>("genre");
    QTest::newRow("office") << CompanyKind::Office << 0;
    for (int genre = FirstGenre; genre < FirstGenre + GenreCount; ++genre) {
      QTest::addRow("restaurant %d", genre) << CompanyKind::Restaurant << genre;
      QTest::addRow("hotel %d", genre) << CompanyKind::Hotel << genre;
    }
  }

  void everyTypeShowsWhole() {
    QFETCH(CompanyKind, kind);
    QFETCH(int, genre);
    const auto genreCode = static_cast<std::uint8_t>(genre);
    const QString type = QString::fromStdString(TypeName(genreCode, kind));
    GameFixture game;
    game.AddCompany(1, kind, genreCode, 1, CompanyStatus::Open);

    PlacementSummary summary;
    summary.TypeText = type.toStdString();
    const CompanyConfirmationDialog confirmation(game.session, summary);
    CheckWhole(confirmation, type);

    RoomTenantWindow tenant(game.session, game.observer);
    tenant.showRoom(FirstTenantFloor, 1, TileColumnOfRoom(game.state, FirstTenantFloor, 0));
    CheckWhole(tenant, type);

    const CompanyInfoWindow information(game.session, game.observer);
    CheckWhole(information, type);
  }

  // English names the month in the frame's own text ("Week 1 of April, Year 1"), in one face all year: the longest
  // name fits, and the week and the year stand in their blanks on either side of it.
  void englishNamesTheMonth() {
    GameFixture game;
    game.state.EventCalendar = {};  // no events: only the calendar moves
    CompanyInfoWindow window(game.session, game.observer);
    QLabel* frame = NamedChild<QLabel>(window, "DateFrame");
    QCOMPARE(frame->text(), QStringLiteral("Week    of April, Year       "));
    QVERIFY(NamedChild<QLabel>(window, "MonthLabel")->isHidden());
    QCOMPARE(NamedChild<QLabel>(window, "WeekLabel")->text(), QStringLiteral("1"));
    QCOMPARE(NamedChild<QLabel>(window, "YearLabel")->text(), QStringLiteral("1"));
    const QFont aprilFace = frame->font();

    for (int week = 0; week < 5 * WeeksPerMonth; ++week) ClockTick(game.session);
    game.state.Building.Today.Year = MaxYear;
    emit game.observer.dateChanged();
    QCOMPARE(frame->text(), QStringLiteral("Week    of September, Year       "));
    QCOMPARE(frame->font(), aprilFace);
    const QFontMetrics letters(frame->font());
    const int room = frame->contentsRect().width() - 2 * frame->margin() - frame->indent();
    QVERIFY2(letters.horizontalAdvance(frame->text()) <= room, qPrintable(frame->text()));
    QLabel* weekLabel = NamedChild<QLabel>(window, "WeekLabel");
    QLabel* yearLabel = NamedChild<QLabel>(window, "YearLabel");
    const int textLeft = frame->x() + frame->contentsRect().left() + frame->indent();
    QVERIFY(weekLabel->x() >= textLeft + letters.horizontalAdvance(QStringLiteral("Week")));
    QVERIFY(weekLabel->geometry().right() < textLeft + letters.horizontalAdvance(QStringLiteral("Week   ")));
    QVERIFY(yearLabel->x() >= textLeft + letters.horizontalAdvance(QStringLiteral("Week    of September, Year ")));
    for (QLabel* number : {weekLabel, yearLabel}) {
      QVERIFY(frame->geometry().contains(number->geometry()));
      QVERIFY(QFontMetrics(number->font()).horizontalAdvance(number->text()) <= number->width());
    }
    QCOMPARE(yearLabel->text(), QStringLiteral("100"));
    QVERIFY(yearLabel->alignment() & Qt::AlignLeft);
  }
};

QTEST_MAIN(EnglishCompanyWindowsTest)
#include "EnglishCompanyWindowsTest.moc"
