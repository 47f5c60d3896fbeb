// The ゲーム menu: pause, the pause on important notices, the three speeds, the log, the finance chart, the table
// of games played, when the game saves itself, the bank loan of a rule set whose bank lends, and the 言語 / Language
// choice.
#include "ui/shell/GameMenu.h"

#include <string>

#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "core/language/Translation.h"
#include "core/state/BalanceRules.h"
#include "core/state/GameState.h"
#include "core/state/MonthName.h"
#include "ui/common/UiText.h"
#include "ui/shell/Mnemonic.h"

namespace velmora::ui {

namespace {

constexpr std::array<AutosaveChoice, 3> AutosaveChoices{AutosaveChoice::Never, AutosaveChoice::FiscalYearStart,
                                                        AutosaveChoice::EveryMonthEnd};

constexpr std::array<velmora::GameSpeed, 3> Speeds{velmora::GameSpeed::Standard, velmora::GameSpeed::Fast,
                                                   velmora::GameSpeed::VeryFast};

// The speeds' keys where the captions are not Japanese, which take 1, 2 and 3: Normal, Fast, Very fast.
constexpr std::array<QChar, Speeds.size()> SpeedKeys{QChar('N'), QChar('F'), QChar('V')};

}  // namespace

GameMenu::GameMenu(QMenuBar& bar, QObject* parent) : QObject(parent) {
  using velmora::GameSpeed;
  menu_ = bar.addMenu(QString());
  menu_->setObjectName(QStringLiteral("GameMenu"));

  pauseAction_ = menu_->addAction(QString());
  pauseAction_->setObjectName(QStringLiteral("PauseAction"));
  pauseAction_->setCheckable(true);
  pauseAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  connect(pauseAction_, &QAction::toggled, this, &GameMenu::pauseToggled);

  pauseOnNoticeAction_ = menu_->addAction(QString());
  pauseOnNoticeAction_->setObjectName(QStringLiteral("PauseOnNoticeAction"));
  pauseOnNoticeAction_->setCheckable(true);
  pauseOnNoticeAction_->setChecked(true);
  connect(pauseOnNoticeAction_, &QAction::toggled, this, &GameMenu::pauseOnNoticeToggled);

  speedMenu_ = menu_->addMenu(QString());
  speedMenu_->setObjectName(QStringLiteral("SpeedMenu"));
  auto* group = new QActionGroup(this);
  const std::array<Qt::Key, 3> keys{Qt::Key_1, Qt::Key_2, Qt::Key_3};
  for (const GameSpeed speed : Speeds) {
    const auto index = static_cast<std::size_t>(speed);
    QAction* action = speedMenu_->addAction(QString());
    action->setObjectName(QStringLiteral("SpeedAction%1").arg(index + 1));
    action->setCheckable(true);
    action->setShortcut(QKeySequence(Qt::CTRL | keys[index]));
    group->addAction(action);
    connect(action, &QAction::triggered, this, [this, speed] { emit speedChosen(speed); });
    speedActions_[index] = action;
  }
  speedAction(GameSpeed::Standard)->setChecked(true);

  menu_->addSeparator();
  logAction_ = menu_->addAction(QString(), QKeySequence(Qt::CTRL | Qt::Key_L), this, &GameMenu::logRequested);
  logAction_->setObjectName(QStringLiteral("LogAction"));
  chartAction_ = menu_->addAction(QString(), QKeySequence(Qt::CTRL | Qt::Key_G), this, &GameMenu::chartRequested);
  chartAction_->setObjectName(QStringLiteral("ChartAction"));
  resultsAction_ = menu_->addAction(QString(), QKeySequence(Qt::CTRL | Qt::Key_T), this, &GameMenu::resultsRequested);
  resultsAction_->setObjectName(QStringLiteral("ResultsAction"));

  autosaveMenu_ = menu_->addMenu(QString());
  autosaveMenu_->setObjectName(QStringLiteral("AutosaveMenu"));
  auto* autosaves = new QActionGroup(this);
  const std::array<QString, 3> autosaveNames{QStringLiteral("AutosaveNeverAction"),
                                             QStringLiteral("AutosaveFiscalYearAction"),
                                             QStringLiteral("AutosaveMonthEndAction")};
  for (const AutosaveChoice choice : AutosaveChoices) {
    const auto index = static_cast<std::size_t>(choice);
    QAction* action = autosaveMenu_->addAction(QString());
    action->setObjectName(autosaveNames[index]);
    action->setCheckable(true);
    autosaves->addAction(action);
    connect(action, &QAction::triggered, this, [this, choice] { emit autosaveChosen(choice); });
    autosaveActions_[index] = action;
  }
  autosaveAction(DefaultAutosaveChoice)->setChecked(true);

  // Its own part of the menu; while it is hidden the two separators around it collapse into one. A greyed loan
  // says why in its tooltip.
  menu_->setToolTipsVisible(true);
  menu_->addSeparator();
  bankLoanAction_ = menu_->addAction(QString());
  bankLoanAction_->setObjectName(QStringLiteral("BankLoanAction"));
  bankLoanAction_->setVisible(false);

  // Each language is named in itself, so a player who reads only one finds it.
  menu_->addSeparator();
  languageMenu_ = menu_->addMenu(QString());
  languageMenu_->setObjectName(QStringLiteral("LanguageMenu"));
  auto* languages = new QActionGroup(this);
  const struct {
    velmora::Language language;
    QString objectName;
  } choices[] = {{velmora::Language::Japanese, QStringLiteral("JapaneseAction")},
                 {velmora::Language::English, QStringLiteral("EnglishAction")}};
  for (const auto& choice : choices) {
    QAction* action = languageMenu_->addAction(QString());
    action->setObjectName(choice.objectName);
    action->setCheckable(true);
    languages->addAction(action);
    const velmora::Language language = choice.language;
    connect(action, &QAction::triggered, this, [this, language] { emit languageChosen(language); });
    languageActions_[static_cast<std::size_t>(language)] = action;
  }
  retranslate();
}

void GameMenu::retranslate() {
  menu_->setTitle(WithMnemonic(UiTr("ゲーム"), QChar('G')));
  pauseAction_->setText(WithMnemonic(UiTr("一時停止"), QChar('P')));
  pauseOnNoticeAction_->setText(WithMnemonic(UiTr("重要なお知らせで一時停止"), QChar('N'), QChar('I')));
  speedMenu_->setTitle(WithMnemonic(UiTr("速度"), QChar('S')));
  for (const velmora::GameSpeed speed : Speeds) {
    const auto index = static_cast<std::size_t>(speed);
    speedActions_[index]->setText(WithMnemonic(QString::fromStdString(velmora::SpeedName(speed)),
                                               QChar('1' + static_cast<int>(index)), SpeedKeys[index]));
  }
  logAction_->setText(WithMnemonic(UiTr("記録"), QChar('L')));
  chartAction_->setText(WithMnemonic(UiTr("経営グラフ"), QChar('G'), QChar('C')));
  resultsAction_->setText(WithMnemonic(UiTr("成績"), QChar('R')));
  autosaveMenu_->setTitle(WithMnemonic(UiTr("自動保存"), QChar('V'), QChar('T')));
  autosaveAction(AutosaveChoice::Never)->setText(WithMnemonic(UiTr("しない"), QChar('N')));
  // The month after the one that closes the fiscal year: April.
  const int firstMonth = velmora::CurrentRules().FiscalYearEndMonth % velmora::MonthsPerYear + 1;
  autosaveAction(AutosaveChoice::FiscalYearStart)
      ->setText(WithMnemonic(UiTr("年度の始め（{month}）", {{"month", velmora::MonthName(firstMonth)}}), QChar('F')));
  autosaveAction(AutosaveChoice::EveryMonthEnd)->setText(WithMnemonic(UiTr("毎月末"), QChar('M')));
  bankLoanAction_->setText(WithMnemonic(UiTr("銀行融資…"), QChar('B')));
  // The language menu and its choices read the same in every language, so a player who cannot read the one in
  // use still finds them; only the way the key is shown follows the language.
  languageMenu_->setTitle(WithMnemonic(QString::fromUtf8(SameInEveryLanguage("言語 / Language")), QChar('A')));
  languageActions_[static_cast<std::size_t>(velmora::Language::Japanese)]->setText(
      WithMnemonic(QString::fromUtf8(SameInEveryLanguage("日本語")), QChar('J')));
  languageActions_[static_cast<std::size_t>(velmora::Language::English)]->setText(
      WithMnemonic(QStringLiteral("English"), QChar('E')));
  languageActions_[static_cast<std::size_t>(velmora::CurrentLanguage())]->setChecked(true);
}

}  // namespace velmora::ui
