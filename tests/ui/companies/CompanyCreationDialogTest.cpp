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

QRadioButton* KindOption(QWidget& window, const char* name) {
  return window.findChild<QRadioButton*>(QString::fromLatin1(name));
}

}  // namespace

namespace {

QPushButton* ButtonOf(CompanyCreationDialog& window, const char* name) { return window.findChild<QPushButton*>(name); }

void Click(CompanyCreationDialog& window, const char* name) { QTest::mouseClick(ButtonOf(window, name), Qt::LeftButton); }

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
    QCOMPARE(window.titleLabel()->text(), QString());
    QCOMPARE(window.priceLabel()->text(), QString());
    Click(window, "GenreBackButton");
    QCOMPARE(window.titleLabel()->text(), QString());
    QCOMPARE(window.priceLabel()->text(), QString());
    QCOMPARE(KindOption(window, "OfficeOption")->property("Tag").toString(), QStringLiteral("1"));
    QCOMPARE(KindOption(window, "HotelOption")->property("Tag").toString(), QStringLiteral("4"));
    QCOMPARE(KindOption(window, "OfficeOption")->y(), 8);
    QCOMPARE(KindOption(window, "HotelOption")->y(), 72);
  }

  void stepsThroughGenresWithoutWrapping() {
    GameFixture game;
    CompanyCreationDialog window(game.session);
    window.show();
    QTest::mouseClick(KindOption(window, "RestaurantOption"), Qt::LeftButton);
    QCOMPARE(window.titleLabel()->text(), QStringLiteral(" Lv.1 洋風レストラン"));
    QCOMPARE(window.priceLabel()->text(), QStringLiteral("最低部屋数: 3ヶ所\n最低費用: 792万円"));
    QCOMPARE(window.picture()->pixmap().size(), QSize(135, 135));
    QVERIFY(ButtonOf(window, "FoundAndPlaceButton")->isEnabled());

    QStringList titles;
    for (int i = 0; i < 4; ++i) {
      Click(window, "GenreNextButton");
      titles << window.titleLabel()->text();
    }
    QCOMPARE(titles, (QStringList{" Lv.1 中華レストラン", " Lv.1 和風レストラン", " Lv.1 高級レストラン",
                                  " Lv.1 高級レストラン"}));
    Click(window, "LevelUpButton");  // building level 1: no higher level
    QCOMPARE(window.choice().Level, 1);

    QTest::mouseClick(KindOption(window, "HotelOption"), Qt::LeftButton);
    QCOMPARE(window.titleLabel()->text(), QStringLiteral(" Lv.1 ビジネスホテル"));
    Click(window, "GenreBackButton");
    QCOMPARE(window.choice().Genre, 1);
  }

  void levelFollowsTheBuilding() {
    GameFixture game;
    game.state.Building.BuildingLevel = 3;
    CompanyCreationDialog window(game.session);
    window.show();
    QTest::mouseClick(KindOption(window, "HotelOption"), Qt::LeftButton);
    for (int i = 0; i < 3; ++i) Click(window, "GenreNextButton");
    for (int i = 0; i < 3; ++i) Click(window, "LevelUpButton");
    QCOMPARE(window.titleLabel()->text(), QStringLiteral(" Lv.3 スイートホテル"));
    QVERIFY(window.priceLabel()->text().startsWith(QStringLiteral("最低部屋数: 35ヶ所")));
    QTest::mouseClick(KindOption(window, "OfficeOption"), Qt::LeftButton);
    QCOMPARE(window.titleLabel()->text(), QStringLiteral(" Lv.3 オフィス"));
    Click(window, "LevelDownButton");
    QCOMPARE(window.titleLabel()->text(), QStringLiteral(" Lv.2 オフィス"));
  }

  void foundsCompaniesAndRefusesWhenFull() {
    GameFixture game;
    CompanyCreationDialog window(game.session);
    window.show();
    QTest::mouseClick(KindOption(window, "OfficeOption"), Qt::LeftButton);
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
    QCOMPARE(game.state.Building.Companies[2].Kind, CompanyKind::Office);
    QVERIFY(game.state.Building.Companies[2].Name.empty());
    QCOMPARE(game.state.Building.Companies[3].Kind, CompanyKind::None);
    QCOMPARE(game.session.CurrentCompany, std::int16_t{2});

    for (int i = 2; i <= LastPlayerCompany; ++i) {
      game.state.Building.Companies[static_cast<std::size_t>(i)].Kind = CompanyKind::Hotel;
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
    QTest::mouseClick(KindOption(window, "RestaurantOption"), Qt::LeftButton);
    Click(window, "GenreNextButton");
    Click(window, "FoundAndPlaceButton");
    QVERIFY(window.placementChosen());
    QCOMPARE(window.result(), int{QDialog::Accepted});
    QCOMPARE(game.session.CurrentCompany, std::int16_t{2});
    QCOMPARE(game.state.Building.Companies[2].Genre, 2);

    CompanyCreationDialog cancelled(game.session);
    cancelled.show();
    QTest::mouseClick(KindOption(cancelled, "HotelOption"), Qt::LeftButton);
    QTest::mouseClick(cancelled.findChild<QPushButton*>("CancelButton"), Qt::LeftButton);
    QCOMPARE(cancelled.result(), int{QDialog::Rejected});
    QCOMPARE(game.state.Building.Companies[3].Kind, CompanyKind::None);
  }
};

QTEST_MAIN(CompanyCreationDialogTest)
#include "CompanyCreationDialogTest.moc"
