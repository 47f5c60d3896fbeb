// The new-game dialog: the names of the building and of the player's first company.
#include "ui/shell/NewGameDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/actions/NewGameAction.h"
#include "ui/common/FontSetup.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/NamedButton.h"
#include "ui/common/UiText.h"
#include "ui/common/WindowParts.h"

namespace velmora::ui {

NewGameDialog::NewGameDialog(const velmora::GameSession& session, QWidget* parent)
    : QDialog(parent), session_(session) {
  setWindowTitle(UiTr("ビルの名前と会社名を入れてください"));
  setFixedSize(261, 206);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  auto* buildingNameHeading = new QLabel(UiTr("ビルの名前"), this);
  buildingNameHeading->setObjectName(QStringLiteral("BuildingNameHeading"));
  buildingNameHeading->setGeometry(80, 16, 107, 21);
  buildingNameHeading->setFont(GameFont(15.75, true));

  buildingNameBox_ = new QLineEdit(this);
  buildingNameBox_->setObjectName(QStringLiteral("BuildingNameBox"));
  buildingNameBox_->setAccessibleName(UiTr("ビルの名前"));
  buildingNameBox_->setGeometry(8, 48, 241, 23);
  buildingNameBox_->setFont(GameFont(14.25, true));

  auto* companyNameHeading = new QLabel(UiTr("会社名"), this);
  companyNameHeading->setObjectName(QStringLiteral("CompanyNameHeading"));
  companyNameHeading->setGeometry(96, 88, 66, 21);
  companyNameHeading->setFont(GameFont(15.75, true));

  companyNameBox_ = new QLineEdit(this);
  companyNameBox_->setObjectName(QStringLiteral("CompanyNameBox"));
  companyNameBox_->setAccessibleName(UiTr("会社名"));
  companyNameBox_->setGeometry(8, 112, 241, 23);
  companyNameBox_->setFont(GameFont(14.25, true));

  auto* startButton = new QPushButton(UiTr("新しく始める！"), this);
  startButton->setObjectName(QStringLiteral("StartButton"));
  startButton->setGeometry(56, 152, 145, 41);
  // Enter in either name box starts the game as the button does; the names are checked first.
  startButton->setDefault(true);

  WidenToText(buildingNameHeading);
  WidenToText(companyNameHeading);
  FitTranslatedCaptions(this);

  setTabOrder(buildingNameBox_, companyNameBox_);
  setTabOrder(companyNameBox_, startButton);
  buildingNameBox_->setFocus();

  connect(startButton, &QPushButton::clicked, this, &NewGameDialog::startClicked);
}

std::string NewGameDialog::buildingName() const { return buildingNameBox_->text().toStdString(); }

std::string NewGameDialog::companyName() const { return companyNameBox_->text().toStdString(); }

void NewGameDialog::startClicked() {
  if (const auto refusal = velmora::NewGameAction(buildingName(), companyName()).Query(session_).Refusal) {
    ShowNotice(this, QString::fromStdString(*refusal));
    return;
  }
  accept();
}

}  // namespace velmora::ui
