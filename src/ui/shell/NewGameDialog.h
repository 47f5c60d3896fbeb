// The new-game dialog: the names of the building and of the player's first company, and the rule set the game
// plays by.
#pragma once

#include <array>
#include <string>

#include <QDialog>

#include "core/state/RuleSet.h"

class QLineEdit;
class QRadioButton;

namespace velmora {
class GameSession;
}

namespace velmora::ui {

// Accepted only with two names the new game's query allows; a refused name leaves the dialog open with what was
// typed. Closing it any other way is a rejection, and the game that was running goes on. Whoever opened it starts
// the game (NewGameAction) with the names and the rule set chosen, the game's own unless the player picks another.
class NewGameDialog : public QDialog {
  Q_OBJECT

 public:
  explicit NewGameDialog(const velmora::GameSession& session, QWidget* parent = nullptr);

  std::string buildingName() const;
  std::string companyName() const;
  velmora::RuleSet ruleSet() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void startClicked();

  const velmora::GameSession& session_;
  QLineEdit* buildingNameBox_ = nullptr;
  QLineEdit* companyNameBox_ = nullptr;
  // One choice per set, in the order of AllRuleSets.
  std::array<QRadioButton*, velmora::AllRuleSets.size()> ruleChoices_{};
};

}  // namespace velmora::ui
