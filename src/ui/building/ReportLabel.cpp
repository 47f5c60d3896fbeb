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
    const qsizetype blank = line.lastIndexOf(QChar(' '));
    if (blank <= 0 || blank >= line.size() - 1) {
      AddPieceRows(line, metrics, width, rows);
      continue;
    }
    AddPieceRows(line.left(blank), metrics, width, rows);
    AddPieceRows(line.mid(blank + 1), metrics, width, rows);
  }
  return rows;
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
