// The new-game dialog: the names of the building and of the player's first company.
#pragma once

#include <string>

#include <QDialog>

class QLineEdit;

namespace velmora {
class GameSession;
}

namespace velmora::ui {

// Accepted only with two names the new game's query allows; a refused name leaves the dialog open with what was
// typed. Closing it any other way is a rejection, and the game that was running goes on. Whoever opened it starts
// the game (NewGameAction) with the names.
class NewGameDialog : public QDialog {
  Q_OBJECT

 public:
  explicit NewGameDialog(const velmora::GameSession& session, QWidget* parent = nullptr);

  std::string buildingName() const;
  std::string companyName() const;

 private:
  void startClicked();

  const velmora::GameSession& session_;
  QLineEdit* buildingNameBox_ = nullptr;
  QLineEdit* companyNameBox_ = nullptr;
};

}  // namespace velmora::ui
