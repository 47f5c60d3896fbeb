// The new-game dialog: the names of the building and of the player's first company.
#pragma once

#include <string>

#include <QDialog>

class QLineEdit;

namespace velmora::ui {

// Accepted only with two names the game can use; a refused name leaves the dialog open with what was typed.
// Closing it any other way is a rejection, and the game that was running goes on.
class NewGameDialog : public QDialog {
  Q_OBJECT

 public:
  explicit NewGameDialog(QWidget* parent = nullptr);

  std::string buildingName() const;
  std::string companyName() const;

 private:
  void startClicked();

  QLineEdit* buildingNameBox_ = nullptr;
  QLineEdit* companyNameBox_ = nullptr;
};

}  // namespace velmora::ui
