// Guards the room tenant window: what it shows for a company, the lobby, an empty room and the rooftop,
// its open/close questions, and consultations that pay and, with luck, move the expectation gauge.
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "GameFixture.h"
#include "ModalDriver.h"
#include "NamedChild.h"
#include "core/building/FloorLayout.h"
#include "core/companies/Consultation.h"
#include "core/state/FiscalYearOutlook.h"
#include "core/state/MoneyText.h"
#include "ui/companies/RoomTenantWindow.h"

using namespace velmora;
using namespace velmora::ui;
using velmora::testing::NamedChild;

namespace {

// A label of the window by its name: "LocationLabel", "ExpectationBar" ...
QLabel* Label(const RoomTenantWindow& window, const char* name) { return NamedChild<QLabel>(window, name); }

QPushButton* Button(const RoomTenantWindow& window, const char* name) { return NamedChild<QPushButton>(window, name); }

// Room 1 of a floor, with the tile the building window would pick for it.
void Show(RoomTenantWindow& window, GameFixture& game, std::int16_t floor) {
  // showRoom takes the room number as it is displayed (No.1), while TileColumnOfRoom is given 0
  // for that same room.
  window.showRoom(floor, 1, TileColumnOfRoom(game.state, floor, 0));
}

}  // namespace

class RoomTenantWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // The company has 3 rooms, is closed, and has its profit and expectation set by hand so each
  // label can be checked against known numbers.
  void showsTheCompanyOfTheRoom() {
    GameFixture game;
    Company& c = game.AddCompany(2, CompanyKind::Restaurant, 3, 3, CompanyStatus::Closed);
    c.Profit = 10;
    c.Expectation = 67;
    RoomTenantWindow window(game.session, game.observer);
    game.area.addSubWindow(&window);
    window.show();
    Show(window, game, 3);

    // The window's position in the area and its client size are fixed values that the layout must
    // keep.
    QCOMPARE(window.pos(), QPoint(485, 232));
    QCOMPARE(window.widget()->size(), QSize(383, 200));
    QCOMPARE(window.windowTitle(), QStringLiteral("会社2"));
    QCOMPARE(Label(window, "LocationLabel")->text(), QStringLiteral("3階　No.1"));
    QCOMPARE(Label(window, "TypeLabel")->text(), QStringLiteral("和風レストラン"));
    // The result is the profit of 10 minus 66, an amount the window subtracts for this company.
    QCOMPARE(Label(window, "ResultLabel")->text(), QString::fromStdString(MoneyText(10 - 66)));
    QCOMPARE(Label(window, "RoomCountLabel")->text(), QStringLiteral("3"));
    QCOMPARE(Label(window, "StatusLabel")->text(), QStringLiteral("休業中"));
    // The orange bar has to lie inside the cyan track, and its width is one pixel per point of
    // expectation, which is why 67 gives a width of 67.
    QVERIFY(Label(window, "ExpectationTrack")->geometry().contains(Label(window, "ExpectationBar")->geometry()));
    QCOMPARE(Label(window, "ExpectationTrack")->palette().color(QPalette::Window), QColor(0, 255, 255));
    QCOMPARE(Label(window, "ExpectationBar")->palette().color(QPalette::Window), QColor(255, 128, 0));
    QCOMPARE(Label(window, "ExpectationBar")->width(), 67);
    QCOMPARE(Button(window, "OpenCloseButton")->text(), QStringLiteral("営業"));
    QVERIFY(Button(window, "OpenCloseButton")->isEnabled());
    QVERIFY(Button(window, "ConsultButton")->isEnabled());
    // The picture must be loaded (non-null) and kept at 200 by 200.
    QVERIFY(!Label(window, "Picture")->pixmap().isNull());
    QCOMPARE(Label(window, "Picture")->pixmap().size(), QSize(200, 200));
  }

  void lobbyEmptyRoomAndRooftop() {
    GameFixture game;
    RoomTenantWindow window(game.session, game.observer);
    Show(window, game, GroundFloor);
    QCOMPARE(Label(window, "TypeLabel")->text(), QStringLiteral("フロント・ロビー"));
    QCOMPARE(Label(window, "StatusLabel")->text(), QStringLiteral("営業中"));
    // The lobby always shows as open but cannot be switched.
    QVERIFY(!Button(window, "OpenCloseButton")->isEnabled());
    QVERIFY(Button(window, "ConsultButton")->isEnabled());  // it may be consulted, though it always fails

    Show(window, game, 4);  // empty: no company, no name
    QCOMPARE(window.windowTitle(), QString());
    QCOMPARE(Label(window, "LocationLabel")->text(), QStringLiteral("4階　No.1"));
    QCOMPARE(Label(window, "StatusLabel")->text(), QStringLiteral("営業不可"));
    QVERIFY(!Button(window, "OpenCloseButton")->isEnabled());
    QVERIFY(!Button(window, "ConsultButton")->isEnabled());
    // A greyed-out button says why in its tooltip.
    QCOMPARE(Button(window, "OpenCloseButton")->toolTip(), QStringLiteral("営業できません"));
    QCOMPARE(Button(window, "ConsultButton")->toolTip(), QStringLiteral("空き部屋には相談できる会社がありません"));

    // Going ground floor, rooftop, ground floor checks that each call to showRoom resets the
    // tooltips. After the rooftop has set one, the lobby's consult tooltip must be empty again.
    Show(window, game, GroundFloor);
    Show(window, game, RooftopFloor);
    QCOMPARE(Label(window, "LocationLabel")->text(), QStringLiteral("屋上"));
    QCOMPARE(Label(window, "TypeLabel")->text(), QStringLiteral("屋上"));
    QVERIFY(!Button(window, "OpenCloseButton")->isEnabled());
    QVERIFY(!Button(window, "ConsultButton")->isEnabled());
    QCOMPARE(Button(window, "ConsultButton")->toolTip(), QStringLiteral("屋上には相談できる会社がありません"));
    Show(window, game, GroundFloor);
    QCOMPARE(Button(window, "ConsultButton")->toolTip(), QString());
  }

  void opensAndClosesWithQuestions() {
    GameFixture game;
    game.AddCompany(2, CompanyKind::Hotel, 1, 2, CompanyStatus::Closed);
    RoomTenantWindow window(game.session, game.observer);
    window.show();
    Show(window, game, 2);
    {
      // Answering Yes to the question opens the company, and the button then offers the opposite
      // action.
      ModalDriver answer(QMessageBox::Yes);
      QTest::mouseClick(Button(window, "OpenCloseButton"), Qt::LeftButton);
      QCOMPARE(answer.texts.value(0), QStringLiteral("営業しますか？営業すると利益が生まれます"));
    }
    QCOMPARE(Label(window, "StatusLabel")->text(), QStringLiteral("営業中"));
    QCOMPARE(Button(window, "OpenCloseButton")->text(), QStringLiteral("休業"));

    // The profit is raised before closing, so the result of -44 shows that a closed company's
    // result leaves its profit out.
    game.state.Building.Companies[2].Profit = 300;
    {
      ModalDriver answer(QMessageBox::Yes);
      QTest::mouseClick(Button(window, "OpenCloseButton"), Qt::LeftButton);
      QCOMPARE(answer.texts.value(0), QStringLiteral("休業しますか？休業すると利益がなくなります"));
    }
    QCOMPARE(game.state.Building.Companies[2].Status, CompanyStatus::Closed);
    QCOMPARE(Label(window, "ResultLabel")->text(), QString::fromStdString(MoneyText(-44)));
  }

  void theGaugeShowsItsNumberAndTheAdviceWhyConsultingCannotHelp() {
    GameFixture game;
    Company& c = game.AddCompany(2, CompanyKind::Restaurant, 1, 2, CompanyStatus::Open);
    c.MinRooms = 2;  // 2 rooms of the 3 a consultation needs
    c.Expectation = 37;
    game.state.Building.Funds = 0;
    RoomTenantWindow window(game.session, game.observer);
    window.show();
    Show(window, game, 2);
    QCOMPARE(Label(window, "ExpectationNumber")->text(), QStringLiteral("37"));
    QLabel* advice = Label(window, "ConsultationAdvice");
    const QString reason = QString::fromStdString(*ConsultationCannotHelp(c));
    QVERIFY(advice->isVisible());
    QCOMPARE(advice->text(), reason);
    QVERIFY(advice->heightForWidth(advice->width()) <= advice->height());  // every wrapped line in view

    // The consultation's question names the reason under its own; then, as the funds would go negative, the
    // spending question. No to that pays nothing.
    const Money cost = ConsultationCost(c);
    // The whole state is copied, so the equality check below catches any change at all, not only a
    // change to funds.
    const GameState before = game.state;
    {
      ModalDriver answer;
      // texts is still empty when the first box (the consultation question) appears, so that box
      // gets Yes, and the spending question that follows gets No.
      answer.choose = [&answer](const QMessageBox&) {
        return answer.texts.isEmpty() ? QMessageBox::Yes : QMessageBox::No;
      };
      QTest::mouseClick(Button(window, "ConsultButton"), Qt::LeftButton);
      QCOMPARE(answer.texts,
               (QStringList{QString::fromStdString(MoneyText(cost)).prepend(QStringLiteral("費用")) +
                                QStringLiteral("かかりますが良いですか？\n") + reason,
                            QString::fromStdString(*SpendingQuestion(game.state, PlannedChange{cost, 0, 0, 0, {}}))}));
    }
    QVERIFY(game.state == before);

    // A company that a consultation may help has no advice.
    c.MinRooms = 1;
    c.Expectation = 100;
    // The state was edited directly, so CompaniesChanged has to be signalled for the window to
    // refresh its number and advice.
    game.observer.CompaniesChanged();
    QCOMPARE(Label(window, "ExpectationNumber")->text(), QStringLiteral("100"));
    // At 100 the advice is still shown, because the gauge cannot go higher. At 99 with enough
    // rooms it is hidden.
    QCOMPARE(advice->text(), QString::fromStdString(*ConsultationCannotHelp(c)));  // already the highest
    c.Expectation = 99;
    game.observer.CompaniesChanged();
    QVERIFY(!advice->isVisible());
    // The rooftop has no company, so the advice is hidden and the number is cleared.
    Show(window, game, RooftopFloor);
    QVERIFY(!advice->isVisible());
    QCOMPARE(Label(window, "ExpectationNumber")->text(), QString());
  }

  void consultsUntilTheGaugeMoves() {
    GameFixture game(11);
    Company& c = game.AddCompany(2, CompanyKind::Restaurant, 1, 3, CompanyStatus::Open);
    c.MinRooms = 2;  // 3 rooms are enough: 2 x 1.5 = 3
    c.Expectation = 20;
    QStringList events;
    connect(&game.observer, &GameSignals::eventMessage, [&](const QString& text) { events << text; });
    RoomTenantWindow window(game.session, game.observer);
    window.show();
    Show(window, game, 2);

    int paid = 0;
    // Consults until the bar's width changes from 20. The limit of 40 attempts makes an unlucky
    // run fail instead of looping.
    for (int attempt = 0; attempt < 40 && Label(window, "ExpectationBar")->width() == 20; ++attempt) {
      ModalDriver answer(QMessageBox::Yes);
      QTest::mouseClick(Button(window, "ConsultButton"), Qt::LeftButton);
      QCOMPARE(answer.texts.value(0), QStringLiteral("費用300万円かかりますが良いですか？"));
      paid += 300;
    }
    QVERIFY(Label(window, "ExpectationBar")->width() > 20);
    // A single success raises the gauge by at most 20 points from its starting 20, and the bar
    // width always matches the stored expectation.
    QVERIFY(Label(window, "ExpectationBar")->width() <= 40);
    QCOMPARE(Label(window, "ExpectationBar")->width(), int{game.state.Building.Companies[2].Expectation});
    QCOMPARE(events.last(), QStringLiteral("成功！期待度アップ！"));
    // Every attempt sends exactly one event message, failed or not, so the count of messages
    // equals the number of paid attempts, and the last one reports the success.
    QCOMPARE(events.size(), paid / 300);
    // The fixture starts with 100000 in funds, and each attempt costs 300.
    QCOMPARE(game.state.Building.Funds, 100000 - paid);

    // No: nothing is paid.
    {
      ModalDriver answer(QMessageBox::No);
      QTest::mouseClick(Button(window, "ConsultButton"), Qt::LeftButton);
    }
    QCOMPARE(game.state.Building.Funds, 100000 - paid);
  }
};

QTEST_MAIN(RoomTenantWindowTest)
#include "RoomTenantWindowTest.moc"
