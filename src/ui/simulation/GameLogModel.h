// The log's lines as a list model over the game's history, newest first: a row is made only when the view paints
// it, so a history of hundreds of thousands of entries opens and grows at once.
#pragma once

#include <cstddef>
#include <cstdint>

#include <QAbstractListModel>
#include <QCache>
#include <QString>

namespace velmora {
struct GameHistory;
}

namespace velmora::ui {

class GameLogModel : public QAbstractListModel {
  Q_OBJECT

 public:
  // A line shows at most this many characters, cut with "…"; its tooltip holds the whole line up to
  // TooltipLimit characters, so a damaged history's endless text neither widens the list nor floods the screen.
  static constexpr int LineLimit = 200;
  static constexpr int TooltipLimit = 2000;

  explicit GameLogModel(const velmora::GameHistory& history, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  // The line (DisplayRole), red for a warning (ForegroundRole), the whole line (ToolTipRole).
  QVariant data(const QModelIndex& index, int role) const override;

  // Adds what the history gained since the last look at the top, or starts over when it was replaced.
  void follow();
  // Every line is written again: the dates and amounts in the language in use, the messages as they were told.
  void rewrite();

 private:
  // The line of the entry shown in row, up to TooltipLimit characters; kept for the rows lately painted, as a
  // line is written afresh from its entry.
  const QString& line(int row) const;

  const velmora::GameHistory& history_;
  std::size_t shown_ = 0;
  std::uint32_t era_ = 0;
  mutable QCache<std::size_t, QString> lines_;
};

}  // namespace velmora::ui
