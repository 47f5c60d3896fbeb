// The company list control: eight rows of the player's companies with a scroll bar and a selected row.
#include "ui/companies/CompanyListView.h"

#include <array>
#include <string>
#include <utility>

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QScrollBar>
#include <QSignalBlocker>

#include "core/state/GameSession.h"
#include "ui/common/AccessiblePurpose.h"
#include "ui/common/TextColours.h"
#include "ui/common/UiText.h"
#include "ui/common/WindowParts.h"

namespace velmora::ui {

namespace {

const QColor TableColour{255, 192, 128};
const QColor HighlightColour{255, 255, 128};

constexpr int FirstRowTop = 24;
constexpr int RowPitch = 16;
constexpr int RowHeight = 13;

struct ColumnPlace {
  int x;
  int width;
  Qt::Alignment alignment;
};

// No, kind, genre, rooms, this month's result: side by side, so a highlighted cell never covers its neighbour's text.
constexpr std::array<ColumnPlace, CompanyListView::Columns> RowColumns{{
    {2, 22, Qt::AlignRight},
    {24, 71, Qt::AlignHCenter},
    {95, 73, Qt::AlignHCenter},
    {168, 40, Qt::AlignRight},
    {208, 111, Qt::AlignRight},
}};

constexpr std::array<std::pair<int, const char*>, CompanyListView::Columns> ColumnHeadings{
    {{8, Untranslated("No")},
     {54, Untranslated("業者")},
     {128, Untranslated("社種")},
     {176, Untranslated("部屋数")},
     {240, Untranslated("今月の収益")}}};
// What each column shows, for the tooltips of its heading and cells.
constexpr std::array<const char*, CompanyListView::Columns> ColumnTips{
    Untranslated("No：会社の番号"), Untranslated("業者：会社の種類（会社・レストラン・ホテル）"),
    Untranslated("社種：会社のジャンル"), Untranslated("部屋数：会社が使っている部屋の数"),
    Untranslated("今月の収益：今月の利益から部屋代を引いた額")};

}  // namespace

CompanyListView::CompanyListView(velmora::GameSession& session, QWidget* parent) : QWidget(parent), session_(session) {
  setObjectName("CompanyList");
  setFixedSize(337, 153);

  auto* frame = new QLabel(this);
  frame->setObjectName("ListFrame");
  frame->setGeometry(0, 0, 321, 153);
  frame->setFrameStyle(QFrame::Box | QFrame::Plain);
  SetOpaque(frame, true, TableColour);
  frame_ = frame;

  for (std::size_t i = 0; i < Columns; ++i) {
    headings_[i] = Heading(this, {ColumnHeadings[i].first, 8}, QString());
    headings_[i]->setObjectName(QString("ColumnHeading%1").arg(i));
    // The headings stand on the table's colour, so they take its dark text rather than the desktop's.
    UseGameColours(headings_[i], TableColour);
  }

  const std::array<const char*, Columns> names{"Number", "Kind", "Genre", "Rooms", "Result"};
  for (int r = 0; r < velmora::CompanyListing::VisibleRows; ++r) {
    for (std::size_t c = 0; c < Columns; ++c) {
      auto* label = new QLabel(this);
      label->setObjectName(QString("%1_%2").arg(names[c]).arg(r));
      label->setGeometry(RowColumns[c].x, FirstRowTop + RowPitch * r, RowColumns[c].width, RowHeight);
      label->setAlignment(RowColumns[c].alignment | Qt::AlignVCenter);
      label->setFont(LabelFont());
      SetOpaque(label, false, HighlightColour);
      label->installEventFilter(this);
      rows_[static_cast<std::size_t>(r)][c] = label;
    }
  }

  // The selected row is outlined in the game's dark text colour as well as highlighted: the yellow of the highlight
  // stands little apart from the table's orange.
  currentRowFrame_ = new QFrame(this);
  currentRowFrame_->setFrameStyle(QFrame::Box | QFrame::Plain);
  UseGameColours(currentRowFrame_, HighlightColour);
  currentRowFrame_->setAttribute(Qt::WA_TransparentForMouseEvents);
  currentRowFrame_->hide();

  scrollBar_ = new QScrollBar(Qt::Vertical, this);
  scrollBar_->setObjectName("ScrollBar");
  scrollBar_->setGeometry(320, 0, 17, 153);
  scrollBar_->setSingleStep(1);
  scrollBar_->setPageStep(1);
  scrollBar_->setRange(0, 0);
  scrollBar_->setEnabled(false);
  connect(scrollBar_, &QScrollBar::valueChanged, this, [this](int value) {
    listing_.ScrollTo(static_cast<std::int16_t>(value), session_.State);
    showRows();
    emit selectionShown();
    emit summaryChanged();
  });
  writeTexts();
}

void CompanyListView::writeTexts() {
  SetAccessiblePurpose(frame_, UiTr("会社の一覧"));
  for (std::size_t c = 0; c < Columns; ++c) {
    const QString heading = UiTr(ColumnHeadings[c].second);
    const QString tip = UiTr(ColumnTips[c]);
    headings_[c]->setText(heading);
    headings_[c]->adjustSize();
    headings_[c]->setToolTip(tip);
    for (std::size_t r = 0; r < rows_.size(); ++r) {
      rows_[r][c]->setToolTip(tip);
      SetAccessiblePurpose(
          rows_[r][c], UiTr("{column} {row}行目", {{"column", heading.toStdString()}, {"row", std::to_string(r + 1)}}));
    }
  }
  scrollBar_->setAccessibleName(UiTr("会社の一覧のスクロール"));
}

void CompanyListView::retranslate() {
  writeTexts();
  // The rows' texts (kinds, genres, amounts) are made by the listing in the language in use.
  rebuild();
}

void CompanyListView::rebuild() {
  listing_.Rebuild(session_.State);
  showRows();
  emit selectionShown();
  emit summaryChanged();
}

void CompanyListView::selectRow(std::int16_t index) {
  listing_.SelectRow(index);
  showRows();
  emit selectionShown();
}

void CompanyListView::showRows() {
  for (int r = 0; r < velmora::CompanyListing::VisibleRows; ++r) {
    const velmora::ListRowTexts& t = listing_.Row(r);
    const std::array<const std::string*, Columns> texts{&t.Number, &t.Kind, &t.Genre, &t.Rooms, &t.Result};
    const bool highlighted = listing_.RowHighlighted && r == listing_.SelectedRow;
    for (std::size_t c = 0; c < Columns; ++c) {
      QLabel* label = rows_[static_cast<std::size_t>(r)][c];
      // A name or amount wider than its column (an English genre, "Western-Style") gets a smaller face.
      SetFittedText(label, QString::fromStdString(*texts[c]), LabelFont().pointSizeF());
      SetOpaque(label, highlighted, HighlightColour);
    }
  }
  const bool anyHighlighted = listing_.RowHighlighted && listing_.SelectedRow >= 0 &&
                              listing_.SelectedRow < velmora::CompanyListing::VisibleRows;
  if (anyHighlighted) {
    // One pixel round the row's cells, inside the table's border.
    const int top = FirstRowTop + RowPitch * listing_.SelectedRow;
    currentRowFrame_->setGeometry(1, top - 1, RowColumns.back().x + RowColumns.back().width, RowHeight + 2);
    currentRowFrame_->raise();
  }
  currentRowFrame_->setVisible(anyHighlighted);
  // The range changes before the value is set, so moving into it never feeds back into a second rebuild.
  const QSignalBlocker block(scrollBar_);
  scrollBar_->setRange(0, listing_.ScrollMaximum());
  scrollBar_->setValue(listing_.FirstRow);
  scrollBar_->setEnabled(listing_.ScrollEnabled());
}

bool CompanyListView::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    for (int r = 0; r < velmora::CompanyListing::VisibleRows; ++r)
      for (QLabel* label : rows_[static_cast<std::size_t>(r)])
        if (label == watched) {
          selectRow(static_cast<std::int16_t>(r));
          return true;
        }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace velmora::ui
