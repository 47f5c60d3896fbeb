// The room tenant window: the company in one room of the building, with open/close and the paid consultation.
#include "ui/companies/RoomTenantWindow.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "core/companies/Consultation.h"
#include "core/state/Balance.h"
#include "core/companies/OpenClose.h"
#include "ui/common/WindowParts.h"
#include "ui/common/MessageBoxes.h"
#include "core/building/FloorLayout.h"
#include "ui/common/GameSignals.h"
#include "ui/common/NamedButton.h"
#include "core/state/CatalogNames.h"
#include "core/state/GameSession.h"
#include "core/state/MoneyText.h"

using namespace companies_ui;

namespace {

const QColor GaugeTrack{0, 255, 255};
const QColor GaugeBar{255, 128, 0};
constexpr int GaugeFull = 100;

}  // namespace

RoomTenantWindow::RoomTenantWindow(velmora::GameSession& session, GameSignals& gameSignals, QWidget* parent)
    : QMdiSubWindow(parent), session_(session) {
  setObjectName("RoomTenantWindow");
  // The game keeps this window once shown: it offers no close, minimise or maximise.
  setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

  auto* client = new QWidget(this);
  client->setFixedSize(383, 200);
  client->setFont(LabelFont());

  picture_ = new QLabel(client);
  picture_->setObjectName("Picture");
  picture_->setGeometry(0, 0, 200, 200);

  Heading(client, {240, 8}, QStringLiteral("位置"))->setObjectName(QStringLiteral("LocationHeading"));
  locationLabel_ = ValueLabel(client, {208, 24, 99, 17}, QString());
  Heading(client, {328, 8}, QStringLiteral("状態"))->setObjectName(QStringLiteral("StatusHeading"));
  statusLabel_ = ValueLabel(client, {312, 24, 65, 17}, QString());
  Heading(client, {240, 48}, QStringLiteral("種類"))->setObjectName(QStringLiteral("TypeHeading"));
  typeLabel_ = ValueLabel(client, {208, 64, 99, 19}, QString());
  Heading(client, {240, 88}, QStringLiteral("利益"))->setObjectName(QStringLiteral("ProfitHeading"));
  resultLabel_ = ValueLabel(client, {208, 104, 99, 19}, QString());
  Heading(client, {226, 128}, QStringLiteral("提携社数"))->setObjectName(QStringLiteral("PartnersHeading"));
  roomCountLabel_ = ValueLabel(client, {208, 144, 99, 19}, QString());
  Heading(client, {240, 168}, QStringLiteral("期待度"))->setObjectName(QStringLiteral("ExpectationHeading"));

  expectationTrack_ = new QLabel(client);
  expectationTrack_->setGeometry(208, 181, GaugeFull, 18);
  SetOpaque(expectationTrack_, true, GaugeTrack);
  expectationBar_ = new QLabel(client);
  expectationBar_->setGeometry(208, 181, 0, 18);
  SetOpaque(expectationBar_, true, GaugeBar);
  locationLabel_->setObjectName(QStringLiteral("LocationLabel"));
  typeLabel_->setObjectName(QStringLiteral("TypeLabel"));
  resultLabel_->setObjectName(QStringLiteral("ResultLabel"));
  roomCountLabel_->setObjectName(QStringLiteral("RoomCountLabel"));
  expectationTrack_->setObjectName(QStringLiteral("ExpectationTrack"));
  expectationBar_->setObjectName(QStringLiteral("ExpectationBar"));
  statusLabel_->setObjectName(QStringLiteral("StatusLabel"));

  openCloseButton_ = NamedButton(client, "OpenCloseButton", QStringLiteral("営業"), {320, 48, 49, 25});
  auto* company = NamedButton(client, "CompanyButton", QStringLiteral("企業"), {320, 88, 49, 25});
  consultButton_ = NamedButton(client, "ConsultButton", QStringLiteral("相談"), {320, 128, 49, 25});
  auto* alliance = NamedButton(client, "AllianceButton", QStringLiteral("提携"), {320, 168, 49, 25});
  // These two have nothing to do in this game; greyed out rather than silently ignoring a click.
  company->setEnabled(false);
  alliance->setEnabled(false);
  // Until a room is shown there is nothing to open or consult.
  openCloseButton_->setEnabled(false);
  consultButton_->setEnabled(false);

  setWidget(client);
  move(485, 232);

  connect(openCloseButton_, &QPushButton::clicked, this, &RoomTenantWindow::openCloseClicked);
  connect(consultButton_, &QPushButton::clicked, this, &RoomTenantWindow::consultClicked);
  // Month-end profits, events and the other windows change what this one shows.
  connect(&gameSignals, &GameSignals::companiesChanged, this, [this] {
    if (roomShown_) showCompany();
  });
}

std::int16_t RoomTenantWindow::companyOfRoom() const {
  const std::int16_t c = velmora::CellAt(session_.State, floor_, roomNumber_ - 1).Company;
  // A damaged record could point outside the table; such a room shows no company.
  return c >= 0 && c < velmora::CompanyEntries ? c : std::int16_t{velmora::NoCompany};
}

void RoomTenantWindow::showCompany() {
  roomShown_ = true;
  if (floor_ == velmora::RooftopFloor) {
    locationLabel_->setText(QStringLiteral("屋上"));
    typeLabel_->setText(QStringLiteral("屋上"));
    // The rooftop has no company: nothing to open, close or consult.
    openCloseButton_->setEnabled(false);
    consultButton_->setEnabled(false);
    return;
  }
  const std::int16_t c = companyOfRoom();
  shownCompany_ = c;
  const velmora::Company& e = session_.State.Building.Companies[static_cast<std::size_t>(c)];
  setWindowTitle(QString::fromStdString(e.Name));
  locationLabel_->setText(QString::number(floor_) + QStringLiteral("階　No.") + QString::number(roomNumber_));
  typeLabel_->setText(QString::fromStdString(velmora::TypeName(e.Genre, e.Kind)));
  resultLabel_->setText(QString::fromStdString(velmora::MoneyText(velmora::NetResult(e))));
  roomCountLabel_->setText(QString::number(e.Rooms));
  expectationBar_->resize(std::min<int>(e.Expectation, GaugeFull), expectationBar_->height());
  statusLabel_->setText(QString::fromStdString(velmora::StatusName(e.Status)));
  openCloseButton_->setText(e.Status == velmora::StatusClosed ? QStringLiteral("営業") : QStringLiteral("休業"));
  openCloseButton_->setEnabled(velmora::CanOpenOrClose(session_.State, c));
  consultButton_->setEnabled(!velmora::ConsultationRefusal(floor_, c).has_value());
}

void RoomTenantWindow::drawTile(int column) {
  picture_->setPixmap(KindTile(column, true));
  picture_->repaint();
}

void RoomTenantWindow::showRoom(std::int16_t floor, std::int16_t roomNumber, int tileColumn) {
  floor_ = floor;
  roomNumber_ = roomNumber;
  drawTile(tileColumn);
  showCompany();
}

void RoomTenantWindow::openCloseClicked() {
  const std::int16_t c = floor_ == velmora::RooftopFloor ? std::int16_t{velmora::NoCompany} : companyOfRoom();
  const velmora::OpenCloseQuestion question = velmora::AskOpenClose(session_.State, c);
  if (!question.CanAct)
    ShowNotice(this, QString::fromStdString(question.Text));
  else if (AskYesNo(this, QString::fromStdString(question.Text)))
    velmora::CarryOutOpenClose(session_, c);
  showCompany();
}

void RoomTenantWindow::consultClicked() {
  if (auto refusal = velmora::ConsultationRefusal(floor_, shownCompany_)) {
    ShowNotice(this, QString::fromStdString(*refusal));
    return;
  }
  const velmora::Company& e = session_.State.Building.Companies[static_cast<std::size_t>(shownCompany_)];
  const velmora::Money cost = velmora::ConsultationCost(e);
  if (!AskYesNo(this, QString::fromStdString(velmora::ConsultationQuestion(cost)))) return;
  if (auto refusal = velmora::Consult(session_, floor_, shownCompany_))
    ShowNotice(this, QString::fromStdString(*refusal));
  showCompany();
}

void RoomTenantWindow::closeEvent(QCloseEvent* event) { event->ignore(); }
