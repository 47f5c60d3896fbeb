// The main window's status bar: how to begin before any game, the speed and the pause, and "保存しました".
#include "ui/shell/StatusLine.h"

#include <QLabel>
#include <QStatusBar>

namespace velmora::ui {

StatusLine::StatusLine(QStatusBar& bar)
    : QObject(&bar),
      bar_(bar),
      hint_(new QLabel(QStringLiteral("ファイル → 新しく始める、または 読み込む！ でゲームを始めます"))),
      pace_(new QLabel) {
  hint_->setObjectName(QStringLiteral("StartHint"));
  pace_->setObjectName(QStringLiteral("PaceLabel"));
  bar_.addWidget(hint_, 1);
  bar_.addPermanentWidget(pace_);
}

void StatusLine::showGameRunning(bool running) { hint_->setVisible(!running); }

void StatusLine::showPace(velmora::GameSpeed speed, bool paused) {
  const QString speedText = QStringLiteral("速度：%1").arg(QString::fromStdString(velmora::SpeedName(speed)));
  pace_->setText(paused ? QStringLiteral("一時停止中　") + speedText : speedText);
}

void StatusLine::showSaved() { bar_.showMessage(QStringLiteral("保存しました"), SavedMessageTime); }

}  // namespace velmora::ui
