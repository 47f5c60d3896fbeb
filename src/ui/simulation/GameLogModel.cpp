// The log's lines as a list model over the game's history, newest first, each made when the view paints it.
#include "ui/simulation/GameLogModel.h"

#include <QBrush>
#include <QGuiApplication>
#include <QPalette>
#include <QVariant>

#include "core/state/GameHistory.h"
#include "ui/common/TextColours.h"

namespace velmora::ui {

namespace {

// The rows whose lines are kept: a few screens of the list.
constexpr int KeptLines = 1000;

// text up to limit characters, a character never split in two; "…" marks a cut.
QString Cut(const QString& text, int limit) {
  if (text.size() <= limit) return text;
  qsizetype end = limit - 1;
  if (text.at(end - 1).isHighSurrogate()) --end;
  return text.left(end) + QChar(0x2026);
}

}  // namespace

GameLogModel::GameLogModel(const velmora::GameHistory& history, QObject* parent)
    : QAbstractListModel(parent),
      history_(history),
      shown_(history.Entries.size()),
      era_(history.Era),
      lines_(KeptLines) {}

int GameLogModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : static_cast<int>(shown_); }

const QString& GameLogModel::line(int row) const {
  // The history is kept oldest first; the newest entry is the top row.
  const std::size_t entry = shown_ - 1 - static_cast<std::size_t>(row);
  if (const QString* kept = lines_.object(entry)) return *kept;
  auto* made = new QString(Cut(QString::fromStdString(velmora::HistoryLine(history_.Entries[entry])), TooltipLimit));
  lines_.insert(entry, made);
  return *made;
}

QVariant GameLogModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  switch (role) {
    case Qt::DisplayRole: return Cut(line(index.row()), LineLimit);
    case Qt::ToolTipRole:
      // A line cut in the list, by its length or at the window's right edge, is read whole in its tooltip, wrapped
      // as rich text is.
      return QStringLiteral("<p>") + line(index.row()).toHtmlEscaped() + QStringLiteral("</p>");
    case Qt::ForegroundRole: {
      // A warning is what the player must not miss when reading back.
      const std::size_t entry = shown_ - 1 - static_cast<std::size_t>(index.row());
      // Its red reads on the view's face of the desktop's palette, light or dark.
      if (history_.Entries[entry].Kind == velmora::HistoryKind::Warning)
        return QBrush(WarningRedOn(QGuiApplication::palette().color(QPalette::Base)));
      return {};
    }
    default: return {};
  }
}

void GameLogModel::follow() {
  const std::size_t entries = history_.Entries.size();
  if (history_.Era != era_ || entries < shown_) {
    rewrite();
    return;
  }
  if (entries == shown_) return;
  // The new entries come in above the ones shown, the newest at the top.
  beginInsertRows(QModelIndex(), 0, static_cast<int>(entries - shown_) - 1);
  shown_ = entries;
  endInsertRows();
}

void GameLogModel::rewrite() {
  beginResetModel();
  lines_.clear();
  shown_ = history_.Entries.size();
  era_ = history_.Era;
  endResetModel();
}

}  // namespace velmora::ui
