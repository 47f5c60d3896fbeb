// The table of games played, one tab for each rule set, the games best first.
#include "ui/shell/ResultsDialog.h"

#include <algorithm>
#include <string>

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/language/Translation.h"
#include "core/state/MoneyText.h"
#include "core/state/MonthName.h"
#include "ui/common/UiText.h"

namespace velmora::ui {

namespace {

// The dialog never opens narrower than this unless the screen's available width is smaller, which
// wins at the end of the constructor.
constexpr int SmallestWidth = 760;
constexpr int Height = 360;

// Cells are left-aligned unless told otherwise; setItem hands each new item to its table.
QTableWidgetItem* Cell(const QString& text, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
  auto* item = new QTableWidgetItem(text);
  item->setTextAlignment(alignment);
  return item;
}

QString Number(int value) { return QString::number(value); }

// One rule set's games, best first; the row of `highlighted` is selected.
QTableWidget* GamesTable(const std::vector<velmora::PlayedGame>& ranked, const velmora::PlayedGame* highlighted) {
  // Nine headings, whose order must match the order in which the loop below fills each row's
  // columns.
  const QStringList headings{UiTr("順位"),     UiTr("ビルの名前"), UiTr("結果"),   UiTr("終わった月"), UiTr("原因"),
                             UiTr("最終資金"), UiTr("階数"),       UiTr("レベル"), UiTr("遊んだ日")};
  // One row per ranked game; the table has no parent until addTab takes it into the tab widget.
  auto* table = new QTableWidget(static_cast<int>(ranked.size()), static_cast<int>(headings.size()));
  table->setHorizontalHeaderLabels(headings);
  table->verticalHeader()->hide();
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  constexpr Qt::Alignment Right = Qt::AlignRight | Qt::AlignVCenter;
  for (std::size_t k = 0; k < ranked.size(); ++k) {
    const velmora::PlayedGame& game = ranked[k];
    const int row = static_cast<int>(k);
    int column = 0;
    // The rank comes from the row alone, so the list must already be best first: the third game
    // gets rank 3.
    table->setItem(row, column++, Cell(Number(row + 1), Right));
    table->setItem(row, column++, Cell(QString::fromStdString(game.BuildingName)));
    table->setItem(row, column++, Cell(game.Won ? UiTr("100年を完走") : UiTr("負け")));
    table->setItem(row, column++,
                   Cell(UiTr("{year}年目{month}", {{"year", std::to_string(game.EndYear)},
                                                   {"month", velmora::ShortMonthName(game.EndMonth)}})));
    // A won game has no cause of loss, so its cause cell stays empty.
    table->setItem(row, column++,
                   Cell(game.Won ? QString()
                                 : UiTr("{month}の{cause}", {{"month", velmora::MonthName(game.Cause.Month)},
                                                             {"cause", velmora::LossCauseName(game.Cause.What)}})));
    table->setItem(row, column++, Cell(QString::fromStdString(velmora::MoneyText(game.FinalFunds)), Right));
    table->setItem(row, column++, Cell(Number(game.Floors), Right));
    table->setItem(row, column++, Cell(Number(game.Level), Right));
    table->setItem(row, column++, Cell(QString::fromStdString(game.PlayedOn)));
  }
  // Columns are sized here so that the header's length, measured by the constructor, is the width
  // the contents need.
  table->resizeColumnsToContents();
  if (highlighted != nullptr) {
    // The game is found by equality, not by address, because each tab gets its own ranked copy;
    // only the tab holding an equal game selects a row, and with two equal games the first is
    // selected.
    const auto at = std::find(ranked.begin(), ranked.end(), *highlighted);
    if (at != ranked.end()) table->selectRow(static_cast<int>(at - ranked.begin()));
  }
  return table;
}

}  // namespace

ResultsDialog::ResultsDialog(const std::vector<velmora::PlayedGame>& games, std::optional<std::size_t> highlighted,
                             QWidget* parent)
    : QDialog(parent), tabs_(new QTabWidget(this)) {
  setObjectName(QStringLiteral("ResultsDialog"));
  setWindowTitle(UiTr("成績"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  tabs_->setObjectName(QStringLiteral("RuleSetTabs"));

  std::vector<std::string> sets = velmora::RuleSetsIn(games);
  const std::string standard{velmora::RuleSetKey(velmora::RuleSet::Standard)};
  // The standard set always gets a tab, first when no game used it, so the dialog has at least one
  // table even with no games, and currentWidget below is never null.
  if (std::find(sets.begin(), sets.end(), standard) == sets.end()) sets.insert(sets.begin(), standard);
  // An index past the end of games highlights nothing rather than reading outside the list.
  const velmora::PlayedGame* shown = highlighted && *highlighted < games.size() ? &games[*highlighted] : nullptr;
  for (const std::string& rules : sets) {
    QTableWidget* table = GamesTable(velmora::RankedGames(games, rules), shown);
    table->setObjectName(QStringLiteral("GamesTable"));
    tabs_->addTab(table, QString::fromStdString(velmora::RuleSetName(rules)));
    // The highlighted game's tab is brought forward; otherwise the first tab added stays current.
    if (shown != nullptr && shown->Rules == rules) tabs_->setCurrentWidget(table);
  }

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* close = buttons->addButton(UiTr("閉じる"), QDialogButtonBox::RejectRole);
  close->setObjectName(QStringLiteral("CloseButton"));
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs_);
  layout->addWidget(buttons);
  // Wide enough for every column of the widest table (English words are longer), within the screen.
  int columns = 0;
  // Each table needs its header's length plus both frame edges and room for a vertical scroll bar.
  for (int tab = 0; tab < tabs_->count(); ++tab) {
    const auto* table = static_cast<QTableWidget*>(tabs_->widget(tab));
    columns = std::max(columns, table->horizontalHeader()->length() + 2 * table->frameWidth() +
                                    table->verticalScrollBar()->sizeHint().width());
  }
  // Whatever the dialog adds around the table (tab frame, layout margins) is the dialog's size
  // hint minus the table's.
  const int besideTable = sizeHint().width() - tabs_->currentWidget()->sizeHint().width();
  // Say the widest table needs 900 and the surroundings 30: the width is 930, cut to 800 on an
  // 800-wide screen; a 500 total is raised to 760.
  int width = std::max(SmallestWidth, columns + besideTable);
  if (const QScreen* onScreen = screen()) width = std::min(width, onScreen->availableGeometry().width());
  resize(width, Height);
}

}  // namespace velmora::ui
