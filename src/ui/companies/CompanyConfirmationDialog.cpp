// The confirmation window: the player names the placed company and opens it ("営業") or leaves it closed ("待機").
#include "ui/companies/CompanyConfirmationDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

#include "core/actions/ConfirmOpeningAction.h"
#include "core/actions/ConfirmStandbyAction.h"
#include "core/building/FloorLayout.h"
#include "core/companies/CompanyConfirmation.h"
#include "core/companies/ExpectedResult.h"
#include "core/state/GameSession.h"
#include "core/state/MoneyText.h"
#include "ui/common/AccessiblePurpose.h"
#include "ui/common/ActionFlow.h"
#include "ui/common/NamedButton.h"
#include "ui/common/TileSheet.h"
#include "ui/common/UiText.h"
#include "ui/common/WindowParts.h"

namespace velmora::ui {

namespace {

const QRect ExpectedResultPlace{150, 144, 239, 17};
constexpr int BottomMargin = 4;

}  // namespace

CompanyConfirmationDialog::CompanyConfirmationDialog(velmora::GameSession& session,
                                                     const velmora::PlacementSummary& summary, QWidget* parent)
    : ButtonClosedDialog(parent), session_(session) {
  setObjectName(QStringLiteral("CompanyConfirmationDialog"));
  setWindowTitle(UiTr("企業作成完了！"));
  setFixedSize(398, ExpectedResultPlace.bottom() + 1 + BottomMargin);
  setFont(LabelFont());

  // The kind's tile from the white-row sheet, scaled to 150 × 150 by dropping whole rows and columns, each pixel
  // then a whole square of the screen's pixels on a high-DPI screen.
  const std::size_t index = static_cast<std::size_t>(session_.CurrentCompany);
  const velmora::CompanyKind kind = index < session_.State.Building.Companies.size()
                                        ? session_.State.Building.Companies[index].Kind
                                        : velmora::CompanyKind::None;
  auto* picture = new QLabel(this);
  picture->setObjectName(QStringLiteral("Picture"));
  picture->setGeometry(0, 0, 150, 150);
  picture->setPixmap(
      ScaledTile(SheetTile(WhiteKindSheet(), velmora::TileColumnOfKind(kind)), 150, devicePixelRatioF()));

  SetAccessiblePurpose(picture, UiTr("会社の絵"));
  const auto value = [this](const char* name, const QRect& place, const std::string& text) {
    QLabel* label = ValueLabel(this, place, QString::fromStdString(text));
    label->setObjectName(QString::fromLatin1(name));
    return label;
  };
  Heading(this, {152, 16}, UiTr("業者名"))->setObjectName(QStringLiteral("NameHeading"));
  nameBox_ = new QLineEdit(QString::fromStdString(velmora::ProposedCompanyName(session_)), this);
  nameBox_->setObjectName(QStringLiteral("NameBox"));
  nameBox_->setGeometry(208, 16, 137, 19);
  nameBox_->setAccessibleName(UiTr("業者名"));
  Heading(this, {176, 42}, UiTr("費用"))->setObjectName(QStringLiteral("CostHeading"));
  SetAccessiblePurpose(value("OpeningCostLabel", {240, 40, 99, 19}, summary.OpeningCost), UiTr("費用"));
  Heading(this, {176, 66}, UiTr("種類"))->setObjectName(QStringLiteral("TypeHeading"));
  QLabel* type = value("TypeLabel", {240, 64, 99, 19}, std::string());
  // A long kind ("Japanese Restaurant") takes a smaller face rather than losing its ends under the frame.
  SetFittedText(type, QString::fromStdString(summary.TypeText), type->font().pointSizeF());
  SetAccessiblePurpose(type, UiTr("種類"));
  const QString upkeepTip = UiTr("予想維持費：この会社の部屋代です（毎月、部屋数×1部屋の部屋代）");
  // TRANSLATORS: the heading left of the monthly upkeep, 88 pixels wide; a long heading may take two lines
  QLabel* upkeep = Heading(this, {152, 88}, UiTrContext("confirmation heading", "予想維持費"));
  upkeep->setObjectName(QStringLiteral("UpkeepHeading"));
  upkeep->setToolTip(upkeepTip);
  QLabel* monthlyUpkeep = value("MonthlyUpkeepLabel", {240, 88, 99, 19}, summary.MonthlyUpkeep);
  monthlyUpkeep->setToolTip(upkeepTip);
  SetAccessiblePurpose(monthlyUpkeep, UiTr("予想維持費"));
  Heading(this, {150, 120}, UiTr("部屋数＆状態"))->setObjectName(QStringLiteral("RoomsAndStatusHeading"));
  SetAccessiblePurpose(value("RoomCountLabel", {256, 120, 56, 19}, summary.RoomCount), UiTr("部屋数"));
  SetAccessiblePurpose(value("StatusLabel", {312, 120, 77, 19}, summary.StatusText), UiTr("状態"));
  // What the company brings a month once open, under the rooms: the window grows by one line to hold it.
  const auto expected = velmora::ExpectedResultOfCurrentCompany(session_);
  const std::string expectedText = expected ? velmora::ExpectedResultText(*expected, velmora::ReadingMoneyText) : "";
  auto* expectedResult = new QLabel(QString::fromStdString(expectedText), this);
  if (expected) expectedResult->setToolTip(ExactAmountTip(expectedText, velmora::ExpectedResultText(*expected)));
  expectedResult->setObjectName(QStringLiteral("ExpectedResultLabel"));
  expectedResult->setGeometry(ExpectedResultPlace);
  expectedResult->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  SetAccessiblePurpose(expectedResult, UiTr("営業したときの毎月の見込み"));

  // "営業" is offered when the placed company may open under the proposed name, and tells why not otherwise; a name
  // typed afterwards is judged when a button is pressed.
  const velmora::ActionQuery opening = velmora::ConfirmOpeningAction{nameBox_->text().toStdString()}.Query(session_);
  // TRANSLATORS: places the new company and opens it for business at once; 待機 places it without opening
  QPushButton* open = NamedButton(this, "OpenButton", UiTrContext("confirmation button", "営業"), {352, 16, 41, 25});
  open->setEnabled(opening.Allowed());
  if (opening.Refusal) open->setToolTip(QString::fromStdString(*opening.Refusal));
  QPushButton* wait = NamedButton(this, "WaitButton", UiTr("待機"), {352, 48, 41, 25});
  // Enter opens the company when it can be opened, else places it waiting.
  (opening.Allowed() ? open : wait)->setDefault(true);
  NamedButton(this, "BackButton", UiTr("戻る"), {352, 80, 41, 25})->setEnabled(false);
  FitTranslatedCaptions(this);

  connect(open, &QPushButton::clicked, this, &CompanyConfirmationDialog::openClicked);
  connect(wait, &QPushButton::clicked, this, &CompanyConfirmationDialog::waitClicked);
}

void CompanyConfirmationDialog::finishIfCarriedOut(bool carriedOut) {
  if (carriedOut)
    finish(QDialog::Accepted);
  else
    nameBox_->setFocus();
}

void CompanyConfirmationDialog::openClicked() {
  finishIfCarriedOut(RunAction(this, session_, velmora::ConfirmOpeningAction{nameBox_->text().toStdString()}));
}

void CompanyConfirmationDialog::waitClicked() {
  finishIfCarriedOut(RunAction(this, session_, velmora::ConfirmStandbyAction{nameBox_->text().toStdString()}));
}

}  // namespace velmora::ui
