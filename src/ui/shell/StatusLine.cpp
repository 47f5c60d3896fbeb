// The main window's status bar: how to begin before any game, the rule set of a game not played by the game's own
// rules and its loan being repaid, the outlook for the coming fiscal-year end, the speed and the pause, and
// "保存しました".
#include "ui/shell/StatusLine.h"

#include <optional>
#include <string>

#include <QLabel>
#include <QStatusBar>

#include "core/actions/BankLoanAction.h"
#include "core/state/FiscalYearOutlook.h"
#include "core/state/GameSession.h"
#include "core/state/MoneyText.h"
#include "core/state/RuleSet.h"
#include "ui/common/GameSignals.h"
#include "ui/common/UiText.h"
#include "ui/common/WindowParts.h"

namespace velmora::ui {

StatusLine::StatusLine(QStatusBar& bar, const velmora::GameSession& session, GameSignals& gameSignals)
    : QObject(&bar),
      bar_(bar),
      session_(session),
      hint_(new QLabel),
      ruleSet_(new QLabel),
      outlook_(new QLabel),
      pace_(new QLabel) {
  hint_->setObjectName(QStringLiteral("StartHint"));
  ruleSet_->setObjectName(QStringLiteral("RuleSetLabel"));
  outlook_->setObjectName(QStringLiteral("OutlookLabel"));
  pace_->setObjectName(QStringLiteral("PaceLabel"));
  bar_.addWidget(hint_, 1);
  // Beside the pace rather than in the message area, so that "保存しました" does not hide them.
  bar_.addPermanentWidget(ruleSet_);
  bar_.addPermanentWidget(outlook_);
  bar_.addPermanentWidget(pace_);
  ruleSet_->hide();
  outlook_->hide();

  // Whatever moves the funds, the month's result, the floors or the date moves the outlook and the loan; a new
  // game or a load, which may change the set, tells the date and the companies.
  for (const auto change : {&GameSignals::fundsChanged, &GameSignals::companiesChanged, &GameSignals::dateChanged,
                            &GameSignals::historyChanged}) {
    connect(&gameSignals, change, this, &StatusLine::showRuleSet);
    connect(&gameSignals, change, this, &StatusLine::showOutlook);
  }
  retranslate();
  connect(&gameSignals, &GameSignals::languageChanged, this, &StatusLine::retranslate);
}

void StatusLine::retranslate() {
  hint_->setText(UiTr("ファイル → 新しく始める、または 読み込む！ でゲームを始めます"));
  showRuleSet();
  showOutlook();
}

void StatusLine::showGameRunning(bool running) {
  hint_->setVisible(!running);
  showRuleSet();
  showOutlook();
}

void StatusLine::showPace(velmora::GameSpeed speed, bool paused) {
  const QString speedText = UiTr("速度：{speed}", {{"speed", velmora::SpeedName(speed)}});
  pace_->setText(paused ? UiTr("一時停止中　") + speedText : speedText);
}

void StatusLine::showSaved() { bar_.showMessage(UiTr("保存しました"), SavedMessageTime); }

void StatusLine::showRuleSet() {
  const velmora::RuleSet set = velmora::RuleSetInForce();
  const std::string name = velmora::RuleSetName(set);
  const auto loan = velmora::LoanRepaymentText(session_);
  ruleSet_->setText(loan ? UiTr("ルール：{name}　{loan}", {{"name", name}, {"loan", *loan}})
                         : UiTr("ルール：{name}", {{"name", name}}));
  ruleSet_->setVisible(session_.GameRunning && set != velmora::RuleSet::Standard);
}

void StatusLine::showOutlook() {
  const auto outlook = session_.GameRunning ? velmora::FiscalYearOutlook(session_.State) : std::nullopt;
  if (!outlook) {
    outlook_->clear();
    outlook_->hide();
    return;
  }
  const std::string shown = velmora::OutlookText(*outlook, velmora::ReadingMoneyText);
  outlook_->setText(QString::fromStdString(shown));
  outlook_->setToolTip(ExactAmountTip(shown, velmora::OutlookText(*outlook)));
  MarkNegative(outlook_, *outlook < 0);
  outlook_->show();
}

}  // namespace velmora::ui
