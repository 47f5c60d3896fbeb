// Guards the placement and confirmation windows driven by clicks: the advice and the enabled buttons, refused
// closes, occupied rooms and the 256th room, cancelling, and the confirmation paying twelve months or nothing.
#include <functional>
#include <memory>
#include <vector>

#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QtTest>

#include "InputMethod.h"
#include "ModalDriver.h"
#include "NamedChild.h"
#include "SessionFixture.h"
#include "core/actions/CompletePlacementAction.h"
#include "core/actions/MarkRoomAction.h"
#include "core/actions/SelectAllRoomsAction.h"
#include "core/building/Placement.h"
#include "core/companies/CompanyConfirmation.h"
#include "core/companies/ExpectedResult.h"
#include "core/state/CatalogNames.h"
#include "core/state/FiscalYearOutlook.h"
#include "core/state/MoneyText.h"
#include "ui/building/FloorView.h"
#include "ui/building/PlacementDialog.h"
#include "ui/common/GameSignals.h"
#include "ui/companies/CompanyConfirmationDialog.h"
#include "ui/shell/GameWindows.h"

using namespace velmora;
using namespace velmora::ui;
using velmora::testing::NamedChild;

namespace {

QPushButton* ButtonOf(const QWidget& window, const char* name) {
  return NamedChild<QPushButton>(window, QString::fromLatin1(name));
}

QString TextOf(const QWidget& window, const char* name) { return NamedChild<QLabel>(window, name)->text(); }

QLabel* RoomLabel(const QWidget& window, int index) {
  return NamedChild<QLabel>(window, QStringLiteral("RoomLabel%1").arg(index));
}

void ClickRoomLabel(const QWidget& window, int index) { QTest::mouseClick(RoomLabel(window, index), Qt::LeftButton); }

// What 配置完了 leaves for the confirmation, completed through the core as the placement window completes it.
PlacementSummary Completed(velmora::testing::SessionFixture<GameSignals>& f) {
  PlacementSummary summary;
  const auto refusal = CompletePlacementAction(&summary).Execute(f.session);
  if (refusal) qWarning("completing the placement was refused: %s", refusal->c_str());
  return summary;
}

QLineEdit* NameBox(const CompanyConfirmationDialog& confirmation) {
  return NamedChild<QLineEdit>(confirmation, "NameBox");
}

// What the confirmation window showed, and which of its buttons was then pressed.
struct Confirmation {
  QString name, cost, type, upkeep, rooms, status;
  bool openEnabled = false;
};

// Runs the placement of the current company the way the game does, clicking `rooms` (room labels on the
// floors the placement starts from, "↑" between them), then "配置完了", then `button` of the confirmation.
void PlaceAndConfirm(velmora::testing::SessionFixture<GameSignals>& f, std::vector<int> rooms,
                     std::shared_ptr<Confirmation> seen, const char* button) {
  QWidget main;
  auto* area = new QMdiArea(&main);
  GameWindows windows(f.session, f.observer, *area, main);
  ModalDriver driver;
  driver.Then<PlacementDialog>([rooms](PlacementDialog& placement) {
    for (std::size_t i = 0; i < rooms.size(); ++i) {
      if (i > 0) QTest::mouseClick(ButtonOf(placement, "FloorUpButton"), Qt::LeftButton);
      ClickRoomLabel(placement, rooms[i]);
    }
    QTest::mouseClick(ButtonOf(placement, "CompleteButton"), Qt::LeftButton);
  });
  driver.Then<CompanyConfirmationDialog>([seen, button](CompanyConfirmationDialog& confirmation) {
    *seen = {NameBox(confirmation)->text(),
             TextOf(confirmation, "OpeningCostLabel"),
             TextOf(confirmation, "TypeLabel"),
             TextOf(confirmation, "MonthlyUpkeepLabel"),
             TextOf(confirmation, "RoomCountLabel"),
             TextOf(confirmation, "StatusLabel"),
             ButtonOf(confirmation, "OpenButton")->isEnabled()};
    QTest::mouseClick(ButtonOf(confirmation, button), Qt::LeftButton);
  });
  windows.runFirstPlacement();
  QVERIFY2(driver.Finished(), qPrintable(driver.Waiting()));
}

}  // namespace

class PlacementWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void opensOnFloorTwoWithTheFirstAdvice() {
    velmora::testing::SessionFixture<GameSignals> f{2024};
    f.session.CurrentFloor = GroundFloor;
    PlacementDialog window(f.session);
    QCOMPARE(TextOf(window, "FloorLabel"), QStringLiteral("02階です"));
    QCOMPARE(TextOf(window, "AdviceLabel"), QStringLiteral("営業するにはあと2部屋必要です"));
    QVERIFY(!ButtonOf(window, "CompleteButton")->isEnabled());
    QCOMPARE(window.windowTitle(), QStringLiteral("1フロアに最大1つのテナントを置くことが出来ます"));
    QCOMPARE(window.size(), QSize(384, 297));
  }

  void clicksFollowTheBoundsOfTheCompany() {
    velmora::testing::SessionFixture<GameSignals> f{2024};
    f.Entry(1).MinRooms = 1;
    PlacementDialog window(f.session);
    QPushButton* up = ButtonOf(window, "FloorUpButton");
    QPushButton* complete = ButtonOf(window, "CompleteButton");
    // At level 1 every label, also those outside the room, toggles the one room.
    ClickRoomLabel(window, 35);
    QCOMPARE(TextOf(window, "AdviceLabel"), QStringLiteral("あと1部屋まで設置が可能です"));
    QVERIFY(complete->isEnabled());
    QCOMPARE(NamedChild<FloorView>(window, "FloorView")->backBuffer().pixel(50, 50), qRgb(255, 0, 0));
    QTest::mouseClick(up, Qt::LeftButton);
    ClickRoomLabel(window, 0);
    QCOMPARE(TextOf(window, "AdviceLabel"), QStringLiteral("もう部屋を増やせません"));
    QTest::mouseClick(up, Qt::LeftButton);
    ClickRoomLabel(window, 14);
    QCOMPARE(TextOf(window, "AdviceLabel"), QStringLiteral("営業するには1部屋多いです"));
    QVERIFY(!complete->isEnabled());
    ClickRoomLabel(window, 14);
    QVERIFY(complete->isEnabled());
    QCOMPARE(f.Entry(1).Rooms, 2);
    // The floor buttons stay on the tenant floors.
    for (int i = 0; i < 5; ++i) QTest::mouseClick(up, Qt::LeftButton);
    QCOMPARE(TextOf(window, "FloorLabel"), QStringLiteral("05階です"));
    for (int i = 0; i < 5; ++i) QTest::mouseClick(ButtonOf(window, "FloorDownButton"), Qt::LeftButton);
    QCOMPARE(TextOf(window, "FloorLabel"), QStringLiteral("02階です"));
  }

  void selectAllAndClearWorkOnTheFloorShown() {
    velmora::testing::SessionFixture<GameSignals> f{2024};
    f.state.Building.BuildingLevel = 3;
    f.state.RoomGrid[2][0] = {CompanyKind::Hotel, 3};
    f.state.RoomGrid[2][4] = {CompanyKind::Hotel, 3};
    PlacementDialog window(f.session);
    QTest::mouseClick(ButtonOf(window, "SelectAllButton"), Qt::LeftButton);
    QCOMPARE(f.Entry(1).Rooms, 7);
    QCOMPARE(TextOf(window, "AdviceLabel"), QStringLiteral("営業するには3部屋多いです"));
    QTest::mouseClick(ButtonOf(window, "ClearSelectionButton"), Qt::LeftButton);
    QCOMPARE(f.Entry(1).Rooms, 0);
    QCOMPARE(TextOf(window, "AdviceLabel"), QStringLiteral("営業するにはあと2部屋必要です"));
  }

  void occupiedRoomAndTheTwoHundredFiftySixthRoomAreRefused() {
    velmora::testing::SessionFixture<GameSignals> f{2024};
    f.state.Building.BuildingLevel = 3;
    f.state.Building.FloorCount = 40;
    f.state.RoomGrid[2][0] = {CompanyKind::Hotel, 3};
    PlacementDialog window(f.session);
    QCOMPARE(MessageAfterClicking(RoomLabel(window, 0)), QStringLiteral("すでに企業が入っています"));
    QCOMPARE(f.Entry(1).Rooms, 0);
    // 255 rooms: nine on each of floors 3..30 and three on floor 31, then one more from the window.
    for (std::int16_t floor = 3; floor <= 30; ++floor) {
      f.session.CurrentFloor = static_cast<std::int16_t>(floor);
      QCOMPARE(SelectAllRoomsAction().Execute(f.session), std::nullopt);
    }
    f.session.CurrentFloor = 31;
    for (std::int16_t slot = 0; slot < 3; ++slot) QCOMPARE(MarkRoomAction(slot).Execute(f.session), std::nullopt);
    f.session.CurrentFloor = 2;
    QCOMPARE(MessageAfterClicking(RoomLabel(window, 35)), QString::fromUtf8(RoomLimitMessage));
    QCOMPARE(f.Entry(1).Rooms, MaxRoomsPerCompany);
    QCOMPARE(f.session.RoomSelection[2][8], 0);
  }

  // Marks that do not match the company's count (only a record changed behind the window's back holds such) are
  // said in words, and the company takes the rooms that are marked.
  void marksThatDoNotMatchTheCountAreSaid() {
    velmora::testing::SessionFixture<GameSignals> f{2024};
    PlacementDialog window(f.session);
    ClickRoomLabel(window, 0);
    QTest::mouseClick(ButtonOf(window, "FloorUpButton"), Qt::LeftButton);
    ClickRoomLabel(window, 0);
    f.Entry(1).Rooms = 3;
    QCOMPARE(MessageAfterClicking(ButtonOf(window, "CompleteButton")),
             QStringLiteral("選んだ部屋の数が会社の部屋数と合いません。選んだ部屋だけで配置します。"));
    QCOMPARE(window.result(), int{QDialog::Accepted});
    QCOMPARE(window.summary().RoomCount, std::string("2"));
    QCOMPARE(f.Entry(1).Rooms, 2);
  }

  void onlyItsTwoButtonsCloseIt() {
    velmora::testing::SessionFixture<GameSignals> f{2024};
    PlacementDialog window(f.session);
    window.show();
    {
      // The first placement cannot be cancelled: the close box and Escape say so, and the window stays.
      ModalDriver driver;
      QVERIFY(!window.close());
      QTest::keyClick(&window, Qt::Key_Escape);
      QCOMPARE(driver.texts, QStringList(2, QStringLiteral("最初の会社は配置するまで閉じられません。")));
    }
    QVERIFY(window.isVisible());
    QVERIFY(!ButtonOf(window, "CloseButton")->isEnabled());
    QCOMPARE(ButtonOf(window, "CloseButton")->toolTip(), QStringLiteral("最初の会社は配置するまで閉じられません。"));
    // A company founded in the creation window has no name until it opens: it may be given up.
    f.Entry(1).Name.clear();
    ClickRoomLabel(window, 0);
    QVERIFY(ButtonOf(window, "CloseButton")->isEnabled());
    QTest::mouseClick(ButtonOf(window, "CloseButton"), Qt::LeftButton);
    QVERIFY(!window.isVisible());
    QCOMPARE(window.result(), int{QDialog::Rejected});
    QCOMPARE(f.Entry(1), Company{});  // the entry is free again
    QCOMPARE(f.session.RoomSelection[2][0], 0);
  }

  // Where "閉じる" can be pressed, Escape and the close box do what it does.
  void escapeAndTheCloseBoxCancelAsCloseDoes() {
    const std::vector<std::function<void(PlacementDialog&)>> ways{
        [](PlacementDialog& window) { QTest::keyClick(&window, Qt::Key_Escape); },
        [](PlacementDialog& window) { window.close(); },
    };
    for (const auto& cancel : ways) {
      velmora::testing::SessionFixture<GameSignals> f{2024};
      f.Entry(1).Name.clear();  // founded in the creation window, not the new game's first company
      PlacementDialog window(f.session);
      window.show();
      ClickRoomLabel(window, 0);
      cancel(window);
      QVERIFY(!window.isVisible());
      QCOMPARE(window.result(), int{QDialog::Rejected});
      QCOMPARE(f.Entry(1), Company{});
      QCOMPARE(f.session.RoomSelection[2][0], 0);
    }
  }

  void completingOpensTheConfirmationAndOpeningPaysTwelveMonths() {
    velmora::testing::SessionFixture<GameSignals> f{2024};
    const Money funds = f.state.Building.Funds;
    auto seen = std::make_shared<Confirmation>();
    PlaceAndConfirm(f, {0, 0}, seen, "OpenButton");
    QCOMPARE(seen->name, QStringLiteral("会社"));  // the name the new game gave the company
    QCOMPARE(seen->cost, QString::fromStdString(MoneyText(2400)));
    QCOMPARE(seen->type, QStringLiteral("オフィス"));
    QCOMPARE(seen->upkeep, QString::fromStdString(MoneyText(200)));
    QCOMPARE(seen->rooms, QStringLiteral("2"));
    QCOMPARE(seen->status, QStringLiteral("休業中"));
    QVERIFY(seen->openEnabled);
    QCOMPARE(f.state.Building.Funds, funds - 2400);
    QCOMPARE(f.Entry(1).Status, CompanyStatus::Open);
    QCOMPARE(QString::fromStdString(f.Entry(1).Name), QStringLiteral("会社"));
    QCOMPARE(f.Entry(1).Expectation, 6);
    QCOMPARE(f.state.RoomGrid[3][0], (RoomCell{CompanyKind::Office, 1}));
  }

  void waitingPaysNothing() {
    velmora::testing::SessionFixture<GameSignals> f{2024};
    const Money funds = f.state.Building.Funds;
    f.Entry(1).MinRooms = 1;
    auto seen = std::make_shared<Confirmation>();
    PlaceAndConfirm(f, {0}, seen, "WaitButton");
    QCOMPARE(f.state.Building.Funds, funds);
    QCOMPARE(f.Entry(1).Status, CompanyStatus::Closed);
    QCOMPARE(f.state.RoomGrid[2][0], (RoomCell{CompanyKind::Office, 1}));
  }

  void confirmationRefusesCloseAndAnUnstorableName() {
    velmora::testing::SessionFixture<GameSignals> f{2024};
    f.Entry(1).Rooms = 0;
    f.Entry(1).MinRooms = 0;
    StartPlacement(f.session);
    CompanyConfirmationDialog confirmation(f.session, Completed(f));
    confirmation.show();
    QVERIFY(!confirmation.close());
    QTest::keyClick(&confirmation, Qt::Key_Escape);
    QVERIFY(confirmation.isVisible());
    NameBox(confirmation)->setText(QString::fromUtf8("会社\xF0\x9F\x98\x80"));  // an emoji has no stored form
    const QString refusal = MessageAfterClicking(ButtonOf(confirmation, "WaitButton"));
    QVERIFY(!refusal.isEmpty());
    QVERIFY(confirmation.isVisible());
    QCOMPARE(QString::fromStdString(f.Entry(1).Name), QStringLiteral("会社"));  // as the new game named it
    // An empty name is refused with a message, as in the new-game dialog, and nothing is placed.
    NameBox(confirmation)->clear();
    QCOMPARE(MessageAfterClicking(ButtonOf(confirmation, "WaitButton")), QStringLiteral("会社名が入力されていません"));
    QVERIFY(confirmation.isVisible());
    QCOMPARE(QString::fromStdString(f.Entry(1).Name), QStringLiteral("会社"));
    NameBox(confirmation)->setText(QStringLiteral("株式会社ビル"));
    QTest::mouseClick(ButtonOf(confirmation, "WaitButton"), Qt::LeftButton);
    QVERIFY(!confirmation.isVisible());
    QCOMPARE(QString::fromStdString(f.Entry(1).Name), QStringLiteral("株式会社ビル"));
  }

  void confirmationTakesANameFromAnInputMethod() {
    using namespace velmora::testing;
    velmora::testing::SessionFixture<GameSignals> f{2024};
    f.Entry(1).Rooms = 0;
    f.Entry(1).MinRooms = 0;
    StartPlacement(f.session);
    CompanyConfirmationDialog confirmation(f.session, Completed(f));
    confirmation.show();
    QVERIFY(TakesInputMethods(NameBox(confirmation)));
    NameBox(confirmation)->setFocus();
    NameBox(confirmation)->selectAll();
    // Composing over the selected proposal replaces it, as typing would; the readings never reach the text.
    PreEdit(NameBox(confirmation), QStringLiteral("かぶしきがいしゃ"));
    QCOMPARE(NameBox(confirmation)->text(), QString());
    Commit(NameBox(confirmation), QStringLiteral("株式会社"));
    ComposeAndCommit(NameBox(confirmation), {QStringLiteral("あさひ")}, QStringLiteral("朝日"));
    QCOMPARE(NameBox(confirmation)->text(), QStringLiteral("株式会社朝日"));
    QTest::mouseClick(ButtonOf(confirmation, "WaitButton"), Qt::LeftButton);
    QVERIFY(!confirmation.isVisible());
    QCOMPARE(QString::fromStdString(f.Entry(1).Name), QStringLiteral("株式会社朝日"));
  }

  void confirmationKeepsTheNameWhenAPreEditIsAbandoned() {
    using namespace velmora::testing;
    velmora::testing::SessionFixture<GameSignals> f{2024};
    f.Entry(1).Rooms = 0;
    f.Entry(1).MinRooms = 0;
    StartPlacement(f.session);
    CompanyConfirmationDialog confirmation(f.session, Completed(f));
    confirmation.show();
    const QString proposed = NameBox(confirmation)->text();
    QVERIFY(!proposed.isEmpty());
    NameBox(confirmation)->setFocus();
    NameBox(confirmation)->end(false);
    PreEdit(NameBox(confirmation), QStringLiteral("しょうじ"));
    Commit(NameBox(confirmation), QString());
    QCOMPARE(NameBox(confirmation)->text(), proposed);
    QTest::mouseClick(ButtonOf(confirmation, "WaitButton"), Qt::LeftButton);
    QVERIFY(!confirmation.isVisible());
    QCOMPARE(QString::fromStdString(f.Entry(1).Name), proposed);
  }

  void openingShowsTheExpectedResultAndAsksBeforeANegativeOutlook() {
    velmora::testing::SessionFixture<GameSignals> f{2024};
    StartPlacement(f.session);
    f.session.CurrentFloor = 2;
    MarkRoomAction(0).Execute(f.session);
    f.session.CurrentFloor = 3;
    MarkRoomAction(0).Execute(f.session);
    f.state.Building.Funds = 100;
    CompanyConfirmationDialog confirmation(f.session, Completed(f));
    confirmation.show();
    QCOMPARE(TextOf(confirmation, "ExpectedResultLabel"),
             QString::fromStdString(ExpectedResultText(*ExpectedResultOfCurrentCompany(f.session))));
    const QString question = QString::fromStdString(*SpendingQuestion(f.state, OpeningChange(f.session)));
    const GameState before = f.state;
    {
      // A name that would be refused is told before the money is asked about.
      NameBox(confirmation)->setText(QStringLiteral("　 "));
      ModalDriver answer(QMessageBox::Ok);
      QTest::mouseClick(ButtonOf(confirmation, "OpenButton"), Qt::LeftButton);
      QCOMPARE(answer.texts.size(), 1);
      QVERIFY(answer.texts.front() != question);
      NameBox(confirmation)->setText(QStringLiteral("会社"));
    }
    QVERIFY(f.state == before);
    {
      ModalDriver answer(QMessageBox::No);
      QTest::mouseClick(ButtonOf(confirmation, "OpenButton"), Qt::LeftButton);
      QCOMPARE(answer.texts, QStringList{question});
    }
    QVERIFY(f.state == before);
    QVERIFY(confirmation.isVisible());
    {
      ModalDriver answer(QMessageBox::Yes);
      QTest::mouseClick(ButtonOf(confirmation, "OpenButton"), Qt::LeftButton);
      QCOMPARE(answer.texts, QStringList{question});
    }
    QVERIFY(!confirmation.isVisible());
    QCOMPARE(f.Entry(1).Status, CompanyStatus::Open);
  }

  void openIsDisabledForACompanyThatCannotOperate() {
    velmora::testing::SessionFixture<GameSignals> f{2024};
    StartPlacement(f.session);
    // Two rooms of at least two, then (behind the window's back) a count of three of at least three: completing
    // lists the two marked rooms, too few to operate.
    for (const int floor : {2, 3}) {
      f.session.CurrentFloor = static_cast<std::int16_t>(floor);
      MarkRoomAction(0).Execute(f.session);
    }
    f.Entry(1).Rooms = 3;
    f.Entry(1).MinRooms = 3;
    CompanyConfirmationDialog confirmation(f.session, Completed(f));
    QVERIFY(!ButtonOf(confirmation, "OpenButton")->isEnabled());
    QCOMPARE(ButtonOf(confirmation, "OpenButton")->toolTip(), QStringLiteral("営業できません"));
    QCOMPARE(TextOf(confirmation, "StatusLabel"), QString::fromStdString(StatusName(CompanyStatus::CannotOperate)));
  }
};

QTEST_MAIN(PlacementWindowsTest)
#include "PlacementWindowsTest.moc"
