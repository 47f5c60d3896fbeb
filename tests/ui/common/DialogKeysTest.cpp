// Guards Enter and Escape in the game's dialogs: each has one default button, the one a player means most often,
// which Enter presses from a name box or a choice; Escape cancels the dialogs that have a way to cancel.
#include <functional>
#include <memory>

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "GameFixture.h"
#include "ModalDriver.h"
#include "NamedChild.h"
#include "core/actions/CompletePlacementAction.h"
#include "core/actions/MarkRoomAction.h"
#include "core/building/Placement.h"
#include "ui/building/ConstructionDialog.h"
#include "ui/building/PlacementDialog.h"
#include "ui/companies/CompanyConfirmationDialog.h"
#include "ui/companies/CompanyCreationDialog.h"
#include "ui/shell/NewGameDialog.h"

using namespace velmora;
using namespace velmora::ui;
using velmora::testing::NamedChild;

namespace {

// The names of the dialog's default buttons (one, when the dialog is right).
QStringList DefaultButtons(const QDialog& dialog) {
  // Gathers every push button under the dialog, not only its direct children, so a default button
  // set deep in a layout is found too.
  QStringList names;
  for (const QPushButton* button : dialog.findChildren<QPushButton*>())
    if (button->isDefault()) names << button->objectName();
  return names;
}

// The confirmation of company 1, whose rooms let it operate (it is placed closed) or not.
std::unique_ptr<QDialog> ConfirmationThatCanOpen(GameFixture& game, bool canOpen) {
  // The status is set before the dialog is built. The table below expects OpenButton as the
  // default for Closed and WaitButton for CannotOperate.
  game.Entry(1).Status = canOpen ? CompanyStatus::Closed : CompanyStatus::CannotOperate;
  // An empty summary is enough here: this test looks only at which button is the default.
  return std::make_unique<CompanyConfirmationDialog>(game.session, PlacementSummary{});
}

}  // namespace

class DialogKeysTest : public QObject {
  Q_OBJECT

 private slots:
  void eachDialogHasItsDefaultButton() {
    GameFixture game;
    // Each case builds its dialog through a lambda that captures the fixture by reference. The
    // confirmation cases change company 1's status, and they run last.
    const struct {
      const char* dialog;
      std::function<std::unique_ptr<QDialog>()> make;
      const char* button;
    } cases[] = {
        {"new game", [&] { return std::make_unique<NewGameDialog>(game.session); }, "StartButton"},
        {"construction", [&] { return std::make_unique<ConstructionDialog>(game.session); }, "StartButton"},
        {"creation", [&] { return std::make_unique<CompanyCreationDialog>(game.session); }, "FoundAndPlaceButton"},
        {"placement", [&] { return std::make_unique<PlacementDialog>(game.session); }, "CloseButton"},
        {"confirmation that can open", [&] { return ConfirmationThatCanOpen(game, true); }, "OpenButton"},
        {"confirmation that cannot open", [&] { return ConfirmationThatCanOpen(game, false); }, "WaitButton"},
    };
    for (const auto& c : cases) {
      // The dialog lives only for one pass of the loop, so each case starts with no other dialog
      // open.
      const std::unique_ptr<QDialog> dialog = c.make();
      // The list must hold exactly the one expected name. No default button, or a second one,
      // fails the case, and the message names the dialog.
      QVERIFY2(DefaultButtons(*dialog) == QStringList{QString::fromLatin1(c.button)}, c.dialog);
    }
  }

  void enterInTheNameBoxesStartsTheNewGame() {
    GameFixture game;
    NewGameDialog dialog(game.session);
    dialog.show();
    // Both names are filled, and Return goes to the second box. A QLineEdit leaves Return unused,
    // so QDialog presses its default button.
    NamedChild<QLineEdit>(dialog, "BuildingNameBox")->setText(QStringLiteral("青空ビル"));
    auto* company = NamedChild<QLineEdit>(dialog, "CompanyNameBox");
    company->setText(QStringLiteral("青空商事"));
    QTest::keyClick(company, Qt::Key_Return);
    QCOMPARE(dialog.result(), int{QDialog::Accepted});
    QVERIFY(!dialog.isVisible());
  }

  void enterInTheNameBoxOpensTheCompany() {
    GameFixture game;
    // With MinRooms at 1, marking room 0 is enough to finish placing the company.
    game.Entry(1).MinRooms = 1;
    StartPlacement(game.session);
    // Each action must return an empty optional, or the dialog below would be built on a failed
    // placement.
    QCOMPARE(MarkRoomAction(0).Execute(game.session), std::nullopt);
    PlacementSummary summary;
    QCOMPARE(CompletePlacementAction(&summary).Execute(game.session), std::nullopt);
    // CanOpen makes OpenButton the default (see the table above), so Return has to open the
    // company.
    QVERIFY(summary.CanOpen);
    CompanyConfirmationDialog confirmation(game.session, summary);
    confirmation.show();
    ModalDriver driver(QMessageBox::Yes);  // the spending question, if the outlook asks it
    QTest::keyClick(NamedChild<QLineEdit>(confirmation, "NameBox"), Qt::Key_Return);
    QCOMPARE(confirmation.result(), int{QDialog::Accepted});
    // The Open status shows that the button's action ran, not just that the dialog closed.
    QCOMPARE(game.Entry(1).Status, CompanyStatus::Open);
  }

  void enterFromAChoiceFoundsAndPlaces() {
    GameFixture game;
    CompanyCreationDialog creation(game.session);
    creation.show();
    auto* office = NamedChild<QRadioButton>(creation, "OfficeOption");
    // The click picks the office and moves focus to the radio button before Return is sent.
    QTest::mouseClick(office, Qt::LeftButton);
    QTest::keyClick(office, Qt::Key_Return);
    QVERIFY(creation.placementChosen());
    QCOMPARE(creation.result(), int{QDialog::Accepted});
  }

  void escapeCancelsConstructionAndCreation() {
    GameFixture game;
    // The state is copied here so the test can check that neither cancel changed the game.
    const GameState before = game.state;
    ConstructionDialog construction(game.session);
    construction.show();
    QTest::keyClick(&construction, Qt::Key_Escape);
    QCOMPARE(construction.result(), int{QDialog::Rejected});
    CompanyCreationDialog creation(game.session);
    creation.show();
    // An office is chosen before Escape, so the cancel must also throw that choice away.
    QTest::mouseClick(NamedChild<QRadioButton>(creation, "OfficeOption"), Qt::LeftButton);
    QTest::keyClick(&creation, Qt::Key_Escape);
    QCOMPARE(creation.result(), int{QDialog::Rejected});
    QVERIFY(!creation.placementChosen());
    QVERIFY(game.state == before);
  }
};

// QTEST_MAIN creates the application that the dialogs need and runs each private slot as a test.
QTEST_MAIN(DialogKeysTest)
#include "DialogKeysTest.moc"
