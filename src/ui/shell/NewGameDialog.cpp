// The new-game dialog: the names of the building and of the player's first company, and the rule set the game
// plays by.
#include "ui/shell/NewGameDialog.h"

#include <array>
#include <cstddef>

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/actions/NewGameAction.h"
#include "ui/common/FontSetup.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/NamedButton.h"
#include "ui/common/UiText.h"
#include "ui/common/WindowParts.h"
#include "ui/shell/Mnemonic.h"

namespace velmora::ui {

namespace {

constexpr int Margin = 8;
constexpr int DialogWidth = 261;
constexpr int RulesTop = 144;
constexpr int StartButtonWidth = 145;
constexpr int StartButtonHeight = 41;
constexpr int GapAboveButton = 12;
constexpr int GapBelowButton = 13;
// A set's line under its choice starts where the choice's text does, past the round mark.
constexpr int SummaryIndent = 20;

// The access key of each set's choice, in the order of AllRuleSets.
constexpr std::array<char, velmora::AllRuleSets.size()> RuleChoiceKeys{'S', 'G'};

}  // namespace

NewGameDialog::NewGameDialog(const velmora::GameSession& session, QWidget* parent)
    : QDialog(parent), session_(session) {
  setWindowTitle(UiTr("ビルの名前と会社名を入れてください"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  auto* buildingNameHeading = new QLabel(UiTr("ビルの名前"), this);
  buildingNameHeading->setObjectName(QStringLiteral("BuildingNameHeading"));
  buildingNameHeading->setGeometry(80, 16, 107, 21);
  buildingNameHeading->setFont(GameFont(15.75, true));

  buildingNameBox_ = new QLineEdit(this);
  buildingNameBox_->setObjectName(QStringLiteral("BuildingNameBox"));
  buildingNameBox_->setAccessibleName(UiTr("ビルの名前"));
  buildingNameBox_->setGeometry(8, 48, 241, 23);
  buildingNameBox_->setFont(GameFont(14.25, true));

  auto* companyNameHeading = new QLabel(UiTr("会社名"), this);
  companyNameHeading->setObjectName(QStringLiteral("CompanyNameHeading"));
  companyNameHeading->setGeometry(96, 88, 66, 21);
  companyNameHeading->setFont(GameFont(15.75, true));

  companyNameBox_ = new QLineEdit(this);
  companyNameBox_->setObjectName(QStringLiteral("CompanyNameBox"));
  companyNameBox_->setAccessibleName(UiTr("会社名"));
  companyNameBox_->setGeometry(8, 112, 241, 23);
  companyNameBox_->setFont(GameFont(14.25, true));

  // The rule set: each choice with the one line that says what it changes; the game's own is chosen unless the
  // player picks another.
  auto* rules = new QGroupBox(UiTr("ルール"), this);
  rules->setObjectName(QStringLiteral("RuleSetBox"));
  auto* rulesLayout = new QVBoxLayout(rules);
  for (std::size_t i = 0; i < velmora::AllRuleSets.size(); ++i) {
    const velmora::RuleSet set = velmora::AllRuleSets[i];
    auto* choice = new QRadioButton(
        WithMnemonic(QString::fromStdString(velmora::RuleSetChoiceText(set)), QChar(RuleChoiceKeys[i])), rules);
    choice->setObjectName(QStringLiteral("RuleSetChoice_%1").arg(QString::fromLatin1(velmora::RuleSetKey(set))));
    auto* summary = new QLabel(QString::fromStdString(velmora::RuleSetSummary(set)), rules);
    summary->setObjectName(QStringLiteral("RuleSetSummary_%1").arg(QString::fromLatin1(velmora::RuleSetKey(set))));
    summary->setWordWrap(true);
    summary->setIndent(SummaryIndent);
    // A screen reader reads the line with the choice.
    choice->setAccessibleDescription(summary->text());
    rulesLayout->addWidget(choice);
    rulesLayout->addWidget(summary);
    // Some desktops (GTK's) make Enter press the focused choice, which is already chosen: Enter there starts the game
    // as it does in the name boxes.
    choice->installEventFilter(this);
    ruleChoices_[i] = choice;
  }
  ruleChoices_[0]->setChecked(true);
  const int rulesWidth = DialogWidth - 2 * Margin;
  rules->setGeometry(Margin, RulesTop, rulesWidth, rules->heightForWidth(rulesWidth));

  auto* startButton = new QPushButton(UiTr("新しく始める！"), this);
  startButton->setObjectName(QStringLiteral("StartButton"));
  const int startTop = rules->geometry().bottom() + 1 + GapAboveButton;
  startButton->setGeometry((DialogWidth - StartButtonWidth) / 2, startTop, StartButtonWidth, StartButtonHeight);
  setFixedSize(DialogWidth, startTop + StartButtonHeight + GapBelowButton);
  // Enter in either name box starts the game as the button does; the names are checked first.
  startButton->setDefault(true);

  WidenToText(buildingNameHeading);
  WidenToText(companyNameHeading);
  FitTranslatedCaptions(this);

  setTabOrder(buildingNameBox_, companyNameBox_);
  // Tab reaches the chosen rule set (the arrow keys move between the sets), then the button.
  setTabOrder(companyNameBox_, ruleChoices_[0]);
  setTabOrder(ruleChoices_[0], ruleChoices_[1]);
  setTabOrder(ruleChoices_[1], startButton);
  buildingNameBox_->setFocus();

  connect(startButton, &QPushButton::clicked, this, &NewGameDialog::startClicked);
}

std::string NewGameDialog::buildingName() const { return buildingNameBox_->text().toStdString(); }

std::string NewGameDialog::companyName() const { return companyNameBox_->text().toStdString(); }

velmora::RuleSet NewGameDialog::ruleSet() const {
  for (std::size_t i = 0; i < ruleChoices_.size(); ++i)
    if (ruleChoices_[i]->isChecked()) return velmora::AllRuleSets[i];
  return velmora::RuleSet::Standard;
}

bool NewGameDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      startClicked();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void NewGameDialog::startClicked() {
  // An access key presses its choice at once but checks it only when it lets go, a moment later: Alt+G and Enter
  // typed quickly must start the game by the set the key chose.
  for (QRadioButton* choice : ruleChoices_)
    if (choice->isDown()) choice->setChecked(true);
  if (const auto refusal = velmora::NewGameAction(buildingName(), companyName(), ruleSet()).Query(session_).Refusal) {
    ShowNotice(this, QString::fromStdString(*refusal));
    return;
  }
  accept();
}

}  // namespace velmora::ui
