// Guards the new-game dialog: its layout, the refusals that keep it open with what was typed, acceptance, and the
// choice of the rule set.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "GameFixture.h"
#include "InputMethod.h"
#include "ModalDriver.h"
#include "NamedChild.h"
#include "core/language/Translation.h"
#include "ui/common/FontSetup.h"
#include "ui/shell/NewGameDialog.h"

using namespace velmora::ui;
using velmora::testing::NamedChild;

Q_DECLARE_METATYPE(velmora::Language)
Q_DECLARE_METATYPE(velmora::RuleSet)

class NewGameDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { InstallGameFonts(); }
  void looksAsDesigned();
  void refusesNamesItCannotUse_data();
  void refusesNamesItCannotUse();
  void acceptsTwoNames();
  void namesComeThroughAnInputMethod();
  void anAbandonedPreEditLeavesNoName();
  void offersTheRuleSetsWithTheGamesOwnChosen_data();
  void offersTheRuleSetsWithTheGamesOwnChosen();
  void theRuleSetIsChosenByClickOrKey_data();
  void theRuleSetIsChosenByClickOrKey();
  void anAccessKeyChoosesBeforeAQuickEnter();
};

// The two name boxes and the button, as the player types and clicks.
static QLineEdit* BuildingBox(const NewGameDialog& dialog) { return NamedChild<QLineEdit>(dialog, "BuildingNameBox"); }
static QLineEdit* CompanyBox(const NewGameDialog& dialog) { return NamedChild<QLineEdit>(dialog, "CompanyNameBox"); }
static QPushButton* StartButton(const NewGameDialog& dialog) { return NamedChild<QPushButton>(dialog, "StartButton"); }
static QRadioButton* StandardChoice(const NewGameDialog& dialog) {
  return NamedChild<QRadioButton>(dialog, "RuleSetChoice_standard");
}
static QRadioButton* GentleChoice(const NewGameDialog& dialog) {
  return NamedChild<QRadioButton>(dialog, "RuleSetChoice_gentle");
}

// The next widget that Tab reaches: labels stand in the focus chain too, but take no focus.
static QWidget* NextTabStop(QWidget* widget) {
  QWidget* next = widget->nextInFocusChain();
  while (next != widget && !(next->focusPolicy() & Qt::TabFocus)) next = next->nextInFocusChain();
  return next;
}

void NewGameDialogTest::looksAsDesigned() {
  GameFixture game;
  NewGameDialog dialog(game.session);
  QCOMPARE(dialog.windowTitle(), QStringLiteral("ビルの名前と会社名を入れてください"));
  QCOMPARE(dialog.width(), 261);
  QCOMPARE(dialog.minimumSize(), dialog.maximumSize());

  const auto* label1 = dialog.findChild<QLabel*>(QStringLiteral("BuildingNameHeading"));
  const auto* label2 = dialog.findChild<QLabel*>(QStringLiteral("CompanyNameHeading"));
  QVERIFY(label1 != nullptr && label2 != nullptr);
  QCOMPARE(label1->text(), QStringLiteral("ビルの名前"));
  QCOMPARE(label2->text(), QStringLiteral("会社名"));
  for (const QLabel* label : {label1, label2}) {
    QCOMPARE(label->font().pointSizeF(), 15.75);
    QVERIFY(label->font().bold());
  }
  for (const QLineEdit* box : {BuildingBox(dialog), CompanyBox(dialog)}) {
    QVERIFY(box->text().isEmpty());
    QCOMPARE(box->font().pointSizeF(), 14.25);
    QVERIFY(box->font().bold());
  }
  QCOMPARE(StartButton(dialog)->text(), QStringLiteral("新しく始める！"));

  // Tab goes from the building name to the company name, through the rule sets, to the button.
  QCOMPARE(NextTabStop(BuildingBox(dialog)), CompanyBox(dialog));
  QCOMPARE(NextTabStop(CompanyBox(dialog)), StandardChoice(dialog));
  QCOMPARE(NextTabStop(StandardChoice(dialog)), GentleChoice(dialog));
  QCOMPARE(NextTabStop(GentleChoice(dialog)), StartButton(dialog));
}

// In both languages: the box titled ルール, each set's choice with its access key and its line under it, the game's
// own set chosen; everything inside the dialog, the lines whole, and the button below the box.
void NewGameDialogTest::offersTheRuleSetsWithTheGamesOwnChosen_data() {
  QTest::addColumn<velmora::Language>("language");
  QTest::addColumn<QString>("title");
  QTest::addColumn<QString>("standard");
  QTest::addColumn<QString>("gentle");
  QTest::newRow("Japanese") << velmora::Language::Japanese << "ルール"
                            << "標準（このゲーム本来のルール）(&S)"
                            << "やさしい(&G)";
  QTest::newRow("English") << velmora::Language::English << "Rules"
                           << "&Standard (the game's own rules)"
                           << "&Gentle";
}

void NewGameDialogTest::offersTheRuleSetsWithTheGamesOwnChosen() {
  QFETCH(velmora::Language, language);
  QFETCH(QString, title);
  QFETCH(QString, standard);
  QFETCH(QString, gentle);
  QVERIFY(velmora::UseLanguage(language));
  GameFixture game;
  NewGameDialog dialog(game.session);
  dialog.show();
  velmora::UseLanguage(velmora::Language::Japanese);

  const auto* box = NamedChild<QGroupBox>(dialog, "RuleSetBox");
  QCOMPARE(box->title(), title);
  QCOMPARE(StandardChoice(dialog)->text(), standard);
  QCOMPARE(GentleChoice(dialog)->text(), gentle);
  QVERIFY(StandardChoice(dialog)->isChecked());
  QVERIFY(!GentleChoice(dialog)->isChecked());
  QCOMPARE(dialog.ruleSet(), velmora::RuleSet::Standard);
  QVERIFY(box->geometry().bottom() < StartButton(dialog)->geometry().top());
  QVERIFY(dialog.rect().contains(box->geometry()));
  QVERIFY(dialog.rect().contains(StartButton(dialog)->geometry()));
  for (const char* key : {"standard", "gentle"}) {
    const auto* choice = NamedChild<QRadioButton>(dialog, QStringLiteral("RuleSetChoice_%1").arg(key));
    const auto* summary = NamedChild<QLabel>(dialog, QStringLiteral("RuleSetSummary_%1").arg(key));
    QVERIFY(!summary->text().isEmpty());
    QVERIFY(summary->geometry().top() > choice->geometry().top());
    QVERIFY(box->contentsRect().contains(choice->geometry()));
    QVERIFY(box->contentsRect().contains(summary->geometry()));
    // A choice's caption drawn whole, and every line of its summary.
    QVERIFY2(choice->sizeHint().width() <= choice->width(), qPrintable(choice->text()));
    QVERIFY2(summary->heightForWidth(summary->width()) <= summary->height(), qPrintable(summary->text()));
  }
}

// The player's way of choosing, and the set the dialog then starts the game by.
void NewGameDialogTest::theRuleSetIsChosenByClickOrKey_data() {
  QTest::addColumn<QString>("clicked");
  QTest::addColumn<QKeySequence>("key");
  QTest::addColumn<velmora::RuleSet>("chosen");
  QTest::newRow("nothing") << QString() << QKeySequence() << velmora::RuleSet::Standard;
  QTest::newRow("やさしい clicked") << "RuleSetChoice_gentle" << QKeySequence() << velmora::RuleSet::Gentle;
  QTest::newRow("Alt+G") << QString() << QKeySequence(Qt::ALT | Qt::Key_G) << velmora::RuleSet::Gentle;
  QTest::newRow("やさしい, then Alt+S") << "RuleSetChoice_gentle" << QKeySequence(Qt::ALT | Qt::Key_S)
                                        << velmora::RuleSet::Standard;
}

void NewGameDialogTest::theRuleSetIsChosenByClickOrKey() {
  QFETCH(QString, clicked);
  QFETCH(QKeySequence, key);
  QFETCH(velmora::RuleSet, chosen);
  GameFixture game;
  NewGameDialog dialog(game.session);
  dialog.show();
  QVERIFY(QTest::qWaitForWindowActive(&dialog));
  BuildingBox(dialog)->setText(QStringLiteral("青空ビル"));
  CompanyBox(dialog)->setText(QStringLiteral("青空商事"));
  if (!clicked.isEmpty()) {
    // On its round mark: a click beside a short caption is no click on the choice.
    auto* choice = NamedChild<QRadioButton>(dialog, clicked);
    QTest::mouseClick(choice, Qt::LeftButton, {}, QPoint(choice->iconSize().width() / 2 + 2, choice->height() / 2));
  }
  if (!key.isEmpty()) QTest::keyClick(QApplication::focusWidget(), key[0].key(), key[0].keyboardModifiers());
  // An access key presses its choice as a click would, a moment later.
  QTRY_COMPARE(dialog.ruleSet(), chosen);
  // Enter still starts the game, wherever the focus is.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QCOMPARE(dialog.result(), int(QDialog::Accepted));
  QCOMPARE(dialog.ruleSet(), chosen);
}

void NewGameDialogTest::refusesNamesItCannotUse_data() {
  QTest::addColumn<QString>("building");
  QTest::addColumn<QString>("company");
  QTest::addColumn<QString>("message");
  QTest::newRow("both empty: only the building is named") << ""
                                                          << ""
                                                          << "ビル名が入力されていません";
  QTest::newRow("building empty") << ""
                                  << "商事"
                                  << "ビル名が入力されていません";
  QTest::newRow("company empty") << "ビル"
                                 << ""
                                 << "会社名が入力されていません";
  QTest::newRow("building of blanks only") << QStringLiteral("\u3000 ") << "商事"
                                           << "ビル名が入力されていません";
  // The save file stores names in code page 932, which has no emoji.
  QTest::newRow("company name the save file cannot hold") << "ビル"
                                                          << "商事😀"
                                                          << "会社名：";
}

void NewGameDialogTest::refusesNamesItCannotUse() {
  QFETCH(QString, building);
  QFETCH(QString, company);
  QFETCH(QString, message);

  GameFixture game;
  NewGameDialog dialog(game.session);
  dialog.show();
  BuildingBox(dialog)->setText(building);
  CompanyBox(dialog)->setText(company);
  {
    ModalDriver driver(QMessageBox::Ok);
    QTest::mouseClick(StartButton(dialog), Qt::LeftButton);
    QCOMPARE(driver.texts.size(), 1);
    QVERIFY2(driver.texts.at(0).startsWith(message), qPrintable(driver.texts.at(0)));
    QCOMPARE(driver.icons.at(0), QMessageBox::NoIcon);
    QCOMPARE(driver.titles.at(0), QString());
    QCOMPARE(driver.buttons.at(0), QList<QMessageBox::StandardButton>{QMessageBox::Ok});
  }
  QVERIFY(dialog.isVisible());
  QCOMPARE(dialog.result(), int(QDialog::Rejected));
  QCOMPARE(BuildingBox(dialog)->text(), building);
  QCOMPARE(CompanyBox(dialog)->text(), company);
}

void NewGameDialogTest::acceptsTwoNames() {
  GameFixture game;
  NewGameDialog dialog(game.session);
  dialog.show();
  // Names are taken as typed: blanks are kept.
  BuildingBox(dialog)->setText(QStringLiteral(" 青空ビル "));
  CompanyBox(dialog)->setText(QStringLiteral("①商事"));
  QTest::mouseClick(StartButton(dialog), Qt::LeftButton);
  QCOMPARE(dialog.result(), int(QDialog::Accepted));
  QVERIFY(!dialog.isVisible());
  QCOMPARE(dialog.buildingName(), std::string(" 青空ビル "));
  QCOMPARE(dialog.companyName(), std::string("①商事"));
}

void NewGameDialogTest::namesComeThroughAnInputMethod() {
  using namespace velmora::testing;
  GameFixture game;
  NewGameDialog dialog(game.session);
  dialog.show();
  for (QLineEdit* box : {BuildingBox(dialog), CompanyBox(dialog)}) QVERIFY(TakesInputMethods(box));

  BuildingBox(dialog)->setFocus();
  ComposeAndCommit(BuildingBox(dialog), {QStringLiteral("あ"), QStringLiteral("あおぞら")}, QStringLiteral("青空"));
  // While a word is composed the box's text is what was committed so far; the pre-edit is not part of it.
  PreEdit(BuildingBox(dialog), QStringLiteral("びる"));
  QCOMPARE(BuildingBox(dialog)->text(), QStringLiteral("青空"));
  Commit(BuildingBox(dialog), QStringLiteral("ビル"));
  QCOMPARE(BuildingBox(dialog)->text(), QStringLiteral("青空ビル"));

  // Committed text goes in at the cursor, beside what was typed with keys.
  CompanyBox(dialog)->setFocus();
  QTest::keyClicks(CompanyBox(dialog), QStringLiteral("ABC"));
  CompanyBox(dialog)->setCursorPosition(0);
  ComposeAndCommit(CompanyBox(dialog), {QStringLiteral("しょうじ")}, QStringLiteral("商事"));
  QCOMPARE(CompanyBox(dialog)->text(), QStringLiteral("商事ABC"));

  QTest::mouseClick(StartButton(dialog), Qt::LeftButton);
  QCOMPARE(dialog.result(), int(QDialog::Accepted));
  QCOMPARE(dialog.buildingName(), std::string("青空ビル"));
  QCOMPARE(dialog.companyName(), std::string("商事ABC"));
}

void NewGameDialogTest::anAbandonedPreEditLeavesNoName() {
  using namespace velmora::testing;
  GameFixture game;
  NewGameDialog dialog(game.session);
  dialog.show();
  BuildingBox(dialog)->setFocus();
  PreEdit(BuildingBox(dialog), QStringLiteral("びる"));
  Commit(BuildingBox(dialog), QString());  // Escape in the input method: the composition is dropped
  Commit(CompanyBox(dialog), QStringLiteral("商事"));
  QCOMPARE(BuildingBox(dialog)->text(), QString());
  {
    ModalDriver driver(QMessageBox::Ok);
    QTest::mouseClick(StartButton(dialog), Qt::LeftButton);
    QCOMPARE(driver.texts, QStringList{QStringLiteral("ビル名が入力されていません")});
  }
  QVERIFY(dialog.isVisible());
}

// Alt+G and Enter typed at once: the game starts by the set the key chose, not the one checked a moment before.
void NewGameDialogTest::anAccessKeyChoosesBeforeAQuickEnter() {
  GameFixture game;
  NewGameDialog dialog(game.session);
  dialog.show();
  QVERIFY(QTest::qWaitForWindowActive(&dialog));
  BuildingBox(dialog)->setText(QStringLiteral("青空ビル"));
  CompanyBox(dialog)->setText(QStringLiteral("青空商事"));
  QTest::keyClick(CompanyBox(dialog), Qt::Key_G, Qt::AltModifier);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QCOMPARE(dialog.result(), int(QDialog::Accepted));
  QCOMPARE(dialog.ruleSet(), velmora::RuleSet::Gentle);
}

QTEST_MAIN(NewGameDialogTest)
#include "NewGameDialogTest.moc"
