// The finance chart: the funds at every month end as a line, each month's result as bars, fiscal-year ends marked.
#pragma once

#include <cstdint>
#include <vector>

#include <QWidget>

#include "core/simulation/FinanceSeries.h"

class QBarCategoryAxis;
class QBarSet;
class QCategoryAxis;
class QLineSeries;
class QScatterSeries;

namespace velmora {
class GameSession;
}

namespace velmora::ui {

class GameSignals;

// A separate window owned by the main window; the weeks go on while it is active, and it follows each month end.
class FinanceChartWindow : public QWidget {
  Q_OBJECT

 public:
  // The chart is found by name ("ChartView"), and in it the funds ("FundsSeries"), the results ("ResultSet"), the
  // fiscal-year ends ("FiscalYearEndSeries") and the axes ("MonthAxis", "YearAxis", "FundsAxis", "ResultAxis").
  // Point i stands for the i-th month end of the game: x is i, y the amount. The funds' axis is on the left, the
  // results' on the right: a month's result is small beside the funds.
  FinanceChartWindow(const velmora::GameSession& session, GameSignals& gameSignals, QWidget* owner);

 private:
  // Redraws when the month ends of the history differ from those shown.
  void follow();
  void showPoints();

  const velmora::GameSession& session_;
  QLineSeries* funds_;
  QBarSet* results_;
  QScatterSeries* yearEnds_;
  QBarCategoryAxis* months_;
  QCategoryAxis* years_;
  QCategoryAxis* fundsAxis_;
  QCategoryAxis* resultAxis_;
  std::vector<velmora::FinancePoint> points_;
};

}  // namespace velmora::ui
