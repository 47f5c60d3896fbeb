// ヘルプ → キー操作一覧: every key of the game in a window of its own.
#include "ui/shell/KeyListWindow.h"

#include <QHeaderView>
#include <QMenuBar>
#include <QSize>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/common/GameSignals.h"
#include "ui/common/UiText.h"
#include "ui/shell/GameKeys.h"

namespace velmora::ui {

namespace {

constexpr QSize FirstSize{560, 520};

// ColumnCount follows the three real columns, so it sizes the table at construction, and the order
// here must match the header labels set in fill.
enum Column { KeyColumn, WhereColumn, WhatColumn, ColumnCount };

}  // namespace

// The table is made without a parent and is taken over by the layout below; bar_ is held by
// reference, so the menu bar must outlive this window.
KeyListWindow::KeyListWindow(const QMenuBar& bar, GameSignals& gameSignals, QWidget* owner)
    : QWidget(owner, Qt::Window), bar_(bar), table_(new QTableWidget(0, ColumnCount)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("KeyListWindow"));
  table_->setObjectName(QStringLiteral("KeyTable"));
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->verticalHeader()->hide();
  table_->horizontalHeader()->setStretchLastSection(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(table_);
  resize(FirstSize);
  fill();
  // fill runs once at construction and again on every language change, so titles, headers and key
  // texts follow the language in use.
  connect(&gameSignals, &GameSignals::languageChanged, this, &KeyListWindow::fill);
}

void KeyListWindow::fill() {
  setWindowTitle(UiTr("キー操作一覧"));
  table_->setAccessibleName(UiTr("キー操作一覧"));
  table_->setHorizontalHeaderLabels({UiTr("キー"), UiTr("メニュー・窓"), UiTr("すること")});
  const std::vector<KeyUse> keys = GameKeys(bar_);
  // Setting the row count to the list's size drops rows left from an earlier, longer list; setItem
  // replaces each cell's old item.
  table_->setRowCount(static_cast<int>(keys.size()));
  int row = 0;
  for (const KeyUse& key : keys) {
    table_->setItem(row, KeyColumn, new QTableWidgetItem(key.Keys));
    table_->setItem(row, WhereColumn, new QTableWidgetItem(key.Where));
    table_->setItem(row, WhatColumn, new QTableWidgetItem(key.What));
    ++row;
  }
  // Columns are refitted after every fill because translated texts change their widths.
  table_->resizeColumnsToContents();
}

}  // namespace velmora::ui
