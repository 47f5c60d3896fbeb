// The new-game dialog: the names of the building and of the player's first company.
#include "ui/shell/NewGameDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/common/FontSetup.h"
#include "ui/common/MessageBoxes.h"
#include "core/state/NewGame.h"

namespace velmora::ui {

NewGameDialog::NewGameDialog(velmora::GameSession& /*session*/, GameSignals& /*signals*/, QWidget* parent)
    : QDialog(parent),
      buildingNameHeading_(new QLabel(QStringLiteral("ビルの名前"), this)),
      buildingNameBox_(new QLineEdit(this)),
      companyNameHeading_(new QLabel(QStringLiteral("会社名"), this)),
      companyNameBox_(new QLineEdit(this)),
      startButton_(new QPushButton(QStringLiteral("新しく始める！"), this)) {
  setWindowTitle(QStringLiteral("ビルの名前と会社名を入れてください"));
  setFixedSize(261, 206);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  buildingNameHeading_->setObjectName(QStringLiteral("BuildingNameHeading"));
  buildingNameHeading_->setGeometry(80, 16, 107, 21);
  buildingNameHeading_->setFont(GameFont(15.75, true));

  buildingNameBox_->setObjectName(QStringLiteral("BuildingNameBox"));
  buildingNameBox_->setGeometry(8, 48, 241, 23);
  buildingNameBox_->setFont(GameFont(14.25, true));

  companyNameHeading_->setObjectName(QStringLiteral("CompanyNameHeading"));
  companyNameHeading_->setGeometry(96, 88, 66, 21);
  companyNameHeading_->setFont(GameFont(15.75, true));

  companyNameBox_->setObjectName(QStringLiteral("CompanyNameBox"));
  companyNameBox_->setGeometry(8, 112, 241, 23);
  companyNameBox_->setFont(GameFont(14.25, true));

  startButton_->setObjectName(QStringLiteral("StartButton"));
  startButton_->setGeometry(56, 152, 145, 41);
  // Enter in a name box does not start the game: only a click or Space on the button does.
  startButton_->setAutoDefault(false);

  setTabOrder(buildingNameBox_, companyNameBox_);
  setTabOrder(companyNameBox_, startButton_);
  buildingNameBox_->setFocus();

  connect(startButton_, &QPushButton::clicked, this, &NewGameDialog::startClicked);
}

std::string NewGameDialog::buildingName() const { return buildingNameBox_->text().toStdString(); }

std::string NewGameDialog::companyName() const { return companyNameBox_->text().toStdString(); }

void NewGameDialog::startClicked() {
  if (const auto refusal = velmora::NewGameRefusal(buildingName(), companyName())) {
    ShowNotice(this, QString::fromStdString(*refusal));
    return;
  }
  accept();
}

}  // namespace velmora::ui
