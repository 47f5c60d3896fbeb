// Each month's result as a bar from zero, the finance chart's bars drawn by one item.
#include "ui/simulation/MonthResultBars.h"

#include <QAbstractSeries>
#include <QChart>
#include <QPainter>

namespace velmora::ui {

namespace {

// A bar fills this much of its month, centred on it: wide bars stay visible when the chart holds many years.
constexpr qreal HalfBarWidth = 0.4;

}  // namespace

MonthResultBars::MonthResultBars(QChart& chart, QAbstractSeries& placing, QGraphicsItem& stackedIn)
    : QGraphicsObject(&stackedIn), chart_(chart), placing_(placing) {
  // An item's parent item is no parent object: the chart owns it too, so that it is found among the chart's
  // children by its name, as the series are.
  setParent(&chart);
  setObjectName(QStringLiteral("ResultBars"));
  // Filling a century's 1,200 bars is most of a paint of the chart: they are drawn once per change into a picture
  // of the plot area, which every other paint (another window passing over, a label changing) copies.
  setCacheMode(QGraphicsItem::DeviceCoordinateCache);
  const auto follow = [this] {
    prepareGeometryChange();
    plotArea_ = mapRectFromItem(&chart_, chart_.plotArea());
  };
  follow();
  connect(&chart, &QChart::plotAreaChanged, this, follow);
}

void MonthResultBars::setResults(QList<qreal> results) {
  results_ = std::move(results);
  update();
}

void MonthResultBars::setBrush(const QBrush& brush) {
  brush_ = brush;
  update();
}

QRectF MonthResultBars::boundingRect() const { return plotArea_; }

void MonthResultBars::paint(QPainter* painter, const QStyleOptionGraphicsItem* /*option*/, QWidget* /*widget*/) {
  if (results_.isEmpty()) return;
  // The axes are linear: two points place every bar.
  const QPointF origin = mapFromItem(&chart_, chart_.mapToPosition(QPointF(0, 0), &placing_));
  const QPointF unit = mapFromItem(&chart_, chart_.mapToPosition(QPointF(1, 1), &placing_)) - origin;
  QList<QRectF> bars;
  bars.reserve(results_.size());
  for (qsizetype month = 0; month < results_.size(); ++month) {
    const qreal left = origin.x() + (static_cast<qreal>(month) - HalfBarWidth) * unit.x();
    const qreal top = origin.y() + results_[month] * unit.y();
    // Cut at the plot area: a result far beyond the axis's end would otherwise reach far outside the drawing.
    const QRectF bar = QRectF(QPointF(left, origin.y()), QPointF(left + 2 * HalfBarWidth * unit.x(), top))
                           .normalized()
                           .intersected(plotArea_);
    if (!bar.isEmpty()) bars.append(bar);
  }
  painter->save();
  painter->setPen(Qt::NoPen);
  painter->setBrush(brush_);
  painter->drawRects(bars);
  painter->restore();
}

}  // namespace velmora::ui
