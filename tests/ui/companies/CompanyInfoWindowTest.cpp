// Guards the company information window and its list as the player sees them: the new game's figures, rows,
// scrolling with the highlighted row, opening and closing through the button's questions, and long names shown
// whole in a tooltip, and the funds' tooltip naming the rules and the loan being repaid.
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include "GameFixture.h"
#include "ModalDriver.h"
#include "NamedChild.h"
#include "TestCatalogue.h"
#include "core/actions/NewGameAction.h"
#include "core/companies/Business.h"
#include "core/language/Translation.h"
#include "core/simulation/ClockTick.h"
#include "core/state/Funds.h"
#include "core/state/MoneyText.h"
#include "core/state/RecordRules.h"
#include "ui/common/FontSetup.h"
#include "ui/companies/CompanyInfoWindow.h"
#include "ui/companies/CompanyListView.h"

using namespace velmora;
using namespace velmora::ui;
using velmora::testing::NamedChild;

// Registering RuleSet as a metatype lets it be used as a QTest data column and read back with
// QFETCH.
Q_DECLARE_METATYPE(velmora::RuleSet)

namespace {

// Reads a label's text as it is shown.
QString Text(QLabel* label) { return label->text(); }

// A label of the window by its name: "YearLabel", "FundsLabel", "CompanyNameLabel" ...
QLabel* Label(const CompanyInfoWindow& window, const char* name) { return NamedChild<QLabel>(window, name); }

// The open/close button's caption switches between 営業 and 休業 with the selected company's status.
QPushButton* OpenClose(const CompanyInfoWindow& window) { return NamedChild<QPushButton>(window, "OpenCloseButton"); }

CompanyListView* List(const CompanyInfoWindow& window) { return NamedChild<CompanyListView>(window, "CompanyList"); }

// The scroll bar is looked up as a named child of the list, not of the window.
QScrollBar* ScrollBar(const CompanyListView& list) { return NamedChild<QScrollBar>(list, "ScrollBar"); }

// The label of a row's column: No, kind, genre, rooms, this month's result.
QLabel* RowLabel(const CompanyListView& list, int row, int column) {
  // Columns are indexed from 0 to 4 in this order. A cell's object name is the column name, an
  // underscore and the row, so row 2 of column 1 is "Kind_2".
  static const char* const columns[] = {"Number", "Kind", "Genre", "Rooms", "Result"};
  return NamedChild<QLabel>(list, QStringLiteral("%1_%2").arg(QLatin1String(columns[column])).arg(row));
}

// A row counts as highlighted when its first cell fills its background, which is how the list
// paints the selection.
bool Highlighted(const CompanyListView& list, int row) { return RowLabel(list, row, 0)->autoFillBackground(); }

}  // namespace

class CompanyInfoWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // The faces the program itself uses, so that widths are measured as the player sees them.
  void initTestCase() { InstallGameFonts(); }
  // Runs after every test and puts back Japanese and the standard rules, because some tests switch
  // them and the change would otherwise carry into the next test.
  void cleanup() {
    UseLanguage(Language::Japanese);
    PlayBy(RuleSet::Standard);
  }

  void showsANewGame() {
    GameFixture game;
    CompanyInfoWindow window(game.session, game.observer);
    // Added to the MDI area, so pos() is measured inside the area and widget() is the content
    // whose size is fixed.
    game.area.addSubWindow(&window);
    window.show();

    QCOMPARE(window.windowTitle(), QStringLiteral("会社情報"));
    QCOMPARE(window.pos(), QPoint(0, 0));
    QCOMPARE(window.widget()->size(), QSize(751, 200));
    // The frame holds only blanks where the numbers go, and the year, month and week labels sit on
    // top of those blanks.
    QCOMPARE(Text(Label(window, "DateFrame")), QStringLiteral("      年目   月   週"));
    QCOMPARE(Text(Label(window, "YearLabel")), QStringLiteral("1"));
    QCOMPARE(Text(Label(window, "MonthLabel")), QStringLiteral("4"));
    QCOMPARE(Text(Label(window, "WeekLabel")), QStringLiteral("1"));
    // Funds is counted in 万円, so the new game's 100000 is shown as 10億0000万円.
    QCOMPARE(Text(Label(window, "FundsLabel")), QStringLiteral("10億0000万円"));
    QVERIFY(Label(window, "FundsLabel")->alignment() & Qt::AlignRight);
    QCOMPARE(Text(Label(window, "BuildingNameLabel")), QStringLiteral("ベルモア"));
    QCOMPARE(Text(Label(window, "BuildingLevelLabel")), QStringLiteral("1"));
    QCOMPARE(Text(Label(window, "RoomSlotsLabel")), QStringLiteral("5"));

    CompanyListView* list = List(window);
    // The first listed company starts out selected, and its row carries the highlight.
    QCOMPARE(list->selectedCompany(), std::int16_t{1});
    QVERIFY(Highlighted(*list, 0));
    QCOMPARE(RowLabel(*list, 0, 0)->palette().color(QPalette::Window), QColor(255, 255, 128));
    QCOMPARE(Text(RowLabel(*list, 0, 1)), QStringLiteral("オフィス"));
    // A new game has one company, so row 1 is blank.
    QCOMPARE(Text(RowLabel(*list, 1, 0)), QString());
    QCOMPARE(Text(Label(window, "CompanyNameLabel")), QStringLiteral("アルファ商事"));
    QCOMPARE(Text(Label(window, "TypeLabel")), QStringLiteral("オフィス"));
    QCOMPARE(Text(Label(window, "StatusLabel")), QStringLiteral("営業不可"));
    QCOMPARE(OpenClose(window)->text(), QStringLiteral("休業"));
    QVERIFY(!NamedChild<QLabel>(window, "Picture")->pixmap().isNull());
    // With one company every row fits, so the scroll bar is disabled.
    QVERIFY(!ScrollBar(*list)->isEnabled());
  }

  void listsCompaniesByPositionAndClickSelects() {
    GameFixture game;
    game.AddCompany(3, CompanyKind::Hotel, 4, 2, CompanyStatus::Closed);
    // Entries 3 and 4 are added, and entry 2 is left empty.
    game.AddCompany(4, CompanyKind::Restaurant, 2, 3, CompanyStatus::Open).Profit = 100;
    CompanyInfoWindow window(game.session, game.observer);
    CompanyListView* list = List(window);

    QCOMPARE(Text(RowLabel(*list, 0, 0)), QStringLiteral("1"));
    // The No column counts listed positions, not entry indices: entry 3 shows as 2 and entry 4 as
    // 3.
    QCOMPARE(Text(RowLabel(*list, 1, 0)), QStringLiteral("2"));
    QCOMPARE(Text(RowLabel(*list, 1, 2)), QStringLiteral("スイート"));
    QCOMPARE(Text(RowLabel(*list, 2, 0)), QStringLiteral("3"));
    QCOMPARE(Text(RowLabel(*list, 2, 3)), QStringLiteral("3"));
    // Worked number: a profit of 100 minus 3 rooms × 22 gives a result of 34.
    QCOMPARE(Text(RowLabel(*list, 2, 4)), QString::fromStdString(MoneyText(100 - 3 * 22)));

    // Clicking any cell of row 2 selects entry 4, the company listed there, and the detail labels
    // follow it.
    QTest::mouseClick(RowLabel(*list, 2, 4), Qt::LeftButton);
    QCOMPARE(list->selectedCompany(), std::int16_t{4});
    QVERIFY(Highlighted(*list, 2));
    QVERIFY(!Highlighted(*list, 0));
    QCOMPARE(Text(Label(window, "CompanyNameLabel")), QStringLiteral("会社4"));
    QCOMPARE(Text(Label(window, "TypeLabel")), QStringLiteral("中華レストラン"));
    QCOMPARE(Text(Label(window, "RoomCountLabel")), QStringLiteral("3"));
    QCOMPARE(Text(Label(window, "ResultLabel")), QString::fromStdString(MoneyText(34)));

    // Clicking a blank row keeps the current selection and its highlight.
    QTest::mouseClick(RowLabel(*list, 5, 1), Qt::LeftButton);  // a blank row
    QCOMPARE(list->selectedCompany(), std::int16_t{4});
    QVERIFY(Highlighted(*list, 2));
  }

  void scrollingKeepsTheHighlightedRow() {
    GameFixture game;
    // Together with company 1 this lists nine companies. Eight rows are shown, so the scroll range
    // ends at 1.
    for (int i = 2; i <= 9; ++i) game.AddCompany(i, CompanyKind::Office, 0, 1, CompanyStatus::Closed, i);
    CompanyInfoWindow window(game.session, game.observer);
    CompanyListView* list = List(window);
    QScrollBar* scrolls = ScrollBar(*list);
    QVERIFY(scrolls->isEnabled());
    QCOMPARE(scrolls->maximum(), 1);

    // Row 3 holds entry 4 while the view is at the top.
    QTest::mouseClick(RowLabel(*list, 3, 0), Qt::LeftButton);
    QCOMPARE(list->selectedCompany(), std::int16_t{4});
    // After one step down the highlight stays on row 3, which now holds entry 5, so the selection
    // follows the row and not the company.
    scrolls->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(Text(RowLabel(*list, 0, 0)), QStringLiteral("2"));
    QCOMPARE(Text(RowLabel(*list, 7, 0)), QStringLiteral("9"));
    QVERIFY(Highlighted(*list, 3));
    QCOMPARE(list->selectedCompany(), std::int16_t{5});
    QCOMPARE(Text(Label(window, "CompanyNameLabel")), QStringLiteral("会社5"));

    // A company leaves the list: the view moves back to the top and the row's company follows.
    game.state.Building.Companies[9].Name.clear();
    // The signal makes the list rebuild. Eight companies now fit, so the scroll bar is disabled,
    // the view returns to the top, and row 3 holds entry 4 again.
    emit game.observer.companiesChanged();
    QVERIFY(!scrolls->isEnabled());
    QCOMPARE(Text(RowLabel(*list, 0, 0)), QStringLiteral("1"));
    QCOMPARE(list->selectedCompany(), std::int16_t{4});
  }

  void opensAndClosesThroughQuestions() {
    GameFixture game;
    game.AddCompany(2, CompanyKind::Restaurant, 1, 3, CompanyStatus::Closed);
    CompanyInfoWindow window(game.session, game.observer);
    window.show();
    // Row 1 holds the closed restaurant, so the button offers to open it.
    QTest::mouseClick(RowLabel(*List(window), 1, 0), Qt::LeftButton);
    QCOMPARE(OpenClose(window)->text(), QStringLiteral("営業"));

    {
      // Answering Yes to the question opens the company.
      ModalDriver answer(QMessageBox::Yes);
      QTest::mouseClick(OpenClose(window), Qt::LeftButton);
      QVERIFY(!answer.texts.isEmpty());
      QCOMPARE(answer.texts.value(0), QStringLiteral("営業しますか？営業すると利益が生まれます"));
      QCOMPARE(answer.icons.value(0), QMessageBox::Question);
    }
    QCOMPARE(game.state.Building.Companies[2].Status, CompanyStatus::Open);
    QCOMPARE(Text(Label(window, "StatusLabel")), QStringLiteral("営業中"));
    QCOMPARE(OpenClose(window)->text(), QStringLiteral("休業"));
    // Opening does not touch the funds, which are still the new game's 100000.
    QCOMPARE(game.state.Building.Funds, 100000);

    {
      // Answering No leaves the company open.
      ModalDriver answer(QMessageBox::No);
      QTest::mouseClick(OpenClose(window), Qt::LeftButton);
      QCOMPARE(answer.texts.value(0), QStringLiteral("休業しますか？休業すると利益がなくなります"));
    }
    QCOMPARE(game.state.Building.Companies[2].Status, CompanyStatus::Open);

    // The profit is set first, so the test can show that closing clears it.
    game.state.Building.Companies[2].Profit = 500;
    {
      ModalDriver answer(QMessageBox::Yes);
      QTest::mouseClick(OpenClose(window), Qt::LeftButton);
      QVERIFY(!answer.texts.isEmpty());
    }
    QCOMPARE(game.state.Building.Companies[2].Status, CompanyStatus::Closed);
    QCOMPARE(game.state.Building.Companies[2].Profit, 0);
    // Worked number: a profit of 0 minus 3 rooms × 22 gives -66, in both the detail label and the
    // list row.
    QCOMPARE(Text(Label(window, "ResultLabel")), QString::fromStdString(MoneyText(-66)));
    QCOMPARE(Text(RowLabel(*List(window), 1, 4)), QString::fromStdString(MoneyText(-66)));

    // Company 1 cannot be opened: the click only shows a plain Ok box with no icon.
    QTest::mouseClick(RowLabel(*List(window), 0, 0), Qt::LeftButton);  // company 1: status 0
    {
      ModalDriver answer(QMessageBox::Ok);
      QTest::mouseClick(OpenClose(window), Qt::LeftButton);
      QCOMPARE(answer.texts.value(0), QStringLiteral("営業できません"));
      QCOMPARE(answer.icons.value(0), QMessageBox::NoIcon);
      QCOMPARE(answer.buttons.value(0), QList<QMessageBox::StandardButton>{QMessageBox::Ok});
    }
  }

  void followsTheClockAndTheFunds() {
    GameFixture game;
    game.state.EventCalendar = {};  // no events: only the calendar moves
    CompanyInfoWindow window(game.session, game.observer);
    // Four ticks move from week 1 of month 4 to week 1 of month 5.
    for (int i = 0; i < 4; ++i) ClockTick(game.session);
    QCOMPARE(Text(Label(window, "MonthLabel")), QStringLiteral("5"));
    QCOMPARE(Text(Label(window, "WeekLabel")), QStringLiteral("1"));
    // The funds label follows the stored amount after a payment.
    PayMoney(game.session, 1);
    QCOMPARE(Text(Label(window, "FundsLabel")), QString::fromStdString(MoneyText(game.state.Building.Funds)));

    game.state.Building.BuildingLevel = 3;
    game.state.Building.FloorCount = 20;
    // The monthly roll recounts the room slots for the raised level and floor count.
    RollMonthlyProfit(game.session, CompanyScope::AllPlayerCompanies(), 0);
    QCOMPARE(Text(Label(window, "RoomSlotsLabel")), QStringLiteral("180"));
  }

  // A translation may write the date with no spaces of its own and in its own order: each number still stands in
  // a blank of its own, after the letters before its placeholder, wide enough for its widest value. Spaces before
  // a placeholder widen its blank.
  void eachNumberStandsWhereItsPlaceholderIs() {
    QTemporaryDir folder;
    // The translation puts week first and year last, with no spaces of its own except the two
    // before {month}.
    velmora::testing::WriteTestCatalogue(folder.path().toStdString(), Language::English,
                                         {{"{year}年目{month}月{week}週", "W{week}/M  {month}/Y{year}"}});
    QVERIFY(UseLanguage(Language::English, {folder.path().toStdString()}));
    GameFixture game;
    // The largest value of each field, so each blank has to fit its widest number.
    game.state.Building.Today = GameDate{100, 12, 4};
    CompanyInfoWindow window(game.session, game.observer);
    QLabel* frame = Label(window, "DateFrame");
    const QString text = Text(frame);
    // Each placeholder becomes blanks. The month's blank is two spaces wider than the week's
    // because of the two spaces before {month} in the translation.
    QCOMPARE(text, QStringLiteral("W   /M     /Y      "));
    const QFontMetrics letters(frame->font());
    // leftmost tracks the right edge of the previous label, so the labels must come left to right
    // without overlapping.
    int leftmost = frame->x();
    const struct {
      const char* label;
      const char* widest;
      QString before;  // the frame's text before the number's blank
    } numbers[] = {{"WeekLabel", "4", QStringLiteral("W")},
                   {"MonthLabel", "12", QStringLiteral("W   /M")},
                   {"YearLabel", "100", QStringLiteral("W   /M     /Y")}};
    for (const auto& number : numbers) {
      QLabel* label = Label(window, number.label);
      // Each number must start after the frame's letters that come before its blank.
      QVERIFY2(label->x() >= frame->x() + letters.horizontalAdvance(number.before), number.label);
      QVERIFY2(label->x() >= leftmost, number.label);
      QVERIFY2(frame->geometry().contains(label->geometry()), number.label);
      // The label must be wide enough for the widest value, not only for the value shown now.
      QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(QLatin1String(number.widest)) <= label->width(),
               number.label);
      leftmost = label->geometry().right() + 1;
    }
    // The month label is wider than the week label because of its two extra spaces.
    QVERIFY(Label(window, "MonthLabel")->width() > Label(window, "WeekLabel")->width());
    QCOMPARE(Text(Label(window, "YearLabel")), QStringLiteral("100"));
    QCOMPARE(Text(Label(window, "MonthLabel")), QStringLiteral("12"));
    QCOMPARE(Text(Label(window, "WeekLabel")), QStringLiteral("4"));
  }

  void longestFundsStayWhole_data() {
    QTest::addColumn<int>("funds");
    QTest::newRow("level three threshold") << 10'000'000;
    QTest::newRow("most 億") << 99'999'999;
    QTest::newRow("deep debt") << -99'999'999;
    // 2'000'000'000 still fits in int, whose maximum is 2147483647.
    QTest::newRow("兆") << 2'000'000'000;
  }

  // The amount is right-aligned: one too wide for the label would lose its leading digits under the frame.
  void longestFundsStayWhole() {
    QFETCH(int, funds);
    GameFixture game;
    CompanyInfoWindow window(game.session, game.observer);
    // Setting Funds alone does not refresh the label; the fundsChanged signal makes the window
    // redraw it.
    game.state.Building.Funds = funds;
    emit game.observer.fundsChanged();
    QLabel* label = Label(window, "FundsLabel");
    QCOMPARE(Text(label), QString::fromStdString(MoneyText(funds)));
    const QFontMetrics metrics(label->font());
    // The test keeps half an 'x' width spare inside the contents, so text that only just fits
    // still fails.
    const int room = label->contentsRect().width() - metrics.horizontalAdvance(QChar('x')) / 2;
    QVERIFY2(metrics.horizontalAdvance(Text(label)) <= room, qPrintable(Text(label)));
    // The amount must fit at 12 points or more, so it cannot pass by shrinking the font.
    QVERIFY(label->font().pointSizeF() >= 12.0);
  }

  // A name wider than its label is clipped; its tooltip then shows it whole, and a name that fits needs none.
  void aClippedNameShowsWholeInItsTooltip() {
    const std::string longName = "とても長い名前のベルモア国際総合商事株式会社";
    GameFixture game;
    // Entry 0, the lobby, gives the building name label its text, so it gets the long name along
    // with the building.
    game.Entry(1).Name = longName;
    game.Entry(0).Name = longName;  // the lobby carries the building's name
    game.state.Building.BuildingName = longName;
    CompanyInfoWindow information(game.session, game.observer);
    information.show();
    const QString whole = QString::fromStdString(longName);
    for (const char* name : {"CompanyNameLabel", "BuildingNameLabel"}) {
      const auto* label = NamedChild<QLabel>(information, name);
      QCOMPARE(label->text(), whole);
      // Each name must really be clipped, so the test checks the tooltip where it is needed.
      QVERIFY(QFontMetrics(label->font()).horizontalAdvance(whole) > label->contentsRect().width());
      QCOMPARE(label->toolTip(), whole);
    }

    // A fresh fixture keeps the new game's short names, which fit, so neither label has a tooltip.
    GameFixture shortNames;
    CompanyInfoWindow fits(shortNames.session, shortNames.observer);
    fits.show();
    for (const char* name : {"CompanyNameLabel", "BuildingNameLabel"})
      QCOMPARE(NamedChild<QLabel>(fits, name)->toolTip(), QString());
  }

  // The funds' tooltip names the rules of every game, and the loan while one is being repaid; a new game by the
  // other set and a loan taken each change it at once.
  void theFundsTooltipNamesTheRulesAndTheLoan_data() {
    QTest::addColumn<RuleSet>("rules");
    QTest::addColumn<int>("monthsLeft");
    QTest::addColumn<QString>("tip");
    QTest::newRow("standard") << RuleSet::Standard << 0 << "ルール：標準";
    QTest::newRow("gentle") << RuleSet::Gentle << 0 << "ルール：やさしい";
    // A loan of 1100万円 a month with 7 months left is added to the rules line after a line break.
    QTest::newRow("gentle, repaying") << RuleSet::Gentle << 7
                                      << "ルール：やさしい\n融資返済中：毎月1100万円、あと7か月";
  }

  void theFundsTooltipNamesTheRulesAndTheLoan() {
    QFETCH(RuleSet, rules);
    QFETCH(int, monthsLeft);
    QFETCH(QString, tip);
    // The window opens on a game by the other set, as it stands when a new game replaces one.
    GameFixture game;
    // A game by the other rule set exists first, so the window opens as it would on a game that is
    // about to be replaced.
    NewGameAction("ビル", "会社", rules == RuleSet::Gentle ? RuleSet::Standard : RuleSet::Gentle).Execute(game.session);
    CompanyInfoWindow window(game.session, game.observer);
    // The new game starts after the window is built, so the window must update its tooltip on its
    // own.
    NewGameAction("ビル", "会社", rules).Execute(game.session);
    if (rules == RuleSet::Gentle) {
      // A loan is only set under the gentle rules, and fundsChanged shows it in the tooltip.
      SetLoan(game.state, BankLoan{1100, monthsLeft});
      emit game.observer.fundsChanged();
    }
    QCOMPARE(Label(window, "FundsLabel")->toolTip(), tip);
  }
};

// QTEST_MAIN generates main() for these slots, with the .moc include serving the Q_OBJECT class
// defined in this file.
QTEST_MAIN(CompanyInfoWindowTest)
#include "CompanyInfoWindowTest.moc"
