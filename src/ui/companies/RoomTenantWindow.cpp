// The room tenant window: the company in one room of the building, with open/close and the paid consultation.
#include "ui/companies/RoomTenantWindow.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include <QLabel>
#include <QPushButton>

#include "core/actions/ConsultAction.h"
#include "core/actions/OpenCloseAction.h"
#include "core/building/FloorLayout.h"
#include "core/companies/CompanyDescription.h"
#include "core/state/BalanceRules.h"
#include "core/state/CatalogNames.h"
#include "core/state/GameSession.h"
#include "core/state/MoneyText.h"
#include "core/state/NumberText.h"
#include "ui/common/AccessiblePurpose.h"
#include "ui/common/ActionFlow.h"
#include "ui/common/FontSetup.h"
#include "ui/common/GameSignals.h"
#include "ui/common/NamedButton.h"
#include "ui/common/UiText.h"
#include "ui/common/WindowParts.h"

namespace velmora::ui {

namespace {

const QColor GaugeTrack{0, 255, 255};
const QColor GaugeBar{255, 128, 0};
constexpr int GaugeFull = 100;
const QRect ExpectationNumberPlace{276, 166, 31, 14};
const QPoint ExpectationHeadingPlace{240, 168};
const QRect AdvicePlace{0, 152, 200, 48};

// A button whose action the query refuses is greyed out, its tooltip saying why.
void ShowQuery(QPushButton* button, const velmora::ActionQuery& query) {
  button->setEnabled(query.Allowed());
  button->setToolTip(query.Refusal ? QString::fromStdString(*query.Refusal) : QString());
}

}  // namespace

RoomTenantWindow::RoomTenantWindow(velmora::GameSession& session, GameSignals& gameSignals, QWidget* parent)
    : KeptSubWindow(parent), session_(session) {
  setObjectName("RoomTenantWindow");

  auto* client = new QWidget(this);
  client->setFixedSize(ClientSize);
  client->setFont(LabelFont());

  picture_ = new QLabel(client);
  picture_->setObjectName("Picture");
  picture_->setGeometry(0, 0, 200, 200);

  QLabel* location = Heading(client, {240, 8}, QString());
  location->setObjectName(QStringLiteral("LocationHeading"));
  locationLabel_ = ValueLabel(client, {208, 24, 99, 17}, QString());
  QLabel* status = Heading(client, {328, 8}, QString());
  status->setObjectName(QStringLiteral("StatusHeading"));
  statusLabel_ = ValueLabel(client, {312, 24, 65, 17}, QString());
  QLabel* type = Heading(client, {240, 48}, QString());
  type->setObjectName(QStringLiteral("TypeHeading"));
  typeLabel_ = ValueLabel(client, {208, 64, 99, 19}, QString());
  QLabel* profit = Heading(client, {240, 88}, QString());
  profit->setObjectName(QStringLiteral("ProfitHeading"));
  resultLabel_ = ValueLabel(client, {208, 104, 99, 19}, QString());
  QLabel* partners = Heading(client, {226, 128}, QString());
  partners->setObjectName(QStringLiteral("PartnersHeading"));
  roomCountLabel_ = ValueLabel(client, {208, 144, 99, 19}, QString());
  QLabel* expectation = Heading(client, ExpectationHeadingPlace, QString());
  expectation->setObjectName(QStringLiteral("ExpectationHeading"));

  auto* expectationTrack = new QLabel(client);
  expectationTrack->setGeometry(208, 181, GaugeFull, 18);
  SetOpaque(expectationTrack, true, GaugeTrack);
  expectationBar_ = new QLabel(client);
  expectationBar_->setGeometry(208, 181, 0, 18);
  SetOpaque(expectationBar_, true, GaugeBar);
  locationLabel_->setObjectName(QStringLiteral("LocationLabel"));
  typeLabel_->setObjectName(QStringLiteral("TypeLabel"));
  resultLabel_->setObjectName(QStringLiteral("ResultLabel"));
  roomCountLabel_->setObjectName(QStringLiteral("RoomCountLabel"));
  expectationTrack->setObjectName(QStringLiteral("ExpectationTrack"));
  expectationBar_->setObjectName(QStringLiteral("ExpectationBar"));
  // The gauge's number stands above its right end, beside the heading.
  expectationNumber_ = new QLabel(client);
  expectationNumber_->setObjectName(QStringLiteral("ExpectationNumber"));
  expectationNumber_->setGeometry(ExpectationNumberPlace);
  expectationNumber_->setAlignment(Qt::AlignRight | Qt::AlignBottom);
  // Why a consultation would be money thrown away, told before the player asks: the window has no free room
  // beside its controls, so the advice is a caption along the foot of the picture while it applies.
  consultationAdvice_ = new QLabel(client);
  consultationAdvice_->setObjectName(QStringLiteral("ConsultationAdvice"));
  consultationAdvice_->setGeometry(AdvicePlace);
  consultationAdvice_->setWordWrap(true);
  consultationAdvice_->setFrameStyle(QFrame::Box | QFrame::Plain);
  consultationAdvice_->setMargin(2);
  SetOpaque(consultationAdvice_, true, ValueBackground);
  consultationAdvice_->hide();
  statusLabel_->setObjectName(QStringLiteral("StatusLabel"));

  openCloseButton_ = NamedButton(client, "OpenCloseButton", UiTrContext("business button", "営業"), {320, 48, 49, 25});
  auto* company = NamedButton(client, "CompanyButton", QString(), {320, 88, 49, 25});
  consultButton_ = NamedButton(client, "ConsultButton", QString(), {320, 128, 49, 25});
  auto* alliance = NamedButton(client, "AllianceButton", QString(), {320, 168, 49, 25});
  // These two have nothing to do in this game; greyed out rather than silently ignoring a click.
  company->setEnabled(false);
  alliance->setEnabled(false);

  // The headings, buttons, tooltips and accessible names in the language in use.
  const auto writeTexts = [=, this] {
    for (const auto& [heading, text] :
         {std::pair{location, UiTr("位置")}, std::pair{status, UiTr("状態")}, std::pair{type, UiTr("種類")},
          std::pair{profit, UiTr("利益")}, std::pair{partners, UiTr("提携社数")},
          std::pair{expectation, UiTr("期待度")}}) {
      heading->setText(text);
      heading->adjustSize();
    }
    // A heading longer than the Japanese one would run under the expectation's number: it starts at the column's
    // edge, where the partners' heading starts, with a smaller face if it still reaches the number.
    expectation->setFont(LabelFont());
    expectation->move(ExpectationHeadingPlace);
    expectation->adjustSize();
    if (expectation->geometry().right() >= ExpectationNumberPlace.left()) {
      expectation->move(partners->x(), ExpectationHeadingPlace.y());
      expectation->setFont(FittedFont(LabelFont(), LabelFont().pointSizeF() * 0.75, [&](const QFontMetrics& metrics) {
        return partners->x() + metrics.horizontalAdvance(expectation->text()) < ExpectationNumberPlace.left();
      }));
      expectation->adjustSize();
    }
    // What the headings' terms mean, for the tooltips beside them.
    const QString roomCountTip = UiTr("提携社数：この会社が使っている部屋の数です");
    const velmora::BalanceRules& rules = velmora::CurrentRules();
    const QString expectationTip = UiTr(
        "期待度（0〜{most}）：高いほど会社の毎月の利益が上がりやすくなります。\n"
        "「相談」が成功すると{least}〜{gain}上がります（部屋数が最低部屋数の{factor}倍以上の会社だけ）",
        {{"most", std::to_string(velmora::MaxExpectation)},
         {"least", std::to_string(rules.ConsultationLeastGain)},
         {"gain", std::to_string(rules.ConsultationMostGain)},
         {"factor", velmora::NumberText(rules.ConsultationRoomsFactor)}});
    const QString neverPressedTip = UiTr("このゲームでは使いません（押せません）");
    partners->setToolTip(roomCountTip);
    roomCountLabel_->setToolTip(roomCountTip);
    for (QLabel* gauge : {expectation, expectationTrack, expectationBar_, expectationNumber_})
      gauge->setToolTip(expectationTip);
    company->setText(UiTr("企業"));
    consultButton_->setText(UiTr("相談"));
    alliance->setText(UiTr("提携"));
    company->setToolTip(neverPressedTip);
    alliance->setToolTip(neverPressedTip);
    SetAccessiblePurpose(picture_, UiTr("部屋の会社の絵"));
    SetAccessiblePurpose(locationLabel_, UiTr("位置"));
    SetAccessiblePurpose(statusLabel_, UiTr("状態"));
    SetAccessiblePurpose(typeLabel_, UiTr("種類"));
    SetAccessiblePurpose(resultLabel_, UiTr("利益"));
    SetAccessiblePurpose(roomCountLabel_, UiTr("提携社数"));
    SetAccessiblePurpose(expectationTrack, UiTr("期待度のゲージ"));
    SetAccessiblePurpose(expectationBar_, UiTr("期待度のゲージ"));
    SetAccessiblePurpose(expectationNumber_, UiTr("期待度"));
    SetAccessiblePurpose(consultationAdvice_, UiTr("相談についての注意"));
  };
  writeTexts();
  // Until a room is shown there is nothing to open or consult.
  openCloseButton_->setEnabled(false);
  consultButton_->setEnabled(false);

  setWidget(client);
  move(Place);

  connect(openCloseButton_, &QPushButton::clicked, this, &RoomTenantWindow::openCloseClicked);
  connect(consultButton_, &QPushButton::clicked, this, &RoomTenantWindow::consultClicked);
  // Month-end profits, events and the other windows change what this one shows.
  connect(&gameSignals, &GameSignals::companiesChanged, this, [this] {
    if (roomShown_) showCompany();
  });
  connect(&gameSignals, &GameSignals::languageChanged, this, [this, writeTexts] {
    writeTexts();
    // The lobby's tile carries a sign in words.
    if (tileColumn_ >= 0) drawTile(tileColumn_);
    if (roomShown_) showCompany();
  });
}

void RoomTenantWindow::showCompany() {
  roomShown_ = true;
  const std::int16_t shown = velmora::CompanyInRoom(session_.State, floor_, roomNumber_);
  const QString location = QString::fromStdString(velmora::RoomLocation(floor_, roomNumber_));
  locationLabel_->setText(location);
  const velmora::ConsultAction consult{floor_, roomNumber_};
  ShowQuery(consultButton_, consult.Query(session_));
  showConsultationAdvice(consult.CannotHelp(session_));
  ShowQuery(openCloseButton_, velmora::OpenCloseAction{shown}.Query(session_));
  if (floor_ == velmora::RooftopFloor) {
    // The rooftop has no company: its place stands in for the type.
    SetFittedText(typeLabel_, location, LabelFont().pointSizeF());
    expectationNumber_->clear();
    return;
  }
  const velmora::CompanyDescription d = *velmora::DescribeCompany(session_.State, shown);
  setWindowTitle(QString::fromStdString(d.Name));
  SetFittedText(typeLabel_, QString::fromStdString(d.TypeText), LabelFont().pointSizeF());
  resultLabel_->setText(QString::fromStdString(d.Result));
  roomCountLabel_->setText(QString::fromStdString(d.Rooms));
  expectationBar_->resize(std::min(d.Expectation, GaugeFull), expectationBar_->height());
  expectationNumber_->setText(QString::number(d.Expectation));
  SetFittedText(statusLabel_, QString::fromStdString(d.StatusText), LabelFont().pointSizeF());
  openCloseButton_->setText(QString::fromStdString(d.OpenCloseCaption));
  FitTranslatedCaptions(widget());
}

void RoomTenantWindow::showConsultationAdvice(const std::optional<std::string>& reason) {
  consultationAdvice_->setText(reason ? QString::fromStdString(*reason) : QString());
  consultationAdvice_->setVisible(reason.has_value());
}

void RoomTenantWindow::drawTile(int column) {
  tileColumn_ = column;
  picture_->setPixmap(KindTile(column, true, picture_->devicePixelRatioF()));
  picture_->repaint();
}

void RoomTenantWindow::showRoom(std::int16_t floor, std::int16_t roomNumber, int tileColumn) {
  floor_ = floor;
  roomNumber_ = roomNumber;
  drawTile(tileColumn);
  showCompany();
}

void RoomTenantWindow::openCloseClicked() {
  RunAction(this, session_, velmora::OpenCloseAction{velmora::CompanyInRoom(session_.State, floor_, roomNumber_)});
  showCompany();
}

void RoomTenantWindow::consultClicked() {
  RunAction(this, session_, velmora::ConsultAction{floor_, roomNumber_});
  showCompany();
}

}  // namespace velmora::ui
