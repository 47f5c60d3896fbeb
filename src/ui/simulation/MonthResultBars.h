// Each month's result as a bar from zero, the finance chart's bars drawn by one item.
#pragma once

#include <QBrush>
#include <QGraphicsObject>
#include <QList>

class QAbstractSeries;
class QChart;

namespace velmora::ui {

// A bar series makes an item of every bar, and moves and paints each of a century's 1,200 on its own at every
// re-layout; this item paints them all in one call. Bar i stands over month i, 0.8 of the month wide, from zero
// to its result, placed by the axes that `placing` is attached to and cut at the plot area's edges. It is drawn
// as part of `stackedIn`, under what the chart stacks above that item. It keeps its drawing until its results or
// the plot area change: whoever changes the axes' ranges alone calls update().
class MonthResultBars : public QGraphicsObject {
  Q_OBJECT

 public:
  MonthResultBars(QChart& chart, QAbstractSeries& placing, QGraphicsItem& stackedIn);

  const QList<qreal>& results() const { return results_; }
  void setResults(QList<qreal> results);
  void setBrush(const QBrush& brush);

  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 private:
  QChart& chart_;
  QAbstractSeries& placing_;
  QList<qreal> results_;
  QBrush brush_;
  QRectF plotArea_;
};

}  // namespace velmora::ui
