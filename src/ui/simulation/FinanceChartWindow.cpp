// The finance chart: the funds at every month end as a line, each month's result as bars, fiscal-year ends marked.
#include "ui/simulation/FinanceChartWindow.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QScatterSeries>
#include <QVBoxLayout>

#include "core/state/GameSession.h"
#include "core/state/MoneyText.h"
#include "ui/common/GameSignals.h"

namespace velmora::ui {

namespace {

// Month labels stay readable up to two years; beyond that the year axis alone tells the time.
constexpr int MostMonthLabels = 24;

QString Text(const std::string& text) { return QString::fromStdString(text); }

// The axis reads the amounts as the game writes them.
void ShowMoneyTicks(QCategoryAxis& axis, const std::vector<velmora::Money>& values) {
  for (const QString& label : axis.categoriesLabels()) axis.remove(label);
  const std::vector<velmora::Money> ticks = velmora::FinanceMoneyTicks(values);
  axis.setStartValue(ticks.front());
  for (const velmora::Money tick : ticks) axis.append(Text(velmora::MoneyText(tick)), tick);
  axis.setRange(ticks.front(), ticks.back());
}

}  // namespace

FinanceChartWindow::FinanceChartWindow(const velmora::GameSession& session, GameSignals& gameSignals, QWidget* owner)
    : QWidget(owner, Qt::Window),
      session_(session),
      funds_(new QLineSeries),
      results_(new QBarSet(QStringLiteral("月の収支"))),
      yearEnds_(new QScatterSeries),
      months_(new QBarCategoryAxis),
      years_(new QCategoryAxis),
      fundsAxis_(new QCategoryAxis),
      resultAxis_(new QCategoryAxis) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("FinanceChartWindow"));
  setWindowTitle(QStringLiteral("経営グラフ"));

  funds_->setObjectName(QStringLiteral("FundsSeries"));
  results_->setObjectName(QStringLiteral("ResultSet"));
  yearEnds_->setObjectName(QStringLiteral("FiscalYearEndSeries"));
  months_->setObjectName(QStringLiteral("MonthAxis"));
  years_->setObjectName(QStringLiteral("YearAxis"));
  fundsAxis_->setObjectName(QStringLiteral("FundsAxis"));
  resultAxis_->setObjectName(QStringLiteral("ResultAxis"));
  funds_->setName(QStringLiteral("資金"));
  yearEnds_->setName(QStringLiteral("年度末"));
  yearEnds_->setMarkerSize(10);
  auto* bars = new QBarSeries;
  bars->append(results_);
  auto* chart = new QChart;
  chart->addSeries(bars);
  chart->addSeries(funds_);
  chart->addSeries(yearEnds_);

  fundsAxis_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  resultAxis_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  resultAxis_->setGridLineVisible(false);
  years_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionCenter);
  years_->setGridLineVisible(false);
  months_->setLabelsAngle(-90);
  chart->addAxis(months_, Qt::AlignBottom);
  chart->addAxis(years_, Qt::AlignBottom);
  chart->addAxis(fundsAxis_, Qt::AlignLeft);
  chart->addAxis(resultAxis_, Qt::AlignRight);
  for (QAbstractSeries* series : chart->series()) {
    series->attachAxis(months_);
    series->attachAxis(series == bars ? resultAxis_ : fundsAxis_);
  }
  chart->legend()->setAlignment(Qt::AlignBottom);

  auto* view = new QChartView(chart);
  view->setObjectName(QStringLiteral("ChartView"));
  view->setRenderHint(QPainter::Antialiasing);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(view);
  resize(640, 420);

  showPoints();
  connect(&gameSignals, &GameSignals::historyChanged, this, &FinanceChartWindow::follow);
}

void FinanceChartWindow::follow() {
  if (velmora::FinanceSeries(session_.History) != points_) showPoints();
}

void FinanceChartWindow::showPoints() {
  points_ = velmora::FinanceSeries(session_.History);
  QList<QPointF> funds;
  QList<qreal> results;
  QList<QPointF> yearEnds;
  QStringList months;
  for (const QString& label : years_->categoriesLabels()) years_->remove(label);
  for (qsizetype i = 0; i < static_cast<qsizetype>(points_.size()); ++i) {
    const velmora::FinancePoint& p = points_[static_cast<std::size_t>(i)];
    const auto x = static_cast<qreal>(i);
    funds.append(QPointF(x, p.Funds));
    results.append(p.Result);
    if (p.FiscalYearEnd) yearEnds.append(QPointF(x, p.Funds));
    months.append(Text(velmora::FinanceMonthLabel(p)));
    // Each year of play ends with its March: the year axis names it under its months.
    const bool lastOfYear =
        i + 1 == static_cast<qsizetype>(points_.size()) || points_[static_cast<std::size_t>(i + 1)].Year != p.Year;
    if (lastOfYear) years_->append(QStringLiteral("%1年目").arg(p.Year), x + 0.5);
  }
  funds_->replace(funds);
  results_->remove(0, results_->count());
  results_->append(results);
  yearEnds_->replace(yearEnds);
  months_->setCategories(months);
  months_->setLabelsVisible(months.size() <= MostMonthLabels);
  const qreal lastX = static_cast<qreal>(points_.size()) - 0.5;
  years_->setStartValue(-0.5);
  years_->setRange(-0.5, std::max<qreal>(lastX, 0.5));
  ShowMoneyTicks(*fundsAxis_, velmora::FundsOf(points_));
  ShowMoneyTicks(*resultAxis_, velmora::ResultsOf(points_));
}

}  // namespace velmora::ui
