// The finance chart: the funds at every month end as a line, each month's result as bars, fiscal-year ends and
// disasters marked.
#include "ui/simulation/FinanceChartWindow.h"

#include <algorithm>

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QFontMetrics>
#include <QGraphicsScene>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QVBoxLayout>
#include <QValueAxis>

#include "core/simulation/FinanceChartScales.h"
#include "core/state/GameSession.h"
#include "core/state/MoneyText.h"
#include "ui/common/GameSignals.h"
#include "ui/common/UiText.h"
#include "ui/simulation/MonthResultBars.h"

namespace velmora::ui {

namespace {

// Antialiasing smooths a line and bars that have room; on months narrower than this it only blurs them, at a cost
// on every paint of a century's 1,200 months.
constexpr qreal SmoothPixelsPerMonth = 2;

QString Text(const std::string& text) { return QString::fromStdString(text); }

void ClearCategories(QCategoryAxis& axis) {
  for (const QString& label : axis.categoriesLabels()) axis.remove(label);
}

// The axis reads the amounts as the game writes them, short.
void ShowMoneyTicks(QCategoryAxis& axis, const std::vector<std::int64_t>& ticks) {
  ClearCategories(axis);
  axis.setStartValue(static_cast<qreal>(ticks.front()));
  for (const std::int64_t tick : ticks) axis.append(Text(velmora::AxisMoneyText(tick)), static_cast<qreal>(tick));
  axis.setRange(static_cast<qreal>(ticks.front()), static_cast<qreal>(ticks.back()));
}

QScatterSeries* Marks(const QString& objectName, QScatterSeries::MarkerShape shape, QColor color) {
  auto* marks = new QScatterSeries;
  marks->setObjectName(objectName);
  marks->setMarkerShape(shape);
  marks->setMarkerSize(8);
  marks->setColor(color);
  marks->setBorderColor(color.darker());
  return marks;
}

// A legend entry only for marks the chart shows.
void ShowInLegendWhenUsed(const QChart& chart, QScatterSeries& marks) {
  for (QLegendMarker* marker : chart.legend()->markers(&marks)) marker->setVisible(marks.count() > 0);
}

}  // namespace

FinanceChartWindow::FinanceChartWindow(const velmora::GameSession& session, GameSignals& gameSignals, QWidget* owner)
    : QWidget(owner, Qt::Window),
      session_(session),
      chart_(new QChart),
      funds_(new QLineSeries),
      results_(new QBarSet(QString())),
      yearEnds_(
          Marks(QStringLiteral("FiscalYearEndSeries"), QScatterSeries::MarkerShapeCircle, QColor(0x2e, 0x7d, 0x32))),
      disasters_(
          Marks(QStringLiteral("DisasterSeries"), QScatterSeries::MarkerShapeTriangle, QColor(0xd3, 0x2f, 0x2f))),
      cutResults_(Marks(QStringLiteral("CutResultSeries"), QScatterSeries::MarkerShapeRotatedRectangle,
                        QColor(0xf5, 0x7c, 0x00))),
      months_(new QValueAxis),
      time_(new QCategoryAxis),
      fundsAxis_(new QCategoryAxis),
      resultAxis_(new QCategoryAxis),
      view_(new QChartView(chart_)) {
  setObjectName(QStringLiteral("FinanceChartWindow"));

  funds_->setObjectName(QStringLiteral("FundsSeries"));
  results_->setObjectName(QStringLiteral("ResultSet"));
  months_->setObjectName(QStringLiteral("MonthAxis"));
  time_->setObjectName(QStringLiteral("TimeAxis"));
  fundsAxis_->setObjectName(QStringLiteral("FundsAxis"));
  resultAxis_->setObjectName(QStringLiteral("ResultAxis"));
  // The bar series gives the results their legend entry, their colour and their axes, and holds no bars: one
  // item of ours draws them, where the series would make an item of each of a century's 1,200.
  auto* bars = new QBarSeries;
  bars->append(results_);
  // The legend's mark is filled without an outline, as the bars are.
  results_->setPen(Qt::NoPen);
  const QList<QGraphicsItem*> itemsBefore = chart_->childItems();
  chart_->addSeries(bars);
  // The item the chart made for the bar series: the bars drawn in it stand under the line and the marks added
  // after it.
  QGraphicsItem* barsItem = nullptr;
  for (QGraphicsItem* item : chart_->childItems())
    if (!itemsBefore.contains(item)) barsItem = item;
  chart_->addSeries(funds_);
  chart_->addSeries(yearEnds_);
  chart_->addSeries(disasters_);
  chart_->addSeries(cutResults_);

  // The months place the points; the time axis names them, in words that fit. A category per month would cost
  // its label's layout on every change, for a century's 1,200 months that no one reads.
  months_->setLabelsVisible(false);
  months_->setTickCount(2);
  months_->setGridLineVisible(false);
  months_->setLineVisible(false);
  time_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionCenter);
  fundsAxis_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  resultAxis_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  // The zeros share one height and the ticks one spacing: the funds' grid serves both.
  resultAxis_->setGridLineVisible(false);
  QFont small = chart_->font();
  small.setPointSizeF(small.pointSizeF() * 0.85);
  for (QAbstractAxis* axis : {static_cast<QAbstractAxis*>(time_), static_cast<QAbstractAxis*>(fundsAxis_),
                              static_cast<QAbstractAxis*>(resultAxis_)}) {
    axis->setLabelsFont(small);
    axis->setTitleFont(small);
  }
  chart_->addAxis(months_, Qt::AlignBottom);
  chart_->addAxis(time_, Qt::AlignBottom);
  chart_->addAxis(fundsAxis_, Qt::AlignLeft);
  chart_->addAxis(resultAxis_, Qt::AlignRight);
  for (QAbstractSeries* series : chart_->series()) {
    series->attachAxis(months_);
    series->attachAxis(series == bars || series == cutResults_ ? resultAxis_ : fundsAxis_);
  }
  resultBars_ = new MonthResultBars(*chart_, *bars, barsItem != nullptr ? *barsItem : *chart_);
  // The colour the chart's theme gave the set.
  resultBars_->setBrush(results_->brush());
  chart_->legend()->setAlignment(Qt::AlignBottom);
  chart_->legend()->setFont(small);
  chart_->setMargins(QMargins(4, 4, 4, 4));
  chart_->setBackgroundRoundness(0);

  view_->setObjectName(QStringLiteral("ChartView"));
  // Every re-layout moves all of a century's bars, and every paint draws them all: an index of where items stand
  // would be rebuilt for each move and never spare a lookup.
  view_->scene()->setItemIndexMethod(QGraphicsScene::NoIndex);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(view_);
  resize(DefaultSize);

  retranslate();
  follow();
  connect(&gameSignals, &GameSignals::historyChanged, this, &FinanceChartWindow::follow);
  connect(&gameSignals, &GameSignals::languageChanged, this, &FinanceChartWindow::retranslate);
  // A wider chart names more years.
  connect(chart_, &QChart::plotAreaChanged, this, [this] {
    smoothWhenRoomy();
    showTimeLabels();
  });
}

void FinanceChartWindow::retranslate() {
  setWindowTitle(UiTr("経営グラフ"));
  funds_->setName(UiTr("資金"));
  results_->setLabel(UiTr("月の収支"));
  yearEnds_->setName(UiTr("年度末"));
  disasters_->setName(UiTr("災害"));
  cutResults_->setName(UiTr("枠外の収支"));
  // The amounts' axes say their unit: an empty chart's ticks (0 to 1万, 0 to 10,000) would not.
  fundsAxis_->setTitleText(UiTr("資金（円）"));
  resultAxis_->setTitleText(UiTr("月の収支（円）"));
  // The amounts and the months on the axes are written in the language in use.
  showScales();
}

void FinanceChartWindow::follow() {
  std::vector<velmora::FinancePoint> points = velmora::FinanceSeries(session_.History);
  if (points == points_) return;
  // A month end adds its point to those shown; a load or a new game starts them over.
  const bool grown = points.size() > points_.size() && std::equal(points_.begin(), points_.end(), points.begin());
  const std::size_t from = grown ? points_.size() : 0;
  QList<QPointF> funds;
  QList<qreal> results = grown ? resultBars_->results() : QList<qreal>();
  QList<QPointF> yearEnds;
  QList<QPointF> disasters;
  for (std::size_t i = from; i < points.size(); ++i) {
    const velmora::FinancePoint& p = points[i];
    const auto x = static_cast<qreal>(i);
    funds.append(QPointF(x, static_cast<qreal>(p.Funds)));
    results.append(static_cast<qreal>(p.Result));
    if (p.FiscalYearEnd) yearEnds.append(QPointF(x, static_cast<qreal>(p.Funds)));
    if (p.Disaster) disasters.append(QPointF(x, static_cast<qreal>(p.Funds)));
  }
  if (grown) {
    funds_->append(funds);
    yearEnds_->append(yearEnds);
    disasters_->append(disasters);
  } else {
    funds_->replace(funds);
    yearEnds_->replace(yearEnds);
    disasters_->replace(disasters);
  }
  resultBars_->setResults(std::move(results));
  points_ = std::move(points);
  showScales();
}

void FinanceChartWindow::showScales() {
  const velmora::FinanceMoneyScales scales = velmora::MoneyScales(points_);
  // A cut bar ends at the axis's end, where its mark stands.
  QList<QPointF> cut;
  for (const std::size_t i : scales.CutResults) {
    const bool above = points_[i].Result > 0;
    cut.append(QPointF(static_cast<qreal>(i),
                       static_cast<qreal>(above ? scales.ResultTicks.back() : scales.ResultTicks.front())));
  }
  cutResults_->replace(cut);
  ShowInLegendWhenUsed(*chart_, *disasters_);
  ShowInLegendWhenUsed(*chart_, *cutResults_);
  // Each point in the middle of its month, as a bar stands.
  months_->setRange(-0.5, std::max<qreal>(static_cast<qreal>(points_.size()) - 0.5, 0.5));
  ShowMoneyTicks(*fundsAxis_, scales.FundsTicks);
  ShowMoneyTicks(*resultAxis_, scales.ResultTicks);
  smoothWhenRoomy();
  mostTimeLabels_ = 0;
  showTimeLabels();
}

void FinanceChartWindow::smoothWhenRoomy() {
  const qreal pixelsPerMonth = chart_->plotArea().width() / std::max<qreal>(static_cast<qreal>(points_.size()), 1);
  view_->setRenderHint(QPainter::Antialiasing, pixelsPerMonth >= SmoothPixelsPerMonth);
}

void FinanceChartWindow::showTimeLabels() {
  // The chart gives each label an equal share of the axis, one share more than there are labels, less its fixed
  // padding of four pixels either side, and cuts a label wider than that short ("1..." for year 100): the widest
  // year number, as many noughts as the last year has digits, must fit its share.
  constexpr int LabelPadding = 4;
  const QFontMetrics metrics(time_->labelsFont());
  const qsizetype digits = points_.empty() ? 1 : QString::number(points_.back().Year).size();
  const int labelRoom = metrics.horizontalAdvance(QString(digits, QChar('0'))) + 2 * LabelPadding;
  const int mostLabels = std::max(1, static_cast<int>(chart_->plotArea().width()) / labelRoom - 1);
  if (mostLabels == mostTimeLabels_) return;
  mostTimeLabels_ = mostLabels;

  const velmora::FinanceTimeAxis axis = velmora::TimeAxis(points_, mostLabels);
  ClearCategories(*time_);
  time_->setTitleText(Text(axis.Title));
  time_->setTitleVisible(!axis.Title.empty());
  // Labels that stand at the start of their years, rather than over them, sit on their values.
  const bool atStarts = !axis.Labels.empty() && axis.Labels.front().From == axis.Labels.front().To;
  time_->setLabelsPosition(atStarts ? QCategoryAxis::AxisLabelsPositionOnValue
                                    : QCategoryAxis::AxisLabelsPositionCenter);
  const qreal first = -0.5;
  time_->setStartValue(axis.Labels.empty() ? first
                                           : std::min<qreal>(axis.Labels.front().From, first) - (atStarts ? 1 : 0));
  for (const velmora::FinanceTimeLabel& label : axis.Labels) time_->append(Text(label.Text), label.To);
  const qreal last = static_cast<qreal>(points_.size()) - 0.5;
  time_->setRange(first, std::max<qreal>(last, 0.5));
}

}  // namespace velmora::ui
