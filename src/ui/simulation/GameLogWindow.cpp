// The log: every event message, month end and fiscal-year end of the game so far, newest first, warnings in red.
#include "ui/simulation/GameLogWindow.h"

#include <QListView>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "core/state/GameSession.h"
#include "ui/common/GameSignals.h"
#include "ui/common/UiText.h"
#include "ui/simulation/GameLogModel.h"

namespace velmora::ui {

namespace {

// Rows as wide as the list: a line longer than the window ends in "…" at its right edge, where the tooltip reads it
// whole, instead of running out of sight.
class WindowWideLines : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {0, QStyledItemDelegate::sizeHint(option, index).height()};
  }
};

}  // namespace

GameLogWindow::GameLogWindow(const velmora::GameSession& session, GameSignals& gameSignals, QWidget* owner)
    : QWidget(owner, Qt::Window), list_(new QListView), model_(new GameLogModel(session.History, this)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("GameLogWindow"));
  list_->setObjectName(QStringLiteral("LogList"));
  list_->setSelectionMode(QAbstractItemView::NoSelection);
  // Every line is one row of text: the view measures one and lays out the rest by it, however long the history.
  list_->setUniformItemSizes(true);
  list_->setItemDelegate(new WindowWideLines(list_));
  list_->setTextElideMode(Qt::ElideRight);
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list_->setModel(model_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(list_);
  resize(420, 300);

  retranslate();
  connect(&gameSignals, &GameSignals::historyChanged, model_, &GameLogModel::follow);
  connect(&gameSignals, &GameSignals::languageChanged, this, &GameLogWindow::retranslate);
}

void GameLogWindow::retranslate() {
  setWindowTitle(UiTr("記録"));
  list_->setAccessibleName(UiTr("記録"));
  model_->rewrite();
}

}  // namespace velmora::ui
