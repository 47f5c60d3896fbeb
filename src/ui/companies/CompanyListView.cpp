// The company list control: eight rows of the player's companies with a scroll bar and a selected row.
#include "ui/companies/CompanyListView.h"

#include <QEvent>
#include <QLabel>
#include <QScrollBar>
#include <QSignalBlocker>

#include "core/state/GameSession.h"
#include "ui/common/AccessiblePurpose.h"
#include "ui/common/WindowParts.h"

namespace velmora::ui {

namespace {

const QColor TableColour{255, 192, 128};
const QColor HighlightColour{255, 255, 128};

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

}  // namespace

CompanyListView::CompanyListView(velmora::GameSession& session, QWidget* parent) : QWidget(parent), session_(session) {
  setObjectName("CompanyList");
  setFixedSize(337, 153);

  auto* frame = new QLabel(this);
  frame->setObjectName("ListFrame");
  frame->setGeometry(0, 0, 321, 153);
  frame->setFrameStyle(QFrame::Box | QFrame::Plain);
  SetOpaque(frame, true, TableColour);
  SetAccessiblePurpose(frame, QStringLiteral("会社の一覧"));

  const std::array<std::pair<int, const char*>, Columns> headings{
      {{8, "No"}, {54, "業者"}, {128, "社種"}, {176, "部屋数"}, {240, "今月の収益"}}};
  // What each column shows, for the tooltips of its heading and cells.
  const std::array<const char*, Columns> columnTips{"No：会社の番号", "業者：会社の種類（会社・レストラン・ホテル）",
                                                    "社種：会社のジャンル", "部屋数：会社が使っている部屋の数",
                                                    "今月の収益：今月の利益から部屋代を引いた額"};
  for (std::size_t i = 0; i < headings.size(); ++i) {
    QLabel* h = Heading(this, {headings[i].first, 8}, QString::fromUtf8(headings[i].second));
    h->setObjectName(QString("ColumnHeading%1").arg(i));
    h->setToolTip(QString::fromUtf8(columnTips[i]));
  }

  const std::array<const char*, Columns> names{"Number", "Kind", "Genre", "Rooms", "Result"};
  for (int r = 0; r < velmora::CompanyListing::VisibleRows; ++r) {
    for (std::size_t c = 0; c < Columns; ++c) {
      auto* label = new QLabel(this);
      label->setObjectName(QString("%1_%2").arg(names[c]).arg(r));
      label->setGeometry(RowColumns[c].x, 24 + 16 * r, RowColumns[c].width, 13);
      label->setAlignment(RowColumns[c].alignment | Qt::AlignVCenter);
      label->setFont(LabelFont());
      SetOpaque(label, false, HighlightColour);
      label->installEventFilter(this);
      label->setToolTip(QString::fromUtf8(columnTips[c]));
      SetAccessiblePurpose(label, QStringLiteral("%1 %2行目").arg(QString::fromUtf8(headings[c].second)).arg(r + 1));
      rows_[static_cast<std::size_t>(r)][c] = label;
    }
  }

  scrollBar_ = new QScrollBar(Qt::Vertical, this);
  scrollBar_->setObjectName("ScrollBar");
  scrollBar_->setAccessibleName(QStringLiteral("会社の一覧のスクロール"));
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
      label->setText(QString::fromStdString(*texts[c]));
      SetOpaque(label, highlighted, HighlightColour);
    }
  }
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
