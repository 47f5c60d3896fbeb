// Forwards the core's notifications to the windows as Qt signals.
#pragma once

#include <QObject>
#include <QString>

#include "core/state/GameObserver.h"

namespace velmora::ui {

class GameSignals : public QObject, public velmora::GameObserver {
  Q_OBJECT

 public:
  using QObject::QObject;

  void FundsChanged() override { emit fundsChanged(); }
  void DateChanged() override { emit dateChanged(); }
  void CompaniesChanged() override { emit companiesChanged(); }
  void ReportChanged(const std::string& text) override { emit reportChanged(QString::fromStdString(text)); }
  void EventMessage(const std::string& text) override { emit eventMessage(QString::fromStdString(text)); }
  void Warning(const std::string& text) override { emit warning(QString::fromStdString(text)); }
  void AttentionNeeded() override { emit attentionNeeded(); }
  void HistoryChanged() override { emit historyChanged(); }
  void GameOver(velmora::GameEnd why) override { emit gameOver(why); }

 signals:
  void fundsChanged();
  void dateChanged();
  void companiesChanged();
  void reportChanged(const QString& text);
  void eventMessage(const QString& text);
  void warning(const QString& text);
  void attentionNeeded();
  void historyChanged();
  void gameOver(velmora::GameEnd why);
  // The player chose another language: every open window reads its texts again. The game is untouched.
  void languageChanged();
};

}  // namespace velmora::ui
