// The company information window along the top of the game: date, funds, building summary, company list and
// the selected company with its open/close button.
#include "ui/companies/CompanyInfoWindow.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStringList>

#include "core/actions/BankLoanAction.h"
#include "core/actions/OpenCloseAction.h"
#include "core/building/FloorLayout.h"
#include "core/companies/CompanyDescription.h"
#include "core/state/CatalogNames.h"
#include "core/state/GameSession.h"
#include "core/state/MoneyText.h"
#include "core/state/MonthName.h"
#include "core/state/RuleSet.h"
#include "ui/common/AccessiblePurpose.h"
#include "ui/common/ActionFlow.h"
#include "ui/common/FontSetup.h"
#include "ui/common/GameSignals.h"
#include "ui/common/NamedButton.h"
#include "ui/common/UiText.h"
#include "ui/common/WindowParts.h"
#include "ui/companies/CompanyListView.h"

namespace velmora::ui {

namespace {

constexpr double DateFontSize = 15.75;
// The smallest face a frame text too wide for the date frame is given.
constexpr double MinimumDateFontSize = 8.0;
constexpr double NameFontSize = 12.0;

// A number of the date frame: its placeholder in the frame's text and the spaces that stand for it, as many as
// the Japanese frame has always left (the digits are fitted into them).
struct DateBlank {
  QStringView Placeholder;
  int Spaces;
};
// The year, the month and the week, in the order of the labels that show them.
constexpr std::array<DateBlank, 3> DateBlanks{{{u"{year}", 6}, {u"{month}", 3}, {u"{week}", 3}}};
constexpr std::size_t MonthValue = 1;
// Where a translation names the month rather than numbering it ("Week 1 of April"): the name is written into the
// frame's text itself, since a blank of spaces wide enough for "September" would leave a gap beside "May".
constexpr QStringView MonthNamePlaceholder = u"{monthName}";

// The date frame's text with each number's placeholder turned into its blank, and where each blank lies (its
// first character and the one after it). A translation may put the numbers in any order, and widen a blank by
// writing spaces just before its placeholder: they join the blank. A number that ends the text ("Year 1") stands
// against the words before it instead, after the spaces written there: right-aligned, "1" would stand apart.
struct DateFrameText {
  QString Text;
  std::array<std::pair<qsizetype, qsizetype>, 3> Blanks{};
  std::array<bool, 3> LeftAligned{};
  // The month is named in the text and has no blank.
  bool NamesMonth = false;
};

DateFrameText WithBlanks(QStringView translated, int month) {
  DateFrameText frame;
  for (qsizetype at = 0; at < translated.size();) {
    if (translated.sliced(at).startsWith(MonthNamePlaceholder)) {
      frame.Text += QString::fromStdString(velmora::MonthName(month));
      frame.NamesMonth = true;
      at += MonthNamePlaceholder.size();
      continue;
    }
    const auto blank = std::find_if(DateBlanks.begin(), DateBlanks.end(), [&](const DateBlank& b) {
      return translated.sliced(at).startsWith(b.Placeholder);
    });
    if (blank == DateBlanks.end()) {
      frame.Text += translated[at++];
      continue;
    }
    const auto value = static_cast<std::size_t>(blank - DateBlanks.begin());
    const qsizetype placeholderAt = frame.Text.size();
    qsizetype start = placeholderAt;
    while (start > 0 && frame.Text[start - 1] == QChar(' ')) --start;
    frame.Text += QString(blank->Spaces, QChar(' '));
    at += blank->Placeholder.size();
    frame.LeftAligned[value] = at == translated.size();
    frame.Blanks[value] = {frame.LeftAligned[value] ? placeholderAt : start, frame.Text.size()};
  }
  return frame;
}

}  // namespace

CompanyInfoWindow::CompanyInfoWindow(velmora::GameSession& session, GameSignals& gameSignals, QWidget* parent)
    : KeptSubWindow(parent), session_(session) {
  setObjectName("CompanyInfoWindow");

  auto* client = new QWidget(this);
  client->setFixedSize(751, 200);
  client->setFont(LabelFont());

  picture_ = new QLabel(client);
  picture_->setObjectName("Picture");
  picture_->setGeometry(0, 0, 200, 200);

  auto* frame = new QGroupBox(client);
  frame->setObjectName("BuildingFrame");
  frame->setGeometry(208, 8, 177, 81);
  buildingNameLabel_ = ValueLabel(frame, {8, 16, 161, 20}, QString(), NameFontSize);
  Heading(frame, {8, 48}, QStringLiteral("Lv"))->setObjectName(QStringLiteral("LevelHeading"));
  buildingLevelLabel_ = ValueLabel(frame, {32, 48, 29, 19}, QString());
  QLabel* roomSlotsHeading = Heading(frame, {64, 48}, QString());
  roomSlotsHeading->setObjectName(QStringLiteral("RoomSlotsHeading"));
  roomSlotsLabel_ = ValueLabel(frame, {134, 48, 33, 19}, QString());

  companyNameLabel_ = ValueLabel(client, {216, 96, 167, 20}, QString(), NameFontSize);
  QLabel* typeHeading = Heading(client, {208, 128}, QString());
  typeHeading->setObjectName(QStringLiteral("TypeHeading"));
  typeLabel_ = ValueLabel(client, {248, 128, 99, 19}, QString());
  QLabel* resultHeading = Heading(client, {208, 152}, QString());
  resultHeading->setObjectName(QStringLiteral("ResultHeading"));
  resultLabel_ = ValueLabel(client, {248, 152, 99, 19}, QString());
  QLabel* roomCountHeading = Heading(client, {208, 176}, QString());
  roomCountHeading->setObjectName(QStringLiteral("RoomCountHeading"));
  roomCountLabel_ = ValueLabel(client, {264, 176, 45, 19}, QString());
  statusLabel_ = ValueLabel(client, {312, 176, 77, 19}, QString());

  openCloseButton_ = NamedButton(client, "OpenCloseButton", UiTrContext("business button", "営業"), {352, 120, 41, 25});
  auto* refit = NamedButton(client, "RefitButton", QString(), {352, 144, 41, 25});
  refit->setEnabled(false);

  // The date frame: the three numbers stand over its blanks.
  dateFrame_ = new QLabel(client);
  dateFrame_->setGeometry(392, 8, 177, 25);
  dateFrame_->setFrameStyle(QFrame::Box | QFrame::Plain);
  for (QLabel** value : {&yearLabel_, &monthLabel_, &weekLabel_}) *value = new QLabel(client);
  fundsLabel_ = ValueLabel(client, {576, 8, 169, 25}, QString(), DateFontSize);
  fundsLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  dateFrame_->setObjectName(QStringLiteral("DateFrame"));
  yearLabel_->setObjectName(QStringLiteral("YearLabel"));
  monthLabel_->setObjectName(QStringLiteral("MonthLabel"));
  weekLabel_->setObjectName(QStringLiteral("WeekLabel"));
  fundsLabel_->setObjectName(QStringLiteral("FundsLabel"));
  typeLabel_->setObjectName(QStringLiteral("TypeLabel"));
  resultLabel_->setObjectName(QStringLiteral("ResultLabel"));
  statusLabel_->setObjectName(QStringLiteral("StatusLabel"));
  roomCountLabel_->setObjectName(QStringLiteral("RoomCountLabel"));
  companyNameLabel_->setObjectName(QStringLiteral("CompanyNameLabel"));
  buildingNameLabel_->setObjectName(QStringLiteral("BuildingNameLabel"));
  buildingLevelLabel_->setObjectName(QStringLiteral("BuildingLevelLabel"));
  roomSlotsLabel_->setObjectName(QStringLiteral("RoomSlotsLabel"));
  // The captions, headings and accessible names in the language in use; the values follow when shown again.
  const auto writeTexts = [=, this] {
    setWindowTitle(UiTr("会社情報"));
    SetAccessiblePurpose(picture_, UiTr("選んだ会社の絵"));
    frame->setTitle(UiTr("ビル情報"));
    writeDateFrame();
    // A heading is as wide as its text.
    for (const auto& [heading, text] :
         {std::pair{roomSlotsHeading, UiTr("全部屋数")}, std::pair{typeHeading, UiTr("種類")},
          std::pair{resultHeading, UiTr("収益")}, std::pair{roomCountHeading, UiTr("部屋数")}}) {
      heading->setText(text);
      heading->adjustSize();
    }
    refit->setText(UiTr("改装"));
    FitTranslatedCaptions(client);
    refit->setToolTip(UiTr("このゲームでは使いません（押せません）"));
    // What each value is, for a screen reader: a number alone says nothing.
    SetAccessiblePurpose(yearLabel_, UiTr("年目"));
    SetAccessiblePurpose(monthLabel_, UiTr("月"));
    SetAccessiblePurpose(weekLabel_, UiTr("週"));
    SetAccessiblePurpose(fundsLabel_, UiTr("資金"));
    SetAccessiblePurpose(typeLabel_, UiTr("種類"));
    SetAccessiblePurpose(resultLabel_, UiTr("収益"));
    SetAccessiblePurpose(statusLabel_, UiTr("状態"));
    SetAccessiblePurpose(roomCountLabel_, UiTr("部屋数"));
    SetAccessiblePurpose(companyNameLabel_, UiTr("会社名"));
    SetAccessiblePurpose(buildingNameLabel_, UiTr("ビルの名前"));
    SetAccessiblePurpose(buildingLevelLabel_, UiTr("ビルのレベル"));
    SetAccessiblePurpose(roomSlotsLabel_, UiTr("全部屋数"));
  };
  writeTexts();

  companyList_ = new CompanyListView(session_, client);
  companyList_->move(400, 40);

  setWidget(client);
  move(Place);

  connect(companyList_, &CompanyListView::selectionShown, this, &CompanyInfoWindow::showSelectedCompany);
  connect(companyList_, &CompanyListView::summaryChanged, this, &CompanyInfoWindow::showSummary);
  connect(openCloseButton_, &QPushButton::clicked, this, &CompanyInfoWindow::openCloseClicked);
  connect(&gameSignals, &GameSignals::fundsChanged, this, &CompanyInfoWindow::showFunds);
  connect(&gameSignals, &GameSignals::dateChanged, this, &CompanyInfoWindow::showDate);
  connect(&gameSignals, &GameSignals::companiesChanged, companyList_, &CompanyListView::rebuild);
  connect(&gameSignals, &GameSignals::languageChanged, this, [this, writeTexts] {
    writeTexts();
    companyList_->retranslate();
    showDate();
    showFunds();
  });

  showDate();
  showFunds();
  companyList_->rebuild();
}

void CompanyInfoWindow::writeDateFrame() {
  // The numbers stand in the frame's blanks, which take the places of the text's placeholders. Where the blanks
  // fall depends on the face that stands in for the game's font, so they are measured rather than fixed. A frame
  // text too wide for the frame (a longer language) gets a smaller face. The digits get the largest face that fits
  // the widest value of each blank ("100" for the year, "12" for the month): a face fitted to one digit cut "12"
  // to "2".
  // TRANSLATORS: the date frame. {year} (up to 100), {month} (up to 12) and {week} (up to 4) each become a blank
  // of a few spaces where the number stands, right-aligned; put them in the order your language reads a date.
  // Spaces written just before a placeholder widen its blank. Write {monthName} instead of {month} where your
  // language names the month (April) rather than numbering it.
  const QString translated = UiTr("{year}年目{month}月{week}週");
  const DateFrameText frame = WithBlanks(translated, session_.State.Building.Today.Month);
  const QString& frameText = frame.Text;
  dateFrame_->setText(frameText);
  const int frameRoom = dateFrame_->contentsRect().width() - 2 * dateFrame_->margin();
  const QString fitKey = translated + QChar(0) + QString::number(frameRoom);
  auto fitted = dateFrameFonts_.constFind(fitKey);
  if (fitted == dateFrameFonts_.cend()) {
    // A frame that names the month gets the face that fits its longest name, so that it keeps its size all year.
    QStringList everyText{frameText};
    if (frame.NamesMonth)
      for (int month = velmora::FirstMonth; month < velmora::FirstMonth + velmora::MonthsPerYear; ++month)
        everyText << WithBlanks(translated, month).Text;
    fitted = dateFrameFonts_.insert(
        fitKey, FittedFont(LabelFont(DateFontSize), MinimumDateFontSize, [&](const QFontMetrics& metrics) {
          return std::ranges::all_of(everyText, [&](const QString& text) {
            return metrics.horizontalAdvance(QChar('x')) / 2 + metrics.horizontalAdvance(text) <= frameRoom;
          });
        }));
  }
  const QFont frameFont = *fitted;
  dateFrame_->setFont(frameFont);
  const QFontMetricsF metrics(frameFont);
  // A framed label indents its text by half an "x"; set that indent explicitly so that it can be counted.
  dateFrame_->setIndent(QFontMetrics(frameFont).horizontalAdvance(QChar('x')) / 2);
  const double textLeft =
      dateFrame_->x() + dateFrame_->contentsRect().left() + dateFrame_->margin() + dateFrame_->indent();
  const std::array<QLabel*, 3> dateValues{yearLabel_, monthLabel_, weekLabel_};
  const int largest[] = {velmora::MaxYear, velmora::MonthsPerYear, velmora::WeeksPerMonth};
  std::array<QRect, 3> blanks;
  for (std::size_t i = 0; i < blanks.size(); ++i) {
    const auto [start, end] = frame.Blanks[i];
    // Whole pixels inside the blank, so that no digit is drawn over the character beside it.
    const int left = static_cast<int>(std::ceil(textLeft + metrics.horizontalAdvance(frameText.left(start))));
    const int right = static_cast<int>(std::floor(textLeft + metrics.horizontalAdvance(frameText.left(end))));
    blanks[i] = QRect(left, 10, right - left, 21);
  }
  const auto fits = [&](const QFont& font) {
    const QFontMetricsF digits(font);
    for (std::size_t i = 0; i < 3; ++i)
      for (int value = 1; value <= largest[i] && !(frame.NamesMonth && i == MonthValue); ++value)
        if (digits.horizontalAdvance(QString::number(value)) > blanks[i].width()) return false;
    return true;
  };
  // The blanks move with a month's name by a pixel at most, so their digits' face is looked up by their widths.
  QString digitKey = fitKey;
  for (const QRect& blank : blanks) digitKey += QChar(0) + QString::number(blank.width());
  auto fittedDigits = dateFrameFonts_.constFind(digitKey);
  if (fittedDigits == dateFrameFonts_.cend()) {
    // Narrower digits first, as tall as the frame's characters; a smaller size only when those are not enough.
    QFont digitFont = frameFont;
    for (const QFont::Stretch stretch : {QFont::Unstretched, QFont::SemiCondensed, QFont::Condensed}) {
      digitFont.setStretch(stretch);
      if (fits(digitFont)) break;
    }
    while (!fits(digitFont) && digitFont.pointSizeF() > 6.0) digitFont.setPointSizeF(digitFont.pointSizeF() - 0.25);
    fittedDigits = dateFrameFonts_.insert(digitKey, digitFont);
  }
  const QFont digitFont = *fittedDigits;
  for (std::size_t i = 0; i < 3; ++i) {
    dateValues[i]->setFont(digitFont);
    dateValues[i]->setAlignment((frame.LeftAligned[i] ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    dateValues[i]->setGeometry(blanks[i]);
  }
  monthLabel_->setHidden(frame.NamesMonth);
  if (frame.NamesMonth)
    namedMonth_ = session_.State.Building.Today.Month;
  else
    namedMonth_.reset();
}

void CompanyInfoWindow::showDate() {
  const velmora::GameDate& today = session_.State.Building.Today;
  // A frame that names the month is written again when the month changes; the numbers alone move into their
  // blanks.
  if (namedMonth_ && *namedMonth_ != today.Month) writeDateFrame();
  yearLabel_->setText(QString::number(today.Year));
  monthLabel_->setText(QString::number(today.Month));
  weekLabel_->setText(QString::number(today.Week));
}

void CompanyInfoWindow::showFunds() {
  const velmora::Money funds = session_.State.Building.Funds;
  const std::string shown = velmora::ReadingMoneyText(funds);
  SetFittedText(fundsLabel_, QString::fromStdString(shown), DateFontSize);
  // The exact funds where the label rounds them, the rules they are played by, and what the bank takes from them
  // each month while a loan is repaid.
  QString tip = ExactAmountTip(shown, velmora::MoneyText(funds));
  if (!tip.isEmpty()) tip += QChar('\n');
  tip += UiTr("ルール：{name}", {{"name", velmora::RuleSetName(velmora::RuleSetInForce())}});
  if (const auto loan = velmora::LoanRepaymentText(session_)) tip += QChar('\n') + QString::fromStdString(*loan);
  fundsLabel_->setToolTip(tip);
}

void CompanyInfoWindow::showSummary() {
  const velmora::BuildingSummaryTexts summary = velmora::BuildingSummary(session_.State);
  SetNameText(buildingNameLabel_, QString::fromStdString(summary.Name));
  buildingLevelLabel_->setText(QString::fromStdString(summary.Level));
  roomSlotsLabel_->setText(QString::fromStdString(summary.RoomSlots));
}

void CompanyInfoWindow::showSelectedCompany() {
  const auto described = velmora::DescribeCompany(session_.State, companyList_->selectedCompany());
  if (!described) return;
  const velmora::CompanyDescription& d = *described;
  picture_->setPixmap(KindTile(velmora::TileColumnOfKind(d.Kind), true, picture_->devicePixelRatioF()));
  SetNameText(companyNameLabel_, QString::fromStdString(d.Name));
  SetFittedText(statusLabel_, QString::fromStdString(d.StatusText), LabelFont().pointSizeF());
  SetFittedText(typeLabel_, QString::fromStdString(d.TypeText), LabelFont().pointSizeF());
  resultLabel_->setText(QString::fromStdString(d.Result));
  roomCountLabel_->setText(QString::fromStdString(d.Rooms));
  openCloseButton_->setText(QString::fromStdString(d.OpenCloseCaption));
  FitTranslatedCaptions(widget());
  update();
}

void CompanyInfoWindow::openCloseClicked() {
  RunAction(this, session_, velmora::OpenCloseAction{companyList_->selectedCompany()});
  showSelectedCompany();
}

}  // namespace velmora::ui
