// The log: every event message, month end and fiscal-year end of the game so far, newest first, warnings in red.
#include "ui/simulation/GameLogWindow.h"

#include <QListWidget>
#include <QVBoxLayout>

#include "core/state/GameHistory.h"
#include "core/state/GameSession.h"
#include "ui/common/GameSignals.h"
#include "ui/common/UiText.h"

namespace velmora::ui {

GameLogWindow::GameLogWindow(const velmora::GameSession& session, GameSignals& gameSignals, QWidget* owner)
    : QWidget(owner, Qt::Window), session_(session), list_(new QListWidget) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("GameLogWindow"));
  list_->setObjectName(QStringLiteral("LogList"));
  list_->setSelectionMode(QAbstractItemView::NoSelection);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(list_);
  resize(420, 300);

  era_ = session_.History.Era;
  retranslate();
  connect(&gameSignals, &GameSignals::historyChanged, this, &GameLogWindow::follow);
  connect(&gameSignals, &GameSignals::languageChanged, this, &GameLogWindow::retranslate);
}

void GameLogWindow::retranslate() {
  setWindowTitle(UiTr("記録"));
  list_->setAccessibleName(UiTr("記録"));
  // Every line is written again: the dates and amounts are in the language in use, the messages as they were told.
  list_->clear();
  shown_ = 0;
  follow();
}

void GameLogWindow::follow() {
  const velmora::GameHistory& history = session_.History;
  if (history.Era != era_ || history.Entries.size() < shown_) {
    list_->clear();
    shown_ = 0;
    era_ = history.Era;
  }
  for (; shown_ < history.Entries.size(); ++shown_) {
    const velmora::HistoryEntry& entry = history.Entries[shown_];
    auto* item = new QListWidgetItem(QString::fromStdString(velmora::HistoryLine(entry)));
    // A warning is what the player must not miss when reading back.
    if (entry.Kind == velmora::HistoryKind::Warning) item->setForeground(Qt::red);
    list_->insertItem(0, item);
  }
}

}  // namespace velmora::ui
