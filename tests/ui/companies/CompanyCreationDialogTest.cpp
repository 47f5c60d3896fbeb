// Guards the company creation window: buttons greyed until a kind is chosen, the steppers' ends, the title,
// price and picture, and founding with both buttons, including the refusal when every entry is taken.
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "GameFixture.h"
#include "ModalDriver.h"
#include "ui/companies/CompanyCreationDialog.h"

using namespace velmora;

namespace {

QPushButton* ButtonOf(CompanyCreationDialog& window, const char* name) { return window.findChild<QPushButton*>(name); }

void Click(CompanyCreationDialog& window, const char* name) { QTest::mouseClick(ButtonOf(window, name), Qt::LeftButton); }

}  // namespace

class TradeFrmTest : public QObject {
  Q_OBJECT

 private slots:
  void greyedUntilAKindIsChosen() {
    GameFixture game;
    CompanyCreationDialog window(game.session);
    window.show();
    QCOMPARE(window.windowTitle(), QStringLiteral("企業作成"));
    QCOMPARE(window.size(), QSize(248, 231));
    QCOMPARE(window.palette().color(QPalette::Window), QColor(255, 255, 128));
    for (const char* name : {"Command1", "Command2", "Command3", "Command4"})
      QVERIFY2(!ButtonOf(window, name)->isEnabled(), name);
    QVERIFY(ButtonOf(window, "Command5")->isEnabled());
    QCOMPARE(window.Names()->text(), QStringLiteral("Lv.3 スイートホテル"));
    QCOMPARE(window.Tes()->text(), QStringLiteral("Label1"));
    Click(window, "Backs");
    QCOMPARE(window.Tes()->text(), QStringLiteral("Label1"));
    QCOMPARE(window.KindBtn(ChoiceOffice)->property("Tag").toString(), QStringLiteral("1"));
    QCOMPARE(window.KindBtn(ChoiceHotel)->property("Tag").toString(), QStringLiteral("4"));
    QCOMPARE(window.KindBtn(ChoiceOffice)->y(), 8);
    QCOMPARE(window.KindBtn(ChoiceHotel)->y(), 72);
  }

  void stepsThroughGenresWithoutWrapping() {
    GameFixture game;
    CompanyCreationDialog window(game.session);
    window.show();
    QTest::mouseClick(window.KindBtn(ChoiceRestaurant), Qt::LeftButton);
    QCOMPARE(window.Names()->text(), QStringLiteral(" Lv.1 洋風レストラン"));
    QCOMPARE(window.Tes()->text(), QStringLiteral("最低部屋数: 3ヶ所\n最低費用: 792万円"));
    QCOMPARE(window.Picture()->pixmap().size(), QSize(135, 135));
    QVERIFY(ButtonOf(window, "Command3")->isEnabled());

    QStringList titles;
    for (int i = 0; i < 4; ++i) {
      Click(window, "Nexts");
      titles << window.Names()->text();
    }
    QCOMPARE(titles, (QStringList{" Lv.1 中華レストラン", " Lv.1 和風レストラン", " Lv.1 高級レストラン",
                                  " Lv.1 高級レストラン"}));
    Click(window, "Command1");  // building level 1: no higher level
    QCOMPARE(window.Choice().TradeLevel, 1);

    QTest::mouseClick(window.KindBtn(ChoiceHotel), Qt::LeftButton);
    QCOMPARE(window.Names()->text(), QStringLiteral(" Lv.1 ビジネスホテル"));
    Click(window, "Backs");
    QCOMPARE(window.Choice().TradeGenre, 1);
  }

  void levelFollowsTheBuilding() {
    GameFixture game;
    game.state.Building.BuildingLevel = 3;
    CompanyCreationDialog window(game.session);
    window.show();
    QTest::mouseClick(window.KindBtn(ChoiceHotel), Qt::LeftButton);
    for (int i = 0; i < 3; ++i) Click(window, "Nexts");
    for (int i = 0; i < 3; ++i) Click(window, "Command1");
    QCOMPARE(window.Names()->text(), QStringLiteral(" Lv.3 スイートホテル"));
    QVERIFY(window.Tes()->text().startsWith(QStringLiteral("最低部屋数: 35ヶ所")));
    QTest::mouseClick(window.KindBtn(ChoiceOffice), Qt::LeftButton);
    QCOMPARE(window.Names()->text(), QStringLiteral(" Lv.3 オフィス"));
    Click(window, "Command2");
    QCOMPARE(window.Names()->text(), QStringLiteral(" Lv.2 オフィス"));
  }

  void foundsCompaniesAndRefusesWhenFull() {
    GameFixture game;
    CompanyCreationDialog window(game.session);
    window.show();
    QTest::mouseClick(window.KindBtn(ChoiceOffice), Qt::LeftButton);
    Click(window, "Command4");
    Click(window, "Command4");
    QVERIFY(window.isVisible());
    QCOMPARE(game.state.Building.Companies[2].Kind, KindOffice);
    QCOMPARE(game.state.Building.Companies[3].Kind, KindOffice);
    QVERIFY(game.state.Building.Companies[3].Name.empty());
    QCOMPARE(game.session.CurrentCompany, std::int16_t{3});

    for (int i = 4; i <= LastPlayerCompany; ++i) game.state.Building.Companies[static_cast<std::size_t>(i)].Kind = KindHotel;
    const GameState before = game.state;
    {
      ModalDriver answer(QMessageBox::Ok);
      Click(window, "Command3");
      QVERIFY(!answer.texts.isEmpty());
      QVERIFY(!answer.texts.value(0).isEmpty());
    }
    QVERIFY(game.state == before);
    QVERIFY(!window.PlacementChosen());
    QVERIFY(window.isVisible());
  }

  void foundAndPlaceClosesForPlacement() {
    GameFixture game;
    CompanyCreationDialog window(game.session);
    window.show();
    QTest::mouseClick(window.KindBtn(ChoiceRestaurant), Qt::LeftButton);
    Click(window, "Nexts");
    Click(window, "Command3");
    QVERIFY(window.PlacementChosen());
    QCOMPARE(window.result(), int{QDialog::Accepted});
    QCOMPARE(game.session.CurrentCompany, std::int16_t{2});
    QCOMPARE(game.state.Building.Companies[2].Genre, 2);

    CompanyCreationDialog cancelled(game.session);
    cancelled.show();
    QTest::mouseClick(cancelled.KindBtn(ChoiceHotel), Qt::LeftButton);
    QTest::mouseClick(cancelled.findChild<QPushButton*>("Command5"), Qt::LeftButton);
    QCOMPARE(cancelled.result(), int{QDialog::Rejected});
    QCOMPARE(game.state.Building.Companies[3].Kind, KindNone);
  }
};

QTEST_MAIN(TradeFrmTest)
#include "CompanyCreationDialogTest.moc"
