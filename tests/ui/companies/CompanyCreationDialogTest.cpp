// Guards the company creation window: buttons greyed until a kind is chosen, the steppers' ends, the title,
// price and picture, and founding with both buttons, including the refusal when every entry is taken.
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "GameFixture.h"
#include "ModalDriver.h"
#include "NamedChild.h"
#include "core/companies/CompanyTypeChoice.h"
#include "core/companies/ExpectedResult.h"
#include "ui/companies/CompanyCreationDialog.h"

using namespace velmora;
using namespace velmora::ui;
using velmora::testing::NamedChild;

namespace {

// Every button the tests press or inspect is found by its object name, so renaming a button in the
// dialog breaks these lookups.
QPushButton* ButtonOf(const CompanyCreationDialog& window, const char* name) {
  return NamedChild<QPushButton>(window, name);
}

void Click(const CompanyCreationDialog& window, const char* name) {
  // QTest::mouseClick with no position clicks the button's centre, and Qt ignores clicks on a
  // disabled button, so clicking a greyed button leaves the dialog unchanged.
  QTest::mouseClick(ButtonOf(window, name), Qt::LeftButton);
}

QRadioButton* KindOption(const CompanyCreationDialog& window, CompanyKind kind) {
  // Any kind other than Office or Hotel, CompanyKind::None included, falls through to the
  // restaurant option.
  const char* name = kind == CompanyKind::Office  ? "OfficeOption"
                     : kind == CompanyKind::Hotel ? "HotelOption"
                                                  : "RestaurantOption";
  return NamedChild<QRadioButton>(window, name);
}

void ChooseKind(const CompanyCreationDialog& window, CompanyKind kind) {
  // The kind is chosen with a real click, as the player would, so the dialog reacts through its
  // own signal connections.
  QTest::mouseClick(KindOption(window, kind), Qt::LeftButton);
}

// Title, Price and ExpectedResult read the labels' shown text, so they check what the player sees
// rather than the dialog's internal state.
QString Title(const CompanyCreationDialog& window) { return NamedChild<QLabel>(window, "TitleLabel")->text(); }

QString Price(const CompanyCreationDialog& window) { return NamedChild<QLabel>(window, "PriceLabel")->text(); }

QString ExpectedResult(const CompanyCreationDialog& window) {
  return NamedChild<QLabel>(window, "ExpectedResultLabel")->text();
}

}  // namespace

class CompanyCreationDialogTest : public QObject {
  Q_OBJECT

 private slots:
  // Checks the dialog as it first opens, before any kind is chosen.
  void greyedUntilAKindIsChosen() {
    GameFixture game;
    CompanyCreationDialog window(game.session);
    window.show();
    QCOMPARE(window.windowTitle(), QStringLiteral("企業作成"));
    QCOMPARE(window.size(), QSize(248, 231));
    QCOMPARE(window.palette().color(QPalette::Window), QColor(255, 255, 128));
    // QVERIFY2 passes the button's name, so a failure says which button was wrongly enabled.
    for (const char* name : {"LevelUpButton", "LevelDownButton", "FoundAndPlaceButton", "FoundButton"})
      QVERIFY2(!ButtonOf(window, name)->isEnabled(), name);
    QVERIFY(ButtonOf(window, "CancelButton")->isEnabled());
    // Nothing that reads as a type or a price before a kind is chosen, and the steps do not make one up.
    QCOMPARE(Title(window), QString());
    QCOMPARE(Price(window), QString());
    // Stepping the genre back with no kind chosen must not fill in a title or a price.
    Click(window, "GenreBackButton");
    QCOMPARE(Title(window), QString());
    QCOMPARE(Price(window), QString());
    QCOMPARE(KindOption(window, CompanyKind::Office)->property("Tag").toString(), QStringLiteral("1"));
    QCOMPARE(KindOption(window, CompanyKind::Hotel)->property("Tag").toString(), QStringLiteral("4"));
    // The player reads the kinds from the top: the office, the restaurant, the hotel.
    QCOMPARE(KindOption(window, CompanyKind::Office)->text(), QStringLiteral("会社（オフィス）"));
    // The y() comparisons only mean something once the layout has placed the options, which
    // happens when show() runs.
    QVERIFY(KindOption(window, CompanyKind::Office)->y() < KindOption(window, CompanyKind::Restaurant)->y());
    QVERIFY(KindOption(window, CompanyKind::Restaurant)->y() < KindOption(window, CompanyKind::Hotel)->y());
  }

  void stepsThroughGenresWithoutWrapping() {
    GameFixture game;
    game.state.Building.FloorCount = 20;  // room enough for a hotel
    CompanyCreationDialog window(game.session);
    window.show();
    // Choosing a kind starts at its first genre and level 1.
    ChooseKind(window, CompanyKind::Restaurant);
    QCOMPARE(Title(window), QStringLiteral(" Lv.1 洋風レストラン"));
    QCOMPARE(Price(window), QStringLiteral("最低部屋数: 3ヶ所\n最低費用: 792万円"));
    QCOMPARE(NamedChild<QLabel>(window, "Picture")->pixmap().size(), QSize(135, 135));
    QVERIFY(ButtonOf(window, "FoundAndPlaceButton")->isEnabled());

    QStringList titles;
    // There are only three genres after 洋風, so the fourth click repeats the last title: the step
    // stops at the end instead of wrapping back to 洋風.
    for (int i = 0; i < 4; ++i) {
      Click(window, "GenreNextButton");
      titles << Title(window);
    }
    QCOMPARE(titles, (QStringList{" Lv.1 中華レストラン", " Lv.1 和風レストラン", " Lv.1 高級レストラン",
                                  " Lv.1 高級レストラン"}));
    Click(window, "LevelUpButton");  // building level 1: no higher level
    QCOMPARE(Title(window), QStringLiteral(" Lv.1 高級レストラン"));

    // Switching the kind resets the genre to that kind's first genre.
    ChooseKind(window, CompanyKind::Hotel);
    QCOMPARE(Title(window), QStringLiteral(" Lv.1 ビジネスホテル"));
    Click(window, "GenreBackButton");  // the first genre: no earlier one
    QCOMPARE(Title(window), QStringLiteral(" Lv.1 ビジネスホテル"));
  }

  // The level can rise only as far as the building's level.
  void levelFollowsTheBuilding() {
    GameFixture game;
    game.state.Building.BuildingLevel = 3;
    CompanyCreationDialog window(game.session);
    window.show();
    ChooseKind(window, CompanyKind::Hotel);
    for (int i = 0; i < 3; ++i) Click(window, "GenreNextButton");
    // From Lv.1 the first two clicks reach Lv.3, and the third shows that the level stops at
    // BuildingLevel 3.
    for (int i = 0; i < 3; ++i) Click(window, "LevelUpButton");
    QCOMPARE(Title(window), QStringLiteral(" Lv.3 スイートホテル"));
    QVERIFY(Price(window).startsWith(QStringLiteral("最低部屋数: 35ヶ所")));
    // Changing the kind keeps the chosen level: the office opens at Lv.3.
    ChooseKind(window, CompanyKind::Office);
    QCOMPARE(Title(window), QStringLiteral(" Lv.3 オフィス"));
    Click(window, "LevelDownButton");
    QCOMPARE(Title(window), QStringLiteral(" Lv.2 オフィス"));
  }

  // A new game's building has four tenant rooms: no hotel fits, nor a 高級 restaurant (ten rooms).
  void greysWhatTheBuildingCannotHold() {
    GameFixture game;
    CompanyCreationDialog window(game.session);
    window.show();
    QVERIFY(KindOption(window, CompanyKind::Office)->isEnabled());
    QVERIFY(KindOption(window, CompanyKind::Restaurant)->isEnabled());
    QVERIFY(!KindOption(window, CompanyKind::Hotel)->isEnabled());
    QCOMPARE(ExpectedResult(window), QString());

    // CompanyTypeChoice repeats the dialog's choices outside the UI, so the expected text comes
    // from the same core functions instead of being written out. It must be stepped in the same
    // order as the clicks.
    CompanyTypeChoice choice;
    choice.ChooseKind(CompanyKind::Restaurant);
    ChooseKind(window, CompanyKind::Restaurant);
    QCOMPARE(ExpectedResult(window),
             QString::fromStdString(ExpectedResultText(*ExpectedResultAtMinimumRooms(game.state, choice.Prepared()))));
    auto* label = NamedChild<QLabel>(window, "ExpectedResultLabel");
    // The label must be wide enough to show the whole computed text without clipping it.
    QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width());
    QPushButton* foundAndPlace = ButtonOf(window, "FoundAndPlaceButton");
    QVERIFY(foundAndPlace->isEnabled());
    // While founding is allowed, the button has no tooltip.
    QCOMPARE(foundAndPlace->toolTip(), QString());

    // Three steps from 洋風 reach 高級, which needs ten rooms when only four exist, so founding and
    // placing is refused.
    for (int i = 0; i < 3; ++i) {
      Click(window, "GenreNextButton");
      choice.GenreNext();
    }
    QVERIFY(!foundAndPlace->isEnabled());
    // The tooltip carries the same refusal text as FoundAndPlaceRefusal for the mirrored choice.
    QCOMPARE(foundAndPlace->toolTip(), QString::fromStdString(*FoundAndPlaceRefusal(game.session, choice)));
    QVERIFY(ButtonOf(window, "FoundButton")->isEnabled());  // it may still be founded and placed later
    QCOMPARE(ExpectedResult(window),
             QString::fromStdString(ExpectedResultText(*ExpectedResultAtMinimumRooms(game.state, choice.Prepared()))));
  }

  void foundAndPlaceRefusesMoreRoomsThanAreFree() {
    GameFixture game;
    // With two of the four rooms taken, the button stays enabled, and the shortage is only
    // reported when it is clicked.
    game.AddCompany(2, CompanyKind::Office, 1, 2, CompanyStatus::Open);  // two of the four rooms taken
    CompanyCreationDialog window(game.session);
    window.show();
    ChooseKind(window, CompanyKind::Restaurant);  // 洋風: three rooms
    QVERIFY(ButtonOf(window, "FoundAndPlaceButton")->isEnabled());
    // A full copy of the state, so the later == proves that the refused click changed nothing.
    const GameState before = game.state;
    {
      // answer stays alive only for this block, so it covers just the message boxes that this
      // click opens, each answered with Ok.
      ModalDriver answer(QMessageBox::Ok);
      Click(window, "FoundAndPlaceButton");
      // Worked numbers: 洋風 needs 3 rooms, and 4 minus the 2 taken leaves 2 free.
      QCOMPARE(answer.texts,
               QStringList{QStringLiteral("空き部屋が足りません。この会社には最低3部屋必要ですが、空きは2部屋です")});
    }
    QVERIFY(game.state == before);
    // After a refusal, no placement is chosen and the dialog stays open for another choice.
    QVERIFY(!window.placementChosen());
    QVERIFY(window.isVisible());
  }

  void foundsCompaniesAndRefusesWhenFull() {
    GameFixture game;
    CompanyCreationDialog window(game.session);
    window.show();
    ChooseKind(window, CompanyKind::Office);
    {
      // "会社作成" says what it did; the company it leaves has no name and no rooms, so the next one takes its
      // entry instead of using up another.
      ModalDriver answer(QMessageBox::Ok);
      Click(window, "FoundButton");
      // The first founding leaves entry 2 with no name and no rooms, so the second founding reuses
      // entry 2. That is why entry 3 is still None below.
      Click(window, "FoundButton");
      QCOMPARE(answer.texts.size(), 2);
      QCOMPARE(answer.texts.value(1),
               QStringLiteral("No.2に会社を作成しました。\n部屋に配置されていないため一覧には出ず、\n"
                              "次に会社を作成するとこの枠が使われます"));
    }
    QVERIFY(window.isVisible());
    QCOMPARE(game.state.Building.Companies[2].Kind, CompanyKind::Office);
    QVERIFY(game.state.Building.Companies[2].Name.empty());
    QCOMPARE(game.state.Building.Companies[3].Kind, CompanyKind::None);
    // The session's current company follows the entry that was just founded.
    QCOMPARE(game.session.CurrentCompany, std::int16_t{2});

    // Gives every player entry from 2 up to LastPlayerCompany a name and a kind, so no entry is
    // free.
    for (int i = 2; i <= LastPlayerCompany; ++i) {
      game.state.Building.Companies[static_cast<std::size_t>(i)].Kind = CompanyKind::Hotel;
      game.state.Building.Companies[static_cast<std::size_t>(i)].Name = "ホテル";
    }
    const GameState before = game.state;
    {
      ModalDriver answer(QMessageBox::Ok);
      Click(window, "FoundAndPlaceButton");
      // Only checks that some non-empty message is shown, not its wording.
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
    ChooseKind(window, CompanyKind::Restaurant);
    // One step from the first restaurant genre, and the founded entry then stores Genre 2.
    Click(window, "GenreNextButton");
    // Founding and placing closes the dialog as Accepted and sets placementChosen, so the caller
    // can go on to placement.
    Click(window, "FoundAndPlaceButton");
    QVERIFY(window.placementChosen());
    QCOMPARE(window.result(), int{QDialog::Accepted});
    QCOMPARE(game.session.CurrentCompany, std::int16_t{2});
    QCOMPARE(game.state.Building.Companies[2].Genre, 2);

    // A second dialog on the same session: Cancel rejects it and must not found anything, so entry
    // 3 stays None.
    CompanyCreationDialog cancelled(game.session);
    cancelled.show();
    ChooseKind(cancelled, CompanyKind::Hotel);
    Click(cancelled, "CancelButton");
    QCOMPARE(cancelled.result(), int{QDialog::Rejected});
    QCOMPARE(game.state.Building.Companies[3].Kind, CompanyKind::None);
  }
};

// QTEST_MAIN generates main() to run each private slot in turn. The .moc include is needed because
// the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(CompanyCreationDialogTest)
#include "CompanyCreationDialogTest.moc"
