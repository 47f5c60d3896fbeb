// The construction window: plan how many floors the building shall have, see the cost and the time, start.
#include "ui/building/ConstructionDialog.h"

#include <algorithm>
#include <optional>

#include <QLabel>
#include <QPushButton>

#include "core/actions/ConstructionAction.h"
#include "core/state/FiscalYearOutlook.h"
#include "core/state/GameSession.h"
#include "core/state/MoneyText.h"
#include "ui/common/ActionFlow.h"
#include "ui/common/FontSetup.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/NamedButton.h"
#include "ui/common/TabOrder.h"
#include "ui/common/UiText.h"
#include "ui/common/WindowParts.h"

namespace velmora::ui {

namespace {

constexpr int ClientWidth = 218;
constexpr double LabelPointSize = 9.0;
// What a heading centred in the window leaves free on each side.
constexpr int HeadingMargin = 8;
// The two free bands of the window: under the heading, and between the steps and the cost.
const QRect OutlookAfterPlace{0, 47, ClientWidth, 16};
const QRect AddedUpkeepPlace{0, 132, ClientWidth, 18};
// The face of the plan and the cost.
constexpr double PlanPointSize = 12;

// Sizes a label to its text at its place; a text too wide to fit from there is centred in the window
// instead of being cut off at the right edge, and one wider than the window (a longer translation) gets a smaller
// face.
void FitLabel(QLabel* label, const QString& text, const QPoint& place) {
  QFont font = label->font();
  font.setPointSizeF(PlanPointSize);
  label->setFont(FittedFont(font, PlanPointSize * 0.75, [&](const QFontMetrics& metrics) {
    for (const QString& line : text.split(QChar('\n')))
      if (metrics.horizontalAdvance(line) > ClientWidth) return false;
    return true;
  }));
  label->setText(text);
  label->adjustSize();
  int x = place.x();
  if (x + label->width() > ClientWidth) x = std::max(0, (ClientWidth - label->width()) / 2);
  label->move(x, place.y());
}

}  // namespace

ConstructionDialog::ConstructionDialog(velmora::GameSession& session, QWidget* parent)
    : QDialog(parent), session_(session), plan_(session.State) {
  setObjectName("ConstructionDialog");
  setWindowTitle(UiTr("階数を増やす工事を行います"));
  setModal(true);
  setFixedSize(ClientWidth, 229);

  auto* heading = new QLabel(UiTr("工事計画表"), this);
  heading->setObjectName("Heading");
  heading->setFont(LabelFont(20.25, true));
  heading->move(40, 16);
  heading->adjustSize();
  // A heading that would run past the window's edge (a translation longer than the Japanese) is centred, in a
  // smaller face if it is still too wide, and keeps a margin on both sides: fitted from its place it ended against
  // the right edge.
  if (heading->x() + heading->width() > ClientWidth) {
    heading->setFont(FittedFont(heading->font(), 12.0, [&](const QFontMetrics& metrics) {
      return metrics.horizontalAdvance(heading->text()) <= ClientWidth - 2 * HeadingMargin;
    }));
    heading->adjustSize();
    heading->move((ClientWidth - heading->width()) / 2, heading->y());
  }

  planLabel_ = new QLabel(this);
  planLabel_->setObjectName("PlanLabel");
  planLabel_->setFont(LabelFont(PlanPointSize, true));
  planLabel_->setAlignment(Qt::AlignCenter);
  costLabel_ = new QLabel(this);
  costLabel_->setObjectName("CostLabel");
  costLabel_->setFont(LabelFont(PlanPointSize, true));
  // What the plan leaves for the coming fiscal-year end, under the heading, and what it adds to the upkeep,
  // above the cost.
  addedUpkeepLabel_ = new QLabel(this);
  addedUpkeepLabel_->setObjectName("AddedUpkeepLabel");
  addedUpkeepLabel_->setGeometry(AddedUpkeepPlace);
  addedUpkeepLabel_->setAlignment(Qt::AlignCenter);
  outlookAfterLabel_ = new QLabel(this);
  outlookAfterLabel_->setObjectName("OutlookAfterLabel");
  outlookAfterLabel_->setGeometry(OutlookAfterPlace);
  outlookAfterLabel_->setAlignment(Qt::AlignCenter);
  for (QLabel* label : {addedUpkeepLabel_, outlookAfterLabel_}) label->setFont(LabelFont());

  lower_ = NamedButton(this, "LowerButton", UiTr("階を下げる"), {32, 104, 73, 25});
  raise_ = NamedButton(this, "RaiseButton", UiTr("階を上げる"), {112, 104, 73, 25});
  start_ = NamedButton(this, "StartButton", UiTr("工事を行う"), {32, 192, 73, 33});
  auto* stop = NamedButton(this, "StopButton", UiTr("やめる"), {112, 192, 73, 33});
  FitTranslatedCaptions(this);
  start_->setDefault(true);
  // Reading order: the two steps, then the two ways out, each row left to right.
  SetTabOrder({lower_, raise_, start_, stop});

  connect(raise_, &QPushButton::clicked, this, [this] {
    plan_.Raise();
    showPlan();
  });
  connect(lower_, &QPushButton::clicked, this, [this] {
    plan_.Lower();
    showPlan();
  });
  connect(stop, &QPushButton::clicked, this, &QDialog::reject);
  connect(start_, &QPushButton::clicked, this, &ConstructionDialog::startClicked);

  showPlan();
}

void ConstructionDialog::showPlan() {
  FitLabel(planLabel_, LabelText(plan_.PlanText()), {105, 64});
  FitLabel(costLabel_, LabelText(plan_.CostText()), {24, 152});
  SetFittedText(addedUpkeepLabel_, QString::fromStdString(plan_.AddedUpkeepText()), LabelPointSize);
  // A plan that cannot start (at the limit, or too late in the calendar) has nothing "after" it.
  const velmora::ActionQuery query = velmora::ConstructionAction(plan_).Query(session_);
  const std::optional<velmora::Money> outlook = query.OutlookAfter;
  const auto after = [&outlook](velmora::MoneyWriter amount) {
    return outlook ? UiTr("工事後の{outlook}", {{"outlook", velmora::OutlookText(*outlook, amount)}}) : QString();
  };
  SetFittedText(outlookAfterLabel_, after(velmora::ReadingMoneyText), LabelPointSize);
  outlookAfterLabel_->setToolTip(
      ExactAmountTip(after(velmora::ReadingMoneyText).toStdString(), after(velmora::MoneyText).toStdString()));
  MarkNegative(outlookAfterLabel_, outlook.value_or(0) < 0);
  raise_->setEnabled(plan_.CanRaise());
  lower_->setEnabled(plan_.CanLower());
  start_->setEnabled(query.Allowed());
  start_->setToolTip(query.Refusal ? LabelText(*query.Refusal) : QString());
}

void ConstructionDialog::startClicked() {
  if (RunAction(this, session_, velmora::ConstructionAction(plan_))) accept();
}

}  // namespace velmora::ui
