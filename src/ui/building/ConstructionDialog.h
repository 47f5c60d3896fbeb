// The construction window: plan how many floors the building shall have, see the cost and the time, start.
#pragma once

#include <QDialog>

#include "core/building/ConstructionPlan.h"

class QLabel;
class QPushButton;

namespace velmora {
class GameSession;
}

class ConstructionDialog : public QDialog {
  Q_OBJECT

 public:
  ConstructionDialog(velmora::GameSession& session, QWidget* parent = nullptr);

  const velmora::ConstructionPlan& Plan() const { return plan_; }
  QLabel* PlanLabel() const { return planLabel_; }
  QLabel* CostLabel() const { return costLabel_; }
  QPushButton* Raise() const { return raise_; }
  QPushButton* Lower() const { return lower_; }
  QPushButton* Start() const { return start_; }
  QPushButton* Stop() const { return stop_; }

 private:
  void ShowPlan();
  void StartClicked();

  velmora::GameSession& session_;
  velmora::ConstructionPlan plan_;
  QLabel* planLabel_ = nullptr;
  QLabel* costLabel_ = nullptr;
  QPushButton* raise_ = nullptr;
  QPushButton* lower_ = nullptr;
  QPushButton* start_ = nullptr;
  QPushButton* stop_ = nullptr;
};
