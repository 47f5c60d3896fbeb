// The construction window: plan how many floors the building shall have, see the cost and the time, start.
#pragma once

#include <QDialog>

#include "core/building/ConstructionPlan.h"

class QLabel;
class QPushButton;

namespace velmora {
class GameSession;
}

namespace velmora::ui {

class ConstructionDialog : public QDialog {
  Q_OBJECT

 public:
  ConstructionDialog(velmora::GameSession& session, QWidget* parent = nullptr);

  const velmora::ConstructionPlan& plan() const { return plan_; }
  QLabel* planLabel() const { return planLabel_; }
  QLabel* costLabel() const { return costLabel_; }
  QPushButton* raiseButton() const { return raise_; }
  QPushButton* lowerButton() const { return lower_; }
  QPushButton* startButton() const { return start_; }
  QPushButton* stopButton() const { return stop_; }

 private:
  void showPlan();
  void startClicked();

  velmora::GameSession& session_;
  velmora::ConstructionPlan plan_;
  QLabel* planLabel_ = nullptr;
  QLabel* costLabel_ = nullptr;
  QPushButton* raise_ = nullptr;
  QPushButton* lower_ = nullptr;
  QPushButton* start_ = nullptr;
  QPushButton* stop_ = nullptr;
};

}  // namespace velmora::ui
