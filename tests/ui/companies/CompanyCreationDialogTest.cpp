// Guards the company creation window: buttons greyed until a kind is chosen, the steppers' ends, the title,
// price and picture, and founding with both buttons, including the refusal when every entry is taken.
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "GameFixture.h"
#include "ModalDriver.h"
#include "NamedChild.h"
#include "ui/companies/CompanyCreationDialog.h"

using namespace velmora;
using namespace velmora::ui;
using velmora::testing::NamedChild;

namespace {

QPushButton* ButtonOf(const CompanyCreationDialog& window, const char* name) {
  return NamedChild<QPushButton>(window, name);
}

void Click(const CompanyCreationDialog& window, const char* name) {
  QTest::mouseClick(ButtonOf(window, name), Qt::LeftButton);
}

QRadioButton* KindOption(const CompanyCreationDialog& window, int kindChoice) {
  return NamedChild<QRadioButton>(window, QStringLiteral("KindOption%1").arg(kindChoice));
}

void ChooseKind(const CompanyCreationDialog& window, int kindChoice) {
  QTest::mouseClick(KindOption(window, kindChoice), Qt::LeftButton);
}

QString Title(const CompanyCreationDialog& window) { return NamedChild<QLabel>(window, "TitleLabel")->text(); }

QString Price(const CompanyCreationDialog& window) { return NamedChild<QLabel>(window, "PriceLabel")->text(); }

}  // namespace

class CompanyCreationDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void greyedUntilAKindIsChosen() {
    GameFixture game;
    CompanyCreationDialog window(game.session);
    window.show();
    QCOMPARE(window.windowTitle(), QStringLiteral("企業作成"));
    QCOMPARE(window.size(), QSize(248, 231));
    QCOMPARE(window.palette().color(QPalette::Window), QColor(255, 255, 128));
    for (const char* name : {"LevelUpButton", "LevelDownButton", "FoundAndPlaceButton", "FoundButton"})
      QVERIFY2(!ButtonOf(window, name)->isEnabled(), name);
    QVERIFY(ButtonOf(window, "CancelButton")->isEnabled());
    // Nothing that reads as a type or a price before a kind is chosen, and the steps do not make one up.
    QCOMPARE(Title(window), QString());
    QCOMPARE(Price(window), QString());
    Click(window, "GenreBackButton");
    QCOMPARE(Title(window), QString());
    QCOMPARE(Price(window), QString());
    QCOMPARE(KindOption(window, ChoiceOffice)->property("Tag").toString(), QStringLiteral("1"));
    QCOMPARE(KindOption(window, ChoiceHotel)->property("Tag").toString(), QStringLiteral("4"));
    // The player reads the kinds from the top: the office, the restaurant, the hotel.
    QCOMPARE(KindOption(window, ChoiceOffice)->text(), QStringLiteral("会社（オフィス）"));
    QVERIFY(KindOption(window, ChoiceOffice)->y() < KindOption(window, ChoiceRestaurant)->y());
    QVERIFY(KindOption(window, ChoiceRestaurant)->y() < KindOption(window, ChoiceHotel)->y());
  }

  void stepsThroughGenresWithoutWrapping() {
    GameFixture game;
    CompanyCreationDialog window(game.session);
    window.show();
    ChooseKind(window, ChoiceRestaurant);
    QCOMPARE(Title(window), QStringLiteral(" Lv.1 洋風レストラン"));
    QCOMPARE(Price(window), QStringLiteral("最低部屋数: 3ヶ所\n最低費用: 792万円"));
    QCOMPARE(NamedChild<QLabel>(window, "Picture")->pixmap().size(), QSize(135, 135));
    QVERIFY(ButtonOf(window, "FoundAndPlaceButton")->isEnabled());

    QStringList titles;
    for (int i = 0; i < 4; ++i) {
      Click(window, "GenreNextButton");
      titles << Title(window);
    }
    QCOMPARE(titles, (QStringList{" Lv.1 中華レストラン", " Lv.1 和風レストラン", " Lv.1 高級レストラン",
                                  " Lv.1 高級レストラン"}));
    Click(window, "LevelUpButton");  // building level 1: no higher level
    QCOMPARE(Title(window), QStringLiteral(" Lv.1 高級レストラン"));

    ChooseKind(window, ChoiceHotel);
    QCOMPARE(Title(window), QStringLiteral(" Lv.1 ビジネスホテル"));
    Click(window, "GenreBackButton");  // the first genre: no earlier one
    QCOMPARE(Title(window), QStringLiteral(" Lv.1 ビジネスホテル"));
  }

  void levelFollowsTheBuilding() {
    GameFixture game;
    game.state.Building.BuildingLevel = 3;
    CompanyCreationDialog window(game.session);
    window.show();
    ChooseKind(window, ChoiceHotel);
    for (int i = 0; i < 3; ++i) Click(window, "GenreNextButton");
    for (int i = 0; i < 3; ++i) Click(window, "LevelUpButton");
    QCOMPARE(Title(window), QStringLiteral(" Lv.3 スイートホテル"));
    QVERIFY(Price(window).startsWith(QStringLiteral("最低部屋数: 35ヶ所")));
    ChooseKind(window, ChoiceOffice);
    QCOMPARE(Title(window), QStringLiteral(" Lv.3 オフィス"));
    Click(window, "LevelDownButton");
    QCOMPARE(Title(window), QStringLiteral(" Lv.2 オフィス"));
  }

  void foundsCompaniesAndRefusesWhenFull() {
    GameFixture game;
    CompanyCreationDialog window(game.session);
    window.show();
    ChooseKind(window, ChoiceOffice);
    {
      // "会社作成" says what it did; the company it leaves has no name and no rooms, so the next one takes its
      // entry instead of using up another.
      ModalDriver answer(QMessageBox::Ok);
      Click(window, "FoundButton");
      Click(window, "FoundButton");
      QCOMPARE(answer.texts.size(), 2);
      QCOMPARE(answer.texts.value(1), QStringLiteral("No.2に会社を作成しました。\n部屋に配置されていないため一覧には出ず、\n"
                                                     "次に会社を作成するとこの枠が使われます"));
    }
    QVERIFY(window.isVisible());
    QCOMPARE(game.state.Building.Companies[2].Kind, KindOffice);
    QVERIFY(game.state.Building.Companies[2].Name.empty());
    QCOMPARE(game.state.Building.Companies[3].Kind, KindNone);
    QCOMPARE(game.session.CurrentCompany, std::int16_t{2});

    for (int i = 2; i <= LastPlayerCompany; ++i) {
      game.state.Building.Companies[static_cast<std::size_t>(i)].Kind = KindHotel;
      game.state.Building.Companies[static_cast<std::size_t>(i)].Name = "ホテル";
    }
    const GameState before = game.state;
    {
      ModalDriver answer(QMessageBox::Ok);
      Click(window, "FoundAndPlaceButton");
      QVERIFY(!answer.texts.isEmpty());
      QVERIFY(!answer.texts.value(0).isEmpty());
    }
    QVERIFY(game.state == before);
    QVERIFY(!window.placementChosen());
    QVERIFY(window.isVisible());
  }

  void foundAndPlaceClosesForPlacement() {
    GameFixture game;
    CompanyCreationDialog window(game.session);
    window.show();
    ChooseKind(window, ChoiceRestaurant);
    Click(window, "GenreNextButton");
    Click(window, "FoundAndPlaceButton");
    QVERIFY(window.placementChosen());
    QCOMPARE(window.result(), int{QDialog::Accepted});
    QCOMPARE(game.session.CurrentCompany, std::int16_t{2});
    QCOMPARE(game.state.Building.Companies[2].Genre, 2);

    CompanyCreationDialog cancelled(game.session);
    cancelled.show();
    ChooseKind(cancelled, ChoiceHotel);
    Click(cancelled, "CancelButton");
    QCOMPARE(cancelled.result(), int{QDialog::Rejected});
    QCOMPARE(game.state.Building.Companies[3].Kind, KindNone);
  }
};

QTEST_MAIN(CompanyCreationDialogTest)
#include "CompanyCreationDialogTest.moc"
