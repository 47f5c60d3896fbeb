// The placement window: the player marks the rooms of the company being placed, floor by floor.
#include "ui/building/PlacementDialog.h"

#include <QLabel>
#include <QPushButton>

#include "core/building/FloorLayout.h"
#include "ui/building/FloorView.h"
#include "core/building/LevelUp.h"
#include "core/building/Placement.h"
#include "ui/companies/CompanyConfirmationDialog.h"
#include "ui/common/FontSetup.h"
#include "ui/common/MessageBoxes.h"
#include "core/state/GameSession.h"

using namespace velmora;

namespace {

constexpr double LabelPointSize = 9.0;

}  // namespace

PlacementDialog::PlacementDialog(velmora::GameSession& session, GameSignals& gameSignals, QWidget* parent)
    : ButtonClosedDialog(parent), session_(session), signals_(gameSignals) {
  setObjectName(QStringLiteral("PlacementDialog"));
  setFixedSize(384, 297);
  setFont(GameFont(LabelPointSize, false));

  floor_ = new FloorView(this);
  floor_->move(0, 0);
  auto* up = AddButton("Command6", QStringLiteral("↑"), {304, 8, 73, 17});
  strKaisu_ = new QLabel(this);
  strKaisu_->setObjectName(QStringLiteral("StrKaisu"));
  strKaisu_->setGeometry(312, 32, 66, 16);
  strKaisu_->setFont(GameFont(LabelPointSize, true));
  auto* down = AddButton("Command5", QStringLiteral("↓"), {304, 56, 73, 17});
  modLbl_ = new QLabel(this);
  modLbl_->setObjectName(QStringLiteral("ModLbl"));
  modLbl_->setGeometry(302, 80, 80, 46);
  modLbl_->setFont(GameFont(LabelPointSize, true));
  modLbl_->setWordWrap(true);
  modLbl_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  auto* selectAll = AddButton("Command1", QStringLiteral("全て選択"), {304, 136, 73, 41});
  auto* clear = AddButton("Command2", QStringLiteral("選択解除"), {304, 176, 73, 41});
  complete_ = AddButton("Command3", QStringLiteral("配置完了"), {304, 224, 73, 33});
  close_ = AddButton("Command4", QStringLiteral("閉じる"), {304, 256, 73, 33});

  connect(floor_, &FloorView::roomLabelClicked, this, &PlacementDialog::RoomClicked);
  connect(up, &QPushButton::clicked, this, [this] {
    session_.CurrentFloor = PlacementFloorAbove(session_.CurrentFloor, session_.State.Building.FloorCount);
    ShowFloor();
  });
  connect(down, &QPushButton::clicked, this, [this] {
    session_.CurrentFloor = PlacementFloorBelow(session_.CurrentFloor);
    ShowFloor();
  });
  connect(selectAll, &QPushButton::clicked, this, &PlacementDialog::SelectAllClicked);
  connect(clear, &QPushButton::clicked, this, &PlacementDialog::ClearClicked);
  connect(complete_, &QPushButton::clicked, this, &PlacementDialog::CompleteClicked);
  connect(close_, &QPushButton::clicked, this, &PlacementDialog::CloseClicked);

  StartPlacement(session_);
  ShowFloor();
  ShowAdvice();
  setWindowTitle(QString::fromStdString(TenantsPerFloorCaption(session_.State.Building.BuildingLevel)));
}

void PlacementDialog::SetCloseEnabled(bool enabled) { close_->setEnabled(enabled); }

void PlacementDialog::ShowFloor() {
  strKaisu_->setText(QString::fromStdString(FloorText(session_.CurrentFloor)));
  floor_->DrawFloor(session_);
}

void PlacementDialog::ShowAdvice() {
  const RoomAdvice advice = ShowRoomAdvice(session_);
  modLbl_->setText(QString::fromStdString(advice.Text));
  complete_->setEnabled(advice.CanComplete);
}

void PlacementDialog::RoomClicked(int label) {
  const std::int16_t slot =
      SlotOfLabel(session_.CurrentFloor, session_.State.Building.BuildingLevel, static_cast<std::int16_t>(label));
  if (auto refusal = ToggleRoom(session_, slot)) ShowNotice(this, QString::fromStdString(*refusal));
  ShowAdvice();
  floor_->DrawFloor(session_);
}

void PlacementDialog::SelectAllClicked() {
  if (auto refusal = SelectAllRooms(session_)) ShowNotice(this, QString::fromStdString(*refusal));
  ShowAdvice();
  floor_->DrawFloor(session_);
}

void PlacementDialog::ClearClicked() {
  ClearFloorSelection(session_);
  ShowAdvice();
  floor_->DrawFloor(session_);
}

void PlacementDialog::CompleteClicked() {
  const PlacementSummary summary = CommitPlacement(session_);
  if (summary.CountMismatch) ShowNotice(this, QStringLiteral("Error001"));
  // The confirmation is modal over the game; this window is gone by then, and whoever opened it carries on
  // only once the company has been confirmed.
  QWidget* owner = parentWidget();
  Finish(QDialog::Accepted);
  CompanyConfirmationDialog confirmation(session_, signals_, summary, owner);
  confirmation.exec();
}

void PlacementDialog::CloseClicked() {
  CancelPlacement(session_);
  Finish(QDialog::Rejected);
}
