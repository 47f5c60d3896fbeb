// Guards the company information window and its list as the player sees them: the new game's figures, rows,
// scrolling with the highlighted row, and opening and closing through the button's questions.
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include "GameFixture.h"
#include "ModalDriver.h"
#include "core/companies/Business.h"
#include "core/state/Funds.h"
#include "ui/companies/CompanyInfoWindow.h"
#include "ui/companies/CompanyListView.h"
#include "ui/common/FontSetup.h"
#include "core/simulation/ClockTick.h"
#include "core/state/MoneyText.h"

using namespace velmora;

namespace {

QString Text(QLabel* label) { return label->text(); }

bool Highlighted(const CompanyListView& list, int row) { return list.rowLabel(row, 0)->autoFillBackground(); }

}  // namespace

class CompanyInfoWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // The faces the program itself uses, so that widths are measured as the player sees them.
  void initTestCase() { InstallGameFonts(); }

  void showsANewGame() {
    GameFixture game;
    CompanyInfoWindow window(game.session, game.observer);
    game.area.addSubWindow(&window);
    window.show();

    QCOMPARE(window.windowTitle(), QStringLiteral("会社情報"));
    QCOMPARE(window.pos(), QPoint(0, 0));
    QCOMPARE(window.widget()->size(), QSize(751, 200));
    QCOMPARE(Text(window.dateFrame()), QStringLiteral("      年目   月   週"));
    QCOMPARE(Text(window.yearLabel()), QStringLiteral("1"));
    QCOMPARE(Text(window.monthLabel()), QStringLiteral("4"));
    QCOMPARE(Text(window.weekLabel()), QStringLiteral("1"));
    QCOMPARE(Text(window.fundsLabel()), QStringLiteral("10億0000万円"));
    QVERIFY(window.fundsLabel()->alignment() & Qt::AlignRight);
    QCOMPARE(Text(window.buildingNameLabel()), QStringLiteral("ベルモア"));
    QCOMPARE(Text(window.buildingLevelLabel()), QStringLiteral("1"));
    QCOMPARE(Text(window.roomSlotsLabel()), QStringLiteral("5"));

    CompanyListView* list = window.companyList();
    QCOMPARE(list->selectedCompany(), std::int16_t{1});
    QVERIFY(Highlighted(*list, 0));
    QCOMPARE(list->rowLabel(0, 0)->palette().color(QPalette::Window), QColor(255, 255, 128));
    QCOMPARE(Text(list->rowLabel(0, 1)), QStringLiteral("オフィス"));
    QCOMPARE(Text(list->rowLabel(1, 0)), QString());
    QCOMPARE(Text(window.companyNameLabel()), QStringLiteral("アルファ商事"));
    QCOMPARE(Text(window.typeLabel()), QStringLiteral("オフィス"));
    QCOMPARE(Text(window.statusLabel()), QStringLiteral("営業不可"));
    QCOMPARE(window.openCloseButton()->text(), QStringLiteral("休業"));
    QVERIFY(!window.picture()->pixmap().isNull());
    QVERIFY(!list->scrollBar()->isEnabled());
  }

  void listsCompaniesByPositionAndClickSelects() {
    GameFixture game;
    game.AddCompany(3, CompanyKind::Hotel, 4, 2, CompanyStatus::Closed);
    game.AddCompany(4, CompanyKind::Restaurant, 2, 3, CompanyStatus::Open).Profit = 100;
    CompanyInfoWindow window(game.session, game.observer);
    CompanyListView* list = window.companyList();

    QCOMPARE(Text(list->rowLabel(0, 0)), QStringLiteral("1"));
    QCOMPARE(Text(list->rowLabel(1, 0)), QStringLiteral("2"));
    QCOMPARE(Text(list->rowLabel(1, 2)), QStringLiteral("スイート"));
    QCOMPARE(Text(list->rowLabel(2, 0)), QStringLiteral("3"));
    QCOMPARE(Text(list->rowLabel(2, 3)), QStringLiteral("3"));
    QCOMPARE(Text(list->rowLabel(2, 4)), QString::fromStdString(MoneyText(100 - 3 * 22)));

    QTest::mouseClick(list->rowLabel(2, 4), Qt::LeftButton);
    QCOMPARE(list->selectedCompany(), std::int16_t{4});
    QVERIFY(Highlighted(*list, 2));
    QVERIFY(!Highlighted(*list, 0));
    QCOMPARE(Text(window.companyNameLabel()), QStringLiteral("会社4"));
    QCOMPARE(Text(window.typeLabel()), QStringLiteral("中華レストラン"));
    QCOMPARE(Text(window.roomCountLabel()), QStringLiteral("3"));
    QCOMPARE(Text(window.resultLabel()), QString::fromStdString(MoneyText(34)));

    QTest::mouseClick(list->rowLabel(5, 1), Qt::LeftButton);  // a blank row
    QCOMPARE(list->selectedCompany(), std::int16_t{4});
    QVERIFY(Highlighted(*list, 2));
  }

  void scrollingKeepsTheHighlightedRow() {
    GameFixture game;
    for (int i = 2; i <= 9; ++i) game.AddCompany(i, CompanyKind::Office, 0, 1, CompanyStatus::Closed, i);
    CompanyInfoWindow window(game.session, game.observer);
    CompanyListView* list = window.companyList();
    QScrollBar* scrolls = list->scrollBar();
    QVERIFY(scrolls->isEnabled());
    QCOMPARE(scrolls->maximum(), 1);

    QTest::mouseClick(list->rowLabel(3, 0), Qt::LeftButton);
    QCOMPARE(list->selectedCompany(), std::int16_t{4});
    scrolls->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(Text(list->rowLabel(0, 0)), QStringLiteral("2"));
    QCOMPARE(Text(list->rowLabel(7, 0)), QStringLiteral("9"));
    QVERIFY(Highlighted(*list, 3));
    QCOMPARE(list->selectedCompany(), std::int16_t{5});
    QCOMPARE(Text(window.companyNameLabel()), QStringLiteral("会社5"));

    // A company leaves the list: the view moves back to the top and the row's company follows.
    game.state.Building.Companies[9].Name.clear();
    emit game.observer.companiesChanged();
    QVERIFY(!scrolls->isEnabled());
    QCOMPARE(Text(list->rowLabel(0, 0)), QStringLiteral("1"));
    QCOMPARE(list->selectedCompany(), std::int16_t{4});
  }

  void opensAndClosesThroughQuestions() {
    GameFixture game;
    game.AddCompany(2, CompanyKind::Restaurant, 1, 3, CompanyStatus::Closed);
    CompanyInfoWindow window(game.session, game.observer);
    window.show();
    QTest::mouseClick(window.companyList()->rowLabel(1, 0), Qt::LeftButton);
    QCOMPARE(window.openCloseButton()->text(), QStringLiteral("営業"));

    {
      ModalDriver answer(QMessageBox::Yes);
      QTest::mouseClick(window.openCloseButton(), Qt::LeftButton);
      QVERIFY(!answer.texts.isEmpty());
      QCOMPARE(answer.texts.value(0), QStringLiteral("営業しますか？営業すると利益が生まれます"));
      QCOMPARE(answer.icons.value(0), QMessageBox::Question);
    }
    QCOMPARE(game.state.Building.Companies[2].Status, CompanyStatus::Open);
    QCOMPARE(Text(window.statusLabel()), QStringLiteral("営業中"));
    QCOMPARE(window.openCloseButton()->text(), QStringLiteral("休業"));
    QCOMPARE(game.state.Building.Funds, 100000);

    {
      ModalDriver answer(QMessageBox::No);
      QTest::mouseClick(window.openCloseButton(), Qt::LeftButton);
      QCOMPARE(answer.texts.value(0), QStringLiteral("休業しますか？休業すると利益がなくなります"));
    }
    QCOMPARE(game.state.Building.Companies[2].Status, CompanyStatus::Open);

    game.state.Building.Companies[2].Profit = 500;
    {
      ModalDriver answer(QMessageBox::Yes);
      QTest::mouseClick(window.openCloseButton(), Qt::LeftButton);
      QVERIFY(!answer.texts.isEmpty());
    }
    QCOMPARE(game.state.Building.Companies[2].Status, CompanyStatus::Closed);
    QCOMPARE(game.state.Building.Companies[2].Profit, 0);
    QCOMPARE(Text(window.resultLabel()), QString::fromStdString(MoneyText(-66)));
    QCOMPARE(Text(window.companyList()->rowLabel(1, 4)), QString::fromStdString(MoneyText(-66)));

    QTest::mouseClick(window.companyList()->rowLabel(0, 0), Qt::LeftButton);  // company 1: status 0
    {
      ModalDriver answer(QMessageBox::Ok);
      QTest::mouseClick(window.openCloseButton(), Qt::LeftButton);
      QCOMPARE(answer.texts.value(0), QStringLiteral("営業できません"));
      QCOMPARE(answer.icons.value(0), QMessageBox::NoIcon);
      QCOMPARE(answer.buttons.value(0), QList<QMessageBox::StandardButton>{QMessageBox::Ok});
    }
  }

  void followsTheClockAndTheFunds() {
    GameFixture game;
    game.state.EventCalendar = {};  // no events: only the calendar moves
    CompanyInfoWindow window(game.session, game.observer);
    for (int i = 0; i < 4; ++i) ClockTick(game.session);
    QCOMPARE(Text(window.monthLabel()), QStringLiteral("5"));
    QCOMPARE(Text(window.weekLabel()), QStringLiteral("1"));
    PayMoney(game.session, 1);
    QCOMPARE(Text(window.fundsLabel()), QString::fromStdString(MoneyText(game.state.Building.Funds)));

    game.state.Building.BuildingLevel = 3;
    game.state.Building.FloorCount = 20;
    RollMonthlyProfit(game.session, CompanyScope::AllPlayerCompanies(), 0);
    QCOMPARE(Text(window.roomSlotsLabel()), QStringLiteral("180"));
  }

  void longestFundsStayWhole_data() {
    QTest::addColumn<int>("funds");
    QTest::newRow("level three threshold") << 10'000'000;
    QTest::newRow("most 億") << 99'999'999;
    QTest::newRow("deep debt") << -99'999'999;
    QTest::newRow("兆") << 2'000'000'000;
  }

  // The amount is right-aligned: one too wide for the label would lose its leading digits under the frame.
  void longestFundsStayWhole() {
    QFETCH(int, funds);
    GameFixture game;
    CompanyInfoWindow window(game.session, game.observer);
    game.state.Building.Funds = funds;
    GetMoney(game.session, 0);
    QLabel* label = window.fundsLabel();
    QCOMPARE(Text(label), QString::fromStdString(MoneyText(funds)));
    const QFontMetrics metrics(label->font());
    const int room = label->contentsRect().width() - metrics.horizontalAdvance(QChar('x')) / 2;
    QVERIFY2(metrics.horizontalAdvance(Text(label)) <= room, qPrintable(Text(label)));
    QVERIFY(label->font().pointSizeF() >= 12.0);
  }
};

QTEST_MAIN(CompanyInfoWindowTest)
#include "CompanyInfoWindowTest.moc"
