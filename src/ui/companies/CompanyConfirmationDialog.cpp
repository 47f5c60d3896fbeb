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
#include "core/state/GameSession.h"
#include "core/state/TextCodec.h"

using namespace companies_ui;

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
  const int kind = index < session_.State.Building.Companies.size() ? session_.State.Building.Companies[index].Kind : 0;
  picture_ = new QLabel(this);
  picture_->setObjectName(QStringLiteral("Picture"));
  picture_->setGeometry(0, 0, 150, 150);
  picture_->setPixmap(velmora::ScaledTile(velmora::SheetTile(velmora::WhiteKindSheet(), kind <= 5 ? kind : 0), 150,
                                          devicePixelRatioF()));

  Heading(this, {152, 16}, QStringLiteral("業者名"))->setObjectName(QStringLiteral("DouGyou0"));
  sName_ = new QLineEdit(QString::fromStdString(velmora::ProposedCompanyName(session_)), this);
  sName_->setObjectName(QStringLiteral("SName"));
  sName_->setGeometry(208, 16, 137, 19);
  Heading(this, {176, 42}, QStringLiteral("費用"))->setObjectName(QStringLiteral("Dai0"));
  suchi_[0] = ValueLabel(this, {240, 40, 99, 19}, QString::fromStdString(summary.OpeningCost));
  Heading(this, {176, 66}, QStringLiteral("種類"))->setObjectName(QStringLiteral("Dai1"));
  suchi_[1] = ValueLabel(this, {240, 64, 99, 19}, QString::fromStdString(summary.TypeText));
  Heading(this, {152, 88}, QStringLiteral("予想維持費"))->setObjectName(QStringLiteral("Dai2"));
  suchi_[2] = ValueLabel(this, {240, 88, 99, 19}, QString::fromStdString(summary.MonthlyUpkeep));
  Heading(this, {148, 120}, QStringLiteral("部屋数＆状態"))->setObjectName(QStringLiteral("DouGyou3"));
  suchi_[3] = ValueLabel(this, {256, 120, 59, 19}, QString::fromStdString(summary.RoomCount));
  suchi_[7] = ValueLabel(this, {312, 120, 77, 19}, QString::fromStdString(summary.StatusText));
  for (std::size_t i = 0; i < suchi_.size(); ++i)
    if (suchi_[i] != nullptr) suchi_[i]->setObjectName(QStringLiteral("Suchi%1").arg(i));

  open_ = AddButton("Command1", QStringLiteral("営業"), {352, 16, 41, 25});
  open_->setEnabled(summary.CanOpen);
  wait_ = AddButton("Command2", QStringLiteral("待機"), {352, 48, 41, 25});
  auto* back = AddButton("Command3", QStringLiteral("戻る"), {352, 80, 41, 25});
  back->setEnabled(false);

  connect(open_, &QPushButton::clicked, this, &CompanyConfirmationDialog::OpenClicked);
  connect(wait_, &QPushButton::clicked, this, &CompanyConfirmationDialog::WaitClicked);
}

bool CompanyConfirmationDialog::NameCanBeStored() {
  const auto refusal = velmora::StoredTextRefusal(sName_->text().toStdString());
  if (!refusal) return true;
  ShowNotice(this, QString::fromStdString(*refusal));
  sName_->setFocus();
  return false;
}

void CompanyConfirmationDialog::OpenClicked() {
  if (!NameCanBeStored()) return;
  velmora::OpenCompany(session_, sName_->text().toStdString());
  Finish(QDialog::Accepted);
}

void CompanyConfirmationDialog::WaitClicked() {
  if (!NameCanBeStored()) return;
  velmora::PlaceCompanyClosed(session_, sName_->text().toStdString());
  Finish(QDialog::Accepted);
}
