// Guards the room tenant window: what it shows for a company, the lobby, an empty room and the rooftop,
// its open/close questions, and consultations that pay and, with luck, move the expectation gauge.
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "GameFixture.h"
#include "ModalDriver.h"
#include "core/building/FloorLayout.h"
#include "ui/companies/RoomTenantWindow.h"
#include "core/state/MoneyText.h"

using namespace velmora;

namespace {

// Room 1 of a floor, with the tile the building window would pick for it.
void Show(RoomTenantWindow& window, GameFixture& game, std::int16_t floor) {
  window.showRoom(floor, 1, TileColumnOfRoom(game.state, floor, 0));
}

}  // namespace

class RoomTenantWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void showsTheCompanyOfTheRoom() {
    GameFixture game;
    Company& c = game.AddCompany(2, CompanyKind::Restaurant, 3, 3, CompanyStatus::Closed);
    c.Profit = 10;
    c.Expectation = 67;
    RoomTenantWindow window(game.session, game.observer);
    game.area.addSubWindow(&window);
    window.show();
    Show(window, game, 3);

    QCOMPARE(window.pos(), QPoint(485, 232));
    QCOMPARE(window.widget()->size(), QSize(383, 200));
    QCOMPARE(window.windowTitle(), QStringLiteral("会社2"));
    QCOMPARE(window.locationLabel()->text(), QStringLiteral("3階　No.1"));
    QCOMPARE(window.typeLabel()->text(), QStringLiteral("和風レストラン"));
    QCOMPARE(window.resultLabel()->text(), QString::fromStdString(MoneyText(10 - 66)));
    QCOMPARE(window.roomCountLabel()->text(), QStringLiteral("3"));
    QCOMPARE(window.statusLabel()->text(), QStringLiteral("休業中"));
    QVERIFY(window.expectationTrack()->geometry().contains(window.expectationBar()->geometry()));
    QCOMPARE(window.expectationTrack()->palette().color(QPalette::Window), QColor(0, 255, 255));
    QCOMPARE(window.expectationBar()->palette().color(QPalette::Window), QColor(255, 128, 0));
    QCOMPARE(window.expectationBar()->width(), 67);
    QCOMPARE(window.openCloseButton()->text(), QStringLiteral("営業"));
    QVERIFY(window.openCloseButton()->isEnabled());
    QVERIFY(window.consultButton()->isEnabled());
    QVERIFY(!window.picture()->pixmap().isNull());
    QCOMPARE(window.picture()->pixmap().size(), QSize(200, 200));
  }

  void lobbyEmptyRoomAndRooftop() {
    GameFixture game;
    RoomTenantWindow window(game.session, game.observer);
    Show(window, game, GroundFloor);
    QCOMPARE(window.typeLabel()->text(), QStringLiteral("フロント・ロビー"));
    QCOMPARE(window.statusLabel()->text(), QStringLiteral("営業中"));
    QVERIFY(!window.openCloseButton()->isEnabled());
    QVERIFY(window.consultButton()->isEnabled());  // it may be consulted, though it always fails

    Show(window, game, 4);  // empty
    QCOMPARE(window.shownCompany(), std::int16_t{0});
    QCOMPARE(window.windowTitle(), QString());
    QCOMPARE(window.locationLabel()->text(), QStringLiteral("4階　No.1"));
    QCOMPARE(window.statusLabel()->text(), QStringLiteral("営業不可"));
    QVERIFY(!window.openCloseButton()->isEnabled());
    QVERIFY(!window.consultButton()->isEnabled());

    Show(window, game, GroundFloor);
    Show(window, game, RooftopFloor);
    QCOMPARE(window.locationLabel()->text(), QStringLiteral("屋上"));
    QCOMPARE(window.typeLabel()->text(), QStringLiteral("屋上"));
    QVERIFY(!window.openCloseButton()->isEnabled());
    QVERIFY(!window.consultButton()->isEnabled());
  }

  void opensAndClosesWithQuestions() {
    GameFixture game;
    game.AddCompany(2, CompanyKind::Hotel, 1, 2, CompanyStatus::Closed);
    RoomTenantWindow window(game.session, game.observer);
    window.show();
    Show(window, game, 2);
    {
      ModalDriver answer(QMessageBox::Yes);
      QTest::mouseClick(window.openCloseButton(), Qt::LeftButton);
      QCOMPARE(answer.texts.value(0), QStringLiteral("営業しますか？営業すると利益が生まれます"));
    }
    QCOMPARE(window.statusLabel()->text(), QStringLiteral("営業中"));
    QCOMPARE(window.openCloseButton()->text(), QStringLiteral("休業"));

    game.state.Building.Companies[2].Profit = 300;
    {
      ModalDriver answer(QMessageBox::Yes);
      QTest::mouseClick(window.openCloseButton(), Qt::LeftButton);
      QCOMPARE(answer.texts.value(0), QStringLiteral("休業しますか？休業すると利益がなくなります"));
    }
    QCOMPARE(game.state.Building.Companies[2].Status, CompanyStatus::Closed);
    QCOMPARE(window.resultLabel()->text(), QString::fromStdString(MoneyText(-44)));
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
    for (int attempt = 0; attempt < 40 && window.expectationBar()->width() == 20; ++attempt) {
      ModalDriver answer(QMessageBox::Yes);
      QTest::mouseClick(window.consultButton(), Qt::LeftButton);
      QCOMPARE(answer.texts.value(0), QStringLiteral("費用300万円かかりますが良いですか？"));
      paid += 300;
    }
    QVERIFY(window.expectationBar()->width() > 20);
    QVERIFY(window.expectationBar()->width() <= 40);
    QCOMPARE(window.expectationBar()->width(), int{game.state.Building.Companies[2].Expectation});
    QCOMPARE(events.last(), QStringLiteral("成功！期待度アップ！"));
    QCOMPARE(events.size(), paid / 300);
    QCOMPARE(game.state.Building.Funds, 100000 - paid);

    // No: nothing is paid.
    {
      ModalDriver answer(QMessageBox::No);
      QTest::mouseClick(window.consultButton(), Qt::LeftButton);
    }
    QCOMPARE(game.state.Building.Funds, 100000 - paid);
  }
};

QTEST_MAIN(RoomTenantWindowTest)
#include "RoomTenantWindowTest.moc"
