// The new-game dialog: the names of the building and of the player's first company.
#pragma once

#include <QDialog>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace velmora {
class GameSession;
}

namespace velmora::ui {

class GameSignals;

// Accepted only with two names the game can use; a refused name leaves the dialog open with what was typed.
// Closing it any other way is a rejection, and the game that was running goes on.
class NewGameDialog : public QDialog {
  Q_OBJECT

 public:
  NewGameDialog(velmora::GameSession& session, GameSignals& gameSignals, QWidget* parent = nullptr);

  std::string buildingName() const;
  std::string companyName() const;

  QLineEdit* buildingNameBox() const { return buildingNameBox_; }
  QLineEdit* companyNameBox() const { return companyNameBox_; }
  QPushButton* startButton() const { return startButton_; }

 private:
  void startClicked();

  QLabel* buildingNameHeading_;
  QLineEdit* buildingNameBox_;
  QLabel* companyNameHeading_;
  QLineEdit* companyNameBox_;
  QPushButton* startButton_;
};

}  // namespace velmora::ui
