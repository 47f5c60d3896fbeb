// The company information window along the top of the game: date, funds, building summary, company list and
// the selected company with its open/close button.
#include "ui/companies/CompanyInfoWindow.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "ui/companies/CompanyListView.h"
#include "core/companies/NetResult.h"
#include "core/companies/OpenClose.h"
#include "ui/common/WindowParts.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/GameSignals.h"
#include "ui/common/NamedButton.h"
#include "core/state/CatalogNames.h"
#include "core/state/GameSession.h"
#include "core/state/MoneyText.h"

using namespace companies_ui;

namespace {

constexpr double DateFontSize = 15.75;
constexpr double NameFontSize = 12.0;

}  // namespace

CompanyInfoWindow::CompanyInfoWindow(velmora::GameSession& session, GameSignals& gameSignals, QWidget* parent)
    : QMdiSubWindow(parent), session_(session) {
  setObjectName("CompanyInfoWindow");
  setWindowTitle(QStringLiteral("会社情報"));
  // The game keeps this window for the rest of the program: it offers no close, minimise or maximise.
  setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

  auto* client = new QWidget(this);
  client->setFixedSize(751, 200);
  client->setFont(LabelFont());

  picture_ = new QLabel(client);
  picture_->setObjectName("Picture");
  picture_->setGeometry(0, 0, 200, 200);

  auto* frame = new QGroupBox(QStringLiteral("ビル情報"), client);
  frame->setObjectName("Frame1");
  frame->setGeometry(208, 8, 177, 81);
  suchi_[10] = ValueLabel(frame, {8, 16, 161, 20}, QString(), NameFontSize);
  Heading(frame, {8, 48}, QStringLiteral("Lv"))->setObjectName(QStringLiteral("DouGyou0"));
  suchi_[11] = ValueLabel(frame, {32, 48, 29, 19}, QString());
  Heading(frame, {64, 48}, QStringLiteral("全部屋数"))->setObjectName(QStringLiteral("DouGyou1"));
  suchi_[12] = ValueLabel(frame, {134, 48, 33, 19}, QString());

  suchi_[9] = ValueLabel(client, {216, 96, 167, 20}, QString(), NameFontSize);
  Heading(client, {208, 128}, QStringLiteral("種類"))->setObjectName(QStringLiteral("Dai1"));
  suchi_[5] = ValueLabel(client, {248, 128, 99, 19}, QString());
  Heading(client, {208, 152}, QStringLiteral("収益"))->setObjectName(QStringLiteral("Dai2"));
  suchi_[6] = ValueLabel(client, {248, 152, 99, 19}, QString());
  Heading(client, {208, 176}, QStringLiteral("部屋数"))->setObjectName(QStringLiteral("DouGyou3"));
  suchi_[8] = ValueLabel(client, {264, 176, 45, 19}, QString());
  suchi_[7] = ValueLabel(client, {312, 176, 77, 19}, QString());

  opened_ = NamedButton(client, "Opened", QStringLiteral("営業"), {352, 120, 41, 25});
  auto* refit = NamedButton(client, "Command2", QStringLiteral("改装"), {352, 144, 41, 25});
  refit->setEnabled(false);

  // The date frame: the three numbers stand over its blanks.
  suchi_[0] = new QLabel(QStringLiteral("      年目   月   週"), client);
  suchi_[0]->setGeometry(392, 8, 177, 25);
  suchi_[0]->setFrameStyle(QFrame::Box | QFrame::Plain);
  suchi_[0]->setFont(LabelFont(DateFontSize));
  for (std::size_t i = 1; i <= 3; ++i) suchi_[i] = new QLabel(client);
  PlaceDateValues();
  suchi_[4] = ValueLabel(client, {576, 8, 169, 25}, QString(), DateFontSize);
  suchi_[4]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  for (std::size_t i = 0; i < suchi_.size(); ++i)
    if (suchi_[i] != nullptr) suchi_[i]->setObjectName(QString("Suchi%1").arg(i));

  comList_ = new CompanyListView(session_, client);
  comList_->move(400, 40);

  setWidget(client);
  move(0, 0);

  connect(comList_, &CompanyListView::selectionShown, this, &CompanyInfoWindow::ShowSelectedCompany);
  connect(comList_, &CompanyListView::summaryChanged, this, &CompanyInfoWindow::ShowSummary);
  connect(opened_, &QPushButton::clicked, this, &CompanyInfoWindow::OpenedClicked);
  connect(&gameSignals, &GameSignals::fundsChanged, this, &CompanyInfoWindow::ShowFunds);
  connect(&gameSignals, &GameSignals::dateChanged, this, &CompanyInfoWindow::ShowDate);
  connect(&gameSignals, &GameSignals::companiesChanged, comList_, &CompanyListView::ListReNew);

  ShowDate();
  ShowFunds();
  comList_->ListReNew();
}

void CompanyInfoWindow::PlaceDateValues() {
  // The numbers stand in the blanks before "年目", "月" and "週". Where the blanks fall depends on the face that
  // stands in for the game's font, so they are measured rather than fixed; the digits are drawn a little
  // narrower so that three of them fit the year's blanks and two the month's.
  const QFont frameFont = suchi_[0]->font();
  const QFontMetricsF metrics(frameFont);
  const QString frameText = suchi_[0]->text();
  // A framed label indents its text by half an "x"; set that indent explicitly so that it can be counted.
  suchi_[0]->setIndent(QFontMetrics(frameFont).horizontalAdvance(QChar('x')) / 2);
  const double textLeft =
      suchi_[0]->x() + suchi_[0]->contentsRect().left() + suchi_[0]->margin() + suchi_[0]->indent();
  QFont digitFont = frameFont;
  digitFont.setStretch(QFont::SemiCondensed);
  const QString units[] = {QStringLiteral("年"), QStringLiteral("月"), QStringLiteral("週")};
  double blankStart = textLeft;
  int from = 0;
  for (std::size_t i = 0; i < 3; ++i) {
    const int unitAt = static_cast<int>(frameText.indexOf(units[i], from));
    const double unitLeft = textLeft + metrics.horizontalAdvance(frameText.left(unitAt));
    QLabel* value = suchi_[i + 1];
    value->setFont(digitFont);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    value->setGeometry(static_cast<int>(blankStart), 10, static_cast<int>(unitLeft - blankStart) - 2, 21);
    // The blank after a unit starts where the unit's characters end ("年目" is two of them).
    const int unitEnd = i == 0 ? unitAt + 2 : unitAt + 1;
    blankStart = textLeft + metrics.horizontalAdvance(frameText.left(unitEnd));
    from = unitEnd;
  }
}

void CompanyInfoWindow::ShowDate() {
  const velmora::GameDate& today = session_.State.Building.Today;
  suchi_[1]->setText(QString::number(today.Year));
  suchi_[2]->setText(QString::number(today.Month));
  suchi_[3]->setText(QString::number(today.Week));
}

void CompanyInfoWindow::ShowFunds() {
  SetFittedText(suchi_[4], QString::fromStdString(velmora::MoneyText(session_.State.Building.Funds)), DateFontSize);
}

void CompanyInfoWindow::ShowSummary() {
  const velmora::BuildingSummaryTexts summary = velmora::BuildingSummary(session_.State);
  suchi_[10]->setText(QString::fromStdString(summary.Name));
  suchi_[11]->setText(QString::fromStdString(summary.Level));
  suchi_[12]->setText(QString::fromStdString(summary.RoomSlots));
}

void CompanyInfoWindow::ShowSelectedCompany() {
  const std::int16_t c = comList_->TraderInd();
  if (c < 0 || c >= velmora::CompanyEntries) return;
  const velmora::Company& e = session_.State.Building.Companies[static_cast<std::size_t>(c)];
  picture_->setPixmap(KindTile(e.Kind, true));
  suchi_[9]->setText(QString::fromStdString(e.Name));
  suchi_[7]->setText(QString::fromStdString(velmora::StatusName(e.Status)));
  suchi_[5]->setText(QString::fromStdString(velmora::TypeName(e.Genre, e.Kind)));
  suchi_[6]->setText(QString::fromStdString(velmora::MoneyText(velmora::NetResult(e))));
  suchi_[8]->setText(QString::number(e.Rooms));
  opened_->setText(e.Status == velmora::StatusClosed ? QStringLiteral("営業") : QStringLiteral("休業"));
  update();
}

void CompanyInfoWindow::OpenedClicked() {
  const std::int16_t c = comList_->TraderInd();
  const velmora::OpenCloseQuestion question = velmora::AskOpenClose(session_.State, c);
  if (!question.CanAct) {
    ShowNotice(this, QString::fromStdString(question.Text));
    return;
  }
  if (!AskYesNo(this, QString::fromStdString(question.Text))) return;
  velmora::CarryOutOpenClose(session_, c);
  ShowSelectedCompany();
}

void CompanyInfoWindow::closeEvent(QCloseEvent* event) { event->ignore(); }
