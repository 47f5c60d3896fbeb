// The label of the month and year report: right-aligned lines that wrap at a blank rather than inside an amount.
#include "ui/building/ReportLabel.h"

#include <QFontMetrics>
#include <QPainter>

namespace velmora::ui {

namespace {

// Breaks a piece that has no blank left to break at: as many characters per row as fit.
void AddPieceRows(const QString& piece, const QFontMetrics& metrics, int width, QStringList& rows) {
  QString row;
  for (const QChar character : piece) {
    if (!row.isEmpty() && metrics.horizontalAdvance(row + character) > width) {
      rows.append(row);
      row.clear();
    }
    row += character;
  }
  rows.append(row);
}

// An amount starts with its sign or its first digit: "1億4000万円", "-50 million yen".
bool StartsAmount(QChar character) { return character.isDigit() || character == '+' || character == '-'; }

// Where a line that does not fit breaks: before its amount, which stays whole ("Est. annual upkeep" above
// "1.2345 billion yen"), or at its last blank when it has none; -1 for a line that is one amount or one word.
qsizetype BreakOf(const QString& line) {
  const QString trimmed = line.trimmed();
  if (!trimmed.isEmpty() && StartsAmount(trimmed.front())) return -1;
  for (qsizetype at = line.size() - 2; at > 0; --at)
    if (line[at] == ' ' && StartsAmount(line[at + 1])) return at;
  return line.lastIndexOf(QChar(' '));
}

}  // namespace

ReportLabel::ReportLabel(QWidget* parent) : QLabel(parent) {}

QStringList ReportLabel::rows(const QString& text, const QFontMetrics& metrics, int width) {
  QStringList rows;
  for (const QString& line : text.split(QChar('\n'))) {
    if (metrics.horizontalAdvance(line) <= width) {
      rows.append(line);
      continue;
    }
    // Only a blank between two pieces of text is a place to break; the padding of a heading is not.
    const qsizetype blank = BreakOf(line);
    if (blank <= 0 || blank >= line.size() - 1) {
      AddPieceRows(line, metrics, width, rows);
      continue;
    }
    AddPieceRows(line.left(blank), metrics, width, rows);
    AddPieceRows(line.mid(blank + 1), metrics, width, rows);
  }
  return rows;
}

bool ReportLabel::amountsFit(const QString& text, const QFontMetrics& metrics, int width) {
  for (const QString& line : text.split(QChar('\n'))) {
    const QString trimmed = line.trimmed();
    const qsizetype blank = BreakOf(line);
    const QString amount = !trimmed.isEmpty() && StartsAmount(trimmed.front())                     ? trimmed
                           : blank > 0 && blank + 1 < line.size() && StartsAmount(line[blank + 1]) ? line.mid(blank + 1)
                                                                                                   : QString();
    if (metrics.horizontalAdvance(amount) > width) return false;
  }
  return true;
}

void ReportLabel::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setFont(font());
  painter.setPen(palette().color(foregroundRole()));
  const QFontMetrics metrics(font());
  const QRect area = contentsRect();
  int top = area.top();
  for (const QString& row : rows(text(), metrics, area.width())) {
    painter.drawText(QRect(area.left(), top, area.width(), metrics.height()), Qt::AlignRight | Qt::AlignTop, row);
    top += metrics.lineSpacing();
  }
}

}  // namespace velmora::ui
