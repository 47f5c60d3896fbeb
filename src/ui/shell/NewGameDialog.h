// The new-game dialog: the names of the building and of the player's first company.
#pragma once

#include <QDialog>
#include <string>

class GameSignals;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velmora {
class GameSession;
}

// Accepted only with two names the game can use; a refused name leaves the dialog open with what was typed.
// Closing it any other way is a rejection, and the game that was running goes on.
class NewGameDialog : public QDialog {
  Q_OBJECT

 public:
  NewGameDialog(velmora::GameSession& session, GameSignals& gameSignals, QWidget* parent = nullptr);

  std::string BuildingName() const;
  std::string CompanyName() const;

  QLineEdit* BuildingNameBox() const { return BuilNameBox; }
  QLineEdit* CompanyNameBox() const { return ComNameBox; }
  QPushButton* StartButton() const { return Command1; }

 private:
  void Command1Click();

  QLabel* Label1;
  QLineEdit* BuilNameBox;
  QLabel* Label2;
  QLineEdit* ComNameBox;
  QPushButton* Command1;
};
