// The placement window: the player marks the rooms of the company being placed, floor by floor.
#include "ui/building/PlacementDialog.h"

#include <QLabel>
#include <QPushButton>

#include "core/building/FloorLayout.h"
#include "core/building/FloorNavigation.h"
#include "core/building/LevelUp.h"
#include "core/building/Placement.h"
#include "core/state/GameSession.h"
#include "ui/building/FloorView.h"
#include "ui/common/FontSetup.h"
#include "ui/common/MessageBoxes.h"

namespace velmora::ui {

namespace {

constexpr double LabelPointSize = 9.0;

}  // namespace

PlacementDialog::PlacementDialog(velmora::GameSession& session, QWidget* parent)
    : ButtonClosedDialog(parent), session_(session) {
  setObjectName(QStringLiteral("PlacementDialog"));
  setFixedSize(384, 297);
  setFont(GameFont(LabelPointSize, false));

  floorView_ = new FloorView(this);
  floorView_->move(0, 0);
  auto* up = addButton("FloorUpButton", QStringLiteral("↑"), {304, 8, 73, 17});
  floorLabel_ = new QLabel(this);
  floorLabel_->setObjectName(QStringLiteral("FloorLabel"));
  floorLabel_->setGeometry(312, 32, 66, 16);
  floorLabel_->setFont(GameFont(LabelPointSize, true));
  auto* down = addButton("FloorDownButton", QStringLiteral("↓"), {304, 56, 73, 17});
  adviceLabel_ = new QLabel(this);
  adviceLabel_->setObjectName(QStringLiteral("AdviceLabel"));
  adviceLabel_->setGeometry(302, 80, 80, 46);
  adviceLabel_->setFont(GameFont(LabelPointSize, true));
  adviceLabel_->setWordWrap(true);
  adviceLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  auto* selectAll = addButton("SelectAllButton", QStringLiteral("全て選択"), {304, 136, 73, 41});
  auto* clear = addButton("ClearSelectionButton", QStringLiteral("選択解除"), {304, 176, 73, 41});
  completeButton_ = addButton("CompleteButton", QStringLiteral("配置完了"), {304, 224, 73, 33});
  closeButton_ = addButton("CloseButton", QStringLiteral("閉じる"), {304, 256, 73, 33});

  connect(floorView_, &FloorView::roomLabelClicked, this, &PlacementDialog::roomClicked);
  connect(up, &QPushButton::clicked, this, [this] {
    PlacementFloorUp(session_);
    showFloor();
  });
  connect(down, &QPushButton::clicked, this, [this] {
    PlacementFloorDown(session_);
    showFloor();
  });
  connect(selectAll, &QPushButton::clicked, this, &PlacementDialog::selectAllClicked);
  connect(clear, &QPushButton::clicked, this, &PlacementDialog::clearClicked);
  connect(completeButton_, &QPushButton::clicked, this, &PlacementDialog::completeClicked);
  connect(closeButton_, &QPushButton::clicked, this, &PlacementDialog::closeClicked);

  StartPlacement(session_);
  showFloor();
  showAdvice();
  setWindowTitle(QString::fromStdString(TenantsPerFloorCaption(session_.State.Building.BuildingLevel)));
}

void PlacementDialog::setCloseEnabled(bool enabled) { closeButton_->setEnabled(enabled); }

void PlacementDialog::showFloor() {
  floorLabel_->setText(QString::fromStdString(FloorText(session_.CurrentFloor)));
  floorView_->drawFloor(session_);
}

void PlacementDialog::showAdvice() {
  const RoomAdvice advice = ShowRoomAdvice(session_);
  adviceLabel_->setText(QString::fromStdString(advice.Text));
  completeButton_->setEnabled(advice.CanComplete);
}

void PlacementDialog::roomClicked(int label) {
  const std::int16_t slot =
      SlotOfLabel(session_.CurrentFloor, session_.State.Building.BuildingLevel, static_cast<std::int16_t>(label));
  if (auto refusal = ToggleRoom(session_, slot)) ShowNotice(this, QString::fromStdString(*refusal));
  showAdvice();
  floorView_->drawFloor(session_);
}

void PlacementDialog::selectAllClicked() {
  if (auto refusal = SelectAllRooms(session_)) ShowNotice(this, QString::fromStdString(*refusal));
  showAdvice();
  floorView_->drawFloor(session_);
}

void PlacementDialog::clearClicked() {
  ClearFloorSelection(session_);
  showAdvice();
  floorView_->drawFloor(session_);
}

void PlacementDialog::completeClicked() {
  summary_ = CommitPlacement(session_);
  if (summary_.CountMismatch) ShowNotice(this, QString::fromUtf8(RoomCountMismatchMessage));
  // Whoever opened this window goes on to the confirmation.
  finish(QDialog::Accepted);
}

void PlacementDialog::closeClicked() {
  CancelPlacement(session_);
  finish(QDialog::Rejected);
}

}  // namespace velmora::ui
