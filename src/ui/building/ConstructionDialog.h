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
  explicit ConstructionDialog(velmora::GameSession& session, QWidget* parent = nullptr);

 private:
  void showPlan();
  void startClicked();

  velmora::GameSession& session_;
  velmora::ConstructionPlan plan_;
  QLabel* planLabel_ = nullptr;
  QLabel* costLabel_ = nullptr;
  QLabel* addedUpkeepLabel_ = nullptr;
  QLabel* outlookAfterLabel_ = nullptr;
  QPushButton* raise_ = nullptr;
  QPushButton* lower_ = nullptr;
  QPushButton* start_ = nullptr;
};

}  // namespace velmora::ui
