// The new-game dialog: the names of the building and of the player's first company.
#include "ui/shell/NewGameDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/common/FontSetup.h"
#include "ui/common/MessageBoxes.h"
#include "core/state/NewGame.h"

NewGameDialog::NewGameDialog(velmora::GameSession& /*session*/, GameSignals& /*signals*/, QWidget* parent)
    : QDialog(parent),
      Label1(new QLabel(QStringLiteral("ビルの名前"), this)),
      BuilNameBox(new QLineEdit(this)),
      Label2(new QLabel(QStringLiteral("会社名"), this)),
      ComNameBox(new QLineEdit(this)),
      Command1(new QPushButton(QStringLiteral("新しく始める！"), this)) {
  setWindowTitle(QStringLiteral("ビルの名前と会社名を入れてください"));
  setFixedSize(261, 206);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setGeometry(80, 16, 107, 21);
  Label1->setFont(GameFont(15.75, true));

  BuilNameBox->setObjectName(QStringLiteral("BuilNameBox"));
  BuilNameBox->setGeometry(8, 48, 241, 23);
  BuilNameBox->setFont(GameFont(14.25, true));

  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setGeometry(96, 88, 66, 21);
  Label2->setFont(GameFont(15.75, true));

  ComNameBox->setObjectName(QStringLiteral("ComNameBox"));
  ComNameBox->setGeometry(8, 112, 241, 23);
  ComNameBox->setFont(GameFont(14.25, true));

  Command1->setObjectName(QStringLiteral("Command1"));
  Command1->setGeometry(56, 152, 145, 41);
  // Enter in a name box does not start the game: only a click or Space on the button does.
  Command1->setAutoDefault(false);

  setTabOrder(BuilNameBox, ComNameBox);
  setTabOrder(ComNameBox, Command1);
  BuilNameBox->setFocus();

  connect(Command1, &QPushButton::clicked, this, &NewGameDialog::Command1Click);
}

std::string NewGameDialog::BuildingName() const { return BuilNameBox->text().toStdString(); }

std::string NewGameDialog::CompanyName() const { return ComNameBox->text().toStdString(); }

void NewGameDialog::Command1Click() {
  if (const auto refusal = velmora::NewGameRefusal(BuildingName(), CompanyName())) {
    ShowNotice(this, QString::fromStdString(*refusal));
    return;
  }
  accept();
}
