// The confirmation window: the player names the placed company and opens it ("営業") or leaves it closed ("待機").
#include "ui/companies/CompanyConfirmationDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

#include "core/companies/CompanyConfirmation.h"
#include "ui/common/WindowParts.h"
#include "ui/common/TileSheet.h"
#include "ui/common/MessageBoxes.h"
#include "core/building/FloorLayout.h"
#include "core/state/GameSession.h"


CompanyConfirmationDialog::CompanyConfirmationDialog(velmora::GameSession& session, GameSignals& /*gameSignals*/,
                         const velmora::PlacementSummary& summary, QWidget* parent)
    : ButtonClosedDialog(parent), session_(session) {
  setObjectName(QStringLiteral("CompanyConfirmationDialog"));
  setWindowTitle(QStringLiteral("企業作成完了！"));
  setFixedSize(398, 150);
  setFont(LabelFont());

  // The kind's tile from the white-row sheet, scaled to 150 × 150 by dropping (on a high-DPI screen, repeating)
  // whole rows and columns.
  const std::size_t index = static_cast<std::size_t>(session_.CurrentCompany);
  const velmora::CompanyKind kind = index < session_.State.Building.Companies.size()
                                        ? session_.State.Building.Companies[index].Kind
                                        : velmora::CompanyKind::None;
  picture_ = new QLabel(this);
  picture_->setObjectName(QStringLiteral("Picture"));
  picture_->setGeometry(0, 0, 150, 150);
  picture_->setPixmap(ScaledTile(SheetTile(WhiteKindSheet(), velmora::TileColumnOfKind(kind)), 150,
                                          devicePixelRatioF()));

  Heading(this, {152, 16}, QStringLiteral("業者名"))->setObjectName(QStringLiteral("NameHeading"));
  nameBox_ = new QLineEdit(QString::fromStdString(velmora::ProposedCompanyName(session_)), this);
  nameBox_->setObjectName(QStringLiteral("NameBox"));
  nameBox_->setGeometry(208, 16, 137, 19);
  Heading(this, {176, 42}, QStringLiteral("費用"))->setObjectName(QStringLiteral("CostHeading"));
  openingCostLabel_ = ValueLabel(this, {240, 40, 99, 19}, QString::fromStdString(summary.OpeningCost));
  Heading(this, {176, 66}, QStringLiteral("種類"))->setObjectName(QStringLiteral("TypeHeading"));
  typeLabel_ = ValueLabel(this, {240, 64, 99, 19}, QString::fromStdString(summary.TypeText));
  Heading(this, {152, 88}, QStringLiteral("予想維持費"))->setObjectName(QStringLiteral("UpkeepHeading"));
  monthlyUpkeepLabel_ = ValueLabel(this, {240, 88, 99, 19}, QString::fromStdString(summary.MonthlyUpkeep));
  Heading(this, {150, 120}, QStringLiteral("部屋数＆状態"))->setObjectName(QStringLiteral("RoomsAndStatusHeading"));
  roomCountLabel_ = ValueLabel(this, {256, 120, 56, 19}, QString::fromStdString(summary.RoomCount));
  statusLabel_ = ValueLabel(this, {312, 120, 77, 19}, QString::fromStdString(summary.StatusText));
  openingCostLabel_->setObjectName(QStringLiteral("OpeningCostLabel"));
  typeLabel_->setObjectName(QStringLiteral("TypeLabel"));
  monthlyUpkeepLabel_->setObjectName(QStringLiteral("MonthlyUpkeepLabel"));
  roomCountLabel_->setObjectName(QStringLiteral("RoomCountLabel"));
  statusLabel_->setObjectName(QStringLiteral("StatusLabel"));

  openButton_ = addButton("OpenButton", QStringLiteral("営業"), {352, 16, 41, 25});
  openButton_->setEnabled(summary.CanOpen);
  waitButton_ = addButton("WaitButton", QStringLiteral("待機"), {352, 48, 41, 25});
  auto* back = addButton("BackButton", QStringLiteral("戻る"), {352, 80, 41, 25});
  back->setEnabled(false);

  connect(openButton_, &QPushButton::clicked, this, &CompanyConfirmationDialog::openClicked);
  connect(waitButton_, &QPushButton::clicked, this, &CompanyConfirmationDialog::waitClicked);
}

void CompanyConfirmationDialog::finishUnlessRefused(const std::optional<std::string>& refusal) {
  if (!refusal) {
    finish(QDialog::Accepted);
    return;
  }
  ShowNotice(this, QString::fromStdString(*refusal));
  nameBox_->setFocus();
}

void CompanyConfirmationDialog::openClicked() {
  finishUnlessRefused(velmora::OpenCompany(session_, nameBox_->text().toStdString()));
}

void CompanyConfirmationDialog::waitClicked() {
  finishUnlessRefused(velmora::PlaceCompanyClosed(session_, nameBox_->text().toStdString()));
}
