// The placement window: the player marks the rooms of the company being placed, floor by floor.
#include "ui/building/PlacementDialog.h"

#include <utility>

#include <QLabel>
#include <QPushButton>
#include <QShortcut>

#include "core/actions/CancelPlacementAction.h"
#include "core/actions/ClearFloorSelectionAction.h"
#include "core/actions/CompletePlacementAction.h"
#include "core/actions/MarkRoomAction.h"
#include "core/actions/SelectAllRoomsAction.h"
#include "core/building/FloorLayout.h"
#include "core/building/FloorNavigation.h"
#include "core/building/LevelUp.h"
#include "core/building/Placement.h"
#include "core/state/GameSession.h"
#include "ui/building/FloorView.h"
#include "ui/common/ActionFlow.h"
#include "ui/common/FontSetup.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/NamedButton.h"
#include "ui/common/TabOrder.h"
#include "ui/common/UiText.h"

namespace velmora::ui {

namespace {

// One point size serves the whole window; the floor and advice labels take it in bold.
constexpr double LabelPointSize = 9.0;

}  // namespace

PlacementDialog::PlacementDialog(velmora::GameSession& session, QWidget* parent)
    : ButtonClosedDialog(parent), session_(session) {
  setObjectName(QStringLiteral("PlacementDialog"));
  // The floor view sits at the top left, and the buttons and labels stand in a column to its
  // right, from x 302 to 382.
  setFixedSize(384, 297);
  setFont(GameFont(LabelPointSize, false));

  floorView_ = new FloorView(this);
  floorView_->move(0, 0);
  auto* up = NamedButton(this, "FloorUpButton", QStringLiteral("↑"), {304, 8, 73, 17});
  floorLabel_ = new QLabel(this);
  floorLabel_->setObjectName(QStringLiteral("FloorLabel"));
  floorLabel_->setGeometry(312, 32, 66, 16);
  floorLabel_->setFont(GameFont(LabelPointSize, true));
  auto* down = NamedButton(this, "FloorDownButton", QStringLiteral("↓"), {304, 56, 73, 17});
  adviceLabel_ = new QLabel(this);
  adviceLabel_->setObjectName(QStringLiteral("AdviceLabel"));
  adviceLabel_->setGeometry(302, 80, 80, 46);
  adviceLabel_->setFont(GameFont(LabelPointSize, true));
  adviceLabel_->setWordWrap(true);
  adviceLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  auto* selectAll = NamedButton(this, "SelectAllButton", UiTr("全て選択"), {304, 136, 73, 41});
  auto* clear = NamedButton(this, "ClearSelectionButton", UiTr("選択解除"), {304, 176, 73, 41});
  completeButton_ = NamedButton(this, "CompleteButton", UiTr("配置完了"), {304, 224, 73, 33});
  closeButton_ = NamedButton(this, "CloseButton", UiTr("閉じる"), {304, 256, 73, 33});
  // Called only once every caption has been set, so the fitting sees them all.
  FitTranslatedCaptions(this);
  // Enter presses 閉じる unless the focused widget uses the key itself, as the floor view does to
  // choose its framed room.
  closeButton_->setDefault(true);
  // Reading order: the floor, then the buttons down the right-hand side.
  SetTabOrder({floorView_, up, down, selectAll, clear, completeButton_, closeButton_});

  connect(floorView_, &FloorView::roomLabelClicked, this, &PlacementDialog::roomClicked);
  connect(up, &QPushButton::clicked, this, &PlacementDialog::floorUp);
  connect(down, &QPushButton::clicked, this, &PlacementDialog::floorDown);
  // Page Up and Page Down work anywhere in the window and reach the same slots as ↑ and ↓.
  connect(new QShortcut(QKeySequence(Qt::Key_PageUp), this), &QShortcut::activated, this, &PlacementDialog::floorUp);
  connect(new QShortcut(QKeySequence(Qt::Key_PageDown), this), &QShortcut::activated, this,
          &PlacementDialog::floorDown);
  connect(selectAll, &QPushButton::clicked, this, &PlacementDialog::selectAllClicked);
  connect(clear, &QPushButton::clicked, this, &PlacementDialog::clearClicked);
  connect(completeButton_, &QPushButton::clicked, this, &PlacementDialog::completeClicked);
  connect(closeButton_, &QPushButton::clicked, this, &PlacementDialog::closeClicked);

  // The placement starts before the first drawing and advice, which both read the session
  // afterwards.
  StartPlacement(session_);
  showFloor();
  showAdvice();
  setWindowTitle(QString::fromStdString(TenantsPerFloorCaption(session_.State.Building.BuildingLevel)));
}

void PlacementDialog::floorUp() {
  // Only the floor on view changes here, so the advice and the buttons are left as they were.
  PlacementFloorUp(session_);
  showFloor();
}

void PlacementDialog::floorDown() {
  PlacementFloorDown(session_);
  showFloor();
}

void PlacementDialog::showFloor() {
  floorLabel_->setText(QString::fromStdString(FloorText(session_.CurrentFloor)));
  floorView_->drawFloor(session_);
}

void PlacementDialog::showAdvice() {
  // The advice and the two buttons are refreshed together after every change of marks.
  adviceLabel_->setText(QString::fromStdString(RoomAdviceFor(session_).Text));
  // "配置完了" while the rooms may operate; "閉じる" unless the company must be placed (a new game's first).
  for (const auto& [button, query] : {std::pair{completeButton_, velmora::CompletePlacementAction().Query(session_)},
                                      std::pair{closeButton_, velmora::CancelPlacementAction().Query(session_)}}) {
    // Each button is enabled only while its action's query allows it; a refusal becomes the
    // tooltip, so a disabled button says why, and an empty tooltip clears an earlier one.
    button->setEnabled(query.Allowed());
    button->setToolTip(query.Refusal ? QString::fromStdString(*query.Refusal) : QString());
  }
}

void PlacementDialog::showMarks() {
  showAdvice();
  floorView_->drawFloor(session_);
}

void PlacementDialog::roomClicked(int label) {
  // The labels are numbered by their position on the view, so the floor and the building level
  // turn a label into the room's slot.
  const std::int16_t slot =
      SlotOfLabel(session_.CurrentFloor, session_.State.Building.BuildingLevel, static_cast<std::int16_t>(label));
  RunAction(this, session_, velmora::MarkRoomAction(slot));
  // Runs whether or not the action was carried out, so the drawing always matches the session.
  showMarks();
}

void PlacementDialog::selectAllClicked() {
  RunAction(this, session_, velmora::SelectAllRoomsAction());
  showMarks();
}

void PlacementDialog::clearClicked() {
  RunAction(this, session_, velmora::ClearFloorSelectionAction());
  showMarks();
}

void PlacementDialog::completeClicked() {
  // The action fills summary_ as it executes; on a refusal or a "no" the window stays open and the
  // summary is not used.
  if (!RunAction(this, session_, velmora::CompletePlacementAction(&summary_))) return;
  // The notice comes before the window closes, while it is still the parent of the message box.
  if (summary_.CountMismatch) ShowNotice(this, UiTr(RoomCountMismatchMessage));
  // Whoever opened this window goes on to the confirmation.
  finish(QDialog::Accepted);
}

void PlacementDialog::closeRefused() {
  // Escape and the close box do what "閉じる" does, and say why nothing happens when it is refused.
  closeClicked();
}

void PlacementDialog::closeClicked() {
  // The window closes only when the cancel was carried out; otherwise RunAction has already shown
  // why it was not.
  if (RunAction(this, session_, velmora::CancelPlacementAction())) finish(QDialog::Rejected);
}

}  // namespace velmora::ui
