// The room tenant window: the company in one room of the building, with open/close and the paid consultation.
#include "ui/companies/RoomTenantWindow.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "core/companies/Consultation.h"
#include "core/companies/NetResult.h"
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

  Heading(client, {240, 8}, QStringLiteral("位置"))->setObjectName(QStringLiteral("Dai0"));
  suchi_[0] = ValueLabel(client, {208, 24, 99, 17}, QString());
  Heading(client, {328, 8}, QStringLiteral("状態"))->setObjectName(QStringLiteral("Dai5"));
  suchi_[6] = ValueLabel(client, {312, 24, 65, 17}, QString());
  Heading(client, {240, 48}, QStringLiteral("種類"))->setObjectName(QStringLiteral("Dai1"));
  suchi_[1] = ValueLabel(client, {208, 64, 99, 19}, QString());
  Heading(client, {240, 88}, QStringLiteral("利益"))->setObjectName(QStringLiteral("Dai2"));
  suchi_[2] = ValueLabel(client, {208, 104, 99, 19}, QString());
  Heading(client, {226, 128}, QStringLiteral("提携社数"))->setObjectName(QStringLiteral("DouGyou3"));
  suchi_[3] = ValueLabel(client, {208, 144, 99, 19}, QString());
  Heading(client, {240, 168}, QStringLiteral("期待度"))->setObjectName(QStringLiteral("Dai4"));

  suchi_[4] = new QLabel(client);
  suchi_[4]->setGeometry(208, 181, GaugeFull, 18);
  SetOpaque(suchi_[4], true, GaugeTrack);
  suchi_[5] = new QLabel(client);
  suchi_[5]->setGeometry(208, 181, 0, 18);
  SetOpaque(suchi_[5], true, GaugeBar);
  for (std::size_t i = 0; i < suchi_.size(); ++i) suchi_[i]->setObjectName(QString("Suchi%1").arg(i));

  opened_ = NamedButton(client, "Opened", QStringLiteral("営業"), {320, 48, 49, 25});
  auto* company = NamedButton(client, "Command1", QStringLiteral("企業"), {320, 88, 49, 25});
  consult_ = NamedButton(client, "Command2", QStringLiteral("相談"), {320, 128, 49, 25});
  auto* alliance = NamedButton(client, "Command3", QStringLiteral("提携"), {320, 168, 49, 25});
  // These two have nothing to do in this game; greyed out rather than silently ignoring a click.
  company->setEnabled(false);
  alliance->setEnabled(false);
  // Until a room is shown there is nothing to open or consult.
  opened_->setEnabled(false);
  consult_->setEnabled(false);

  setWidget(client);
  move(485, 232);

  connect(opened_, &QPushButton::clicked, this, &RoomTenantWindow::OpenedClicked);
  connect(consult_, &QPushButton::clicked, this, &RoomTenantWindow::ConsultClicked);
  // Month-end profits, events and the other windows change what this one shows.
  connect(&gameSignals, &GameSignals::companiesChanged, this, [this] {
    if (roomShown_) LoadCompany();
  });
}

std::int16_t RoomTenantWindow::CompanyOfRoom() const {
  const std::int16_t c = velmora::CellAt(session_.State, ChoKai, ChoZh - 1).Company;
  // A damaged record could point outside the table; such a room shows no company.
  return c >= 0 && c < velmora::CompanyEntries ? c : std::int16_t{velmora::NoCompany};
}

void RoomTenantWindow::LoadCompany() {
  roomShown_ = true;
  if (ChoKai == velmora::RooftopFloor) {
    suchi_[0]->setText(QStringLiteral("屋上"));
    suchi_[1]->setText(QStringLiteral("屋上"));
    // The rooftop has no company: nothing to open, close or consult.
    opened_->setEnabled(false);
    consult_->setEnabled(false);
    return;
  }
  const std::int16_t c = CompanyOfRoom();
  shownCompany_ = c;
  const velmora::Company& e = session_.State.Building.Companies[static_cast<std::size_t>(c)];
  setWindowTitle(QString::fromStdString(e.Name));
  suchi_[0]->setText(QString::number(ChoKai) + QStringLiteral("階　No.") + QString::number(ChoZh));
  suchi_[1]->setText(QString::fromStdString(velmora::TypeName(e.Genre, e.Kind)));
  suchi_[2]->setText(QString::fromStdString(velmora::MoneyText(velmora::NetResult(e))));
  suchi_[3]->setText(QString::number(e.Rooms));
  suchi_[5]->resize(std::min<int>(e.Expectation, GaugeFull), suchi_[5]->height());
  suchi_[6]->setText(QString::fromStdString(velmora::StatusName(e.Status)));
  opened_->setText(e.Status == velmora::StatusClosed ? QStringLiteral("営業") : QStringLiteral("休業"));
  opened_->setEnabled(velmora::CanOpenOrClose(session_.State, c));
  consult_->setEnabled(!velmora::ConsultationRefusal(ChoKai, c).has_value());
}

void RoomTenantWindow::DrawTile(int column) {
  picture_->setPixmap(KindTile(column, true));
  picture_->repaint();
}

void RoomTenantWindow::ShowRoom(std::int16_t floor, std::int16_t roomNumber, int tileColumn) {
  ChoKai = floor;
  ChoZh = roomNumber;
  DrawTile(tileColumn);
  LoadCompany();
}

void RoomTenantWindow::OpenedClicked() {
  const std::int16_t c = ChoKai == velmora::RooftopFloor ? std::int16_t{velmora::NoCompany} : CompanyOfRoom();
  const velmora::OpenCloseQuestion question = velmora::AskOpenClose(session_.State, c);
  if (!question.CanAct)
    ShowNotice(this, QString::fromStdString(question.Text));
  else if (AskYesNo(this, QString::fromStdString(question.Text)))
    velmora::CarryOutOpenClose(session_, c);
  LoadCompany();
}

void RoomTenantWindow::ConsultClicked() {
  if (auto refusal = velmora::ConsultationRefusal(ChoKai, shownCompany_)) {
    ShowNotice(this, QString::fromStdString(*refusal));
    return;
  }
  const velmora::Company& e = session_.State.Building.Companies[static_cast<std::size_t>(shownCompany_)];
  const velmora::Money cost = velmora::ConsultationCost(e);
  if (!AskYesNo(this, QString::fromStdString(velmora::ConsultationQuestion(cost)))) return;
  if (auto refusal = velmora::Consult(session_, ChoKai, shownCompany_))
    ShowNotice(this, QString::fromStdString(*refusal));
  LoadCompany();
}

void RoomTenantWindow::closeEvent(QCloseEvent* event) { event->ignore(); }
