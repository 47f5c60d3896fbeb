// The finance chart: the funds at every month end as a line, each month's result as bars, fiscal-year ends marked.
#pragma once

#include <QWidget>
#include <cstdint>
#include <vector>

#include "core/simulation/FinanceSeries.h"

class QBarCategoryAxis;
class QBarSet;
class QCategoryAxis;
class QChart;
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
  FinanceChartWindow(const velmora::GameSession& session, GameSignals& gameSignals, QWidget* owner);

  QChart* chart() const { return chart_; }
  // Point i stands for the i-th month end of the game: x is i, y the amount.
  QLineSeries* fundsSeries() const { return funds_; }
  QBarSet* resultSet() const { return results_; }
  QScatterSeries* fiscalYearEndSeries() const { return yearEnds_; }
  QBarCategoryAxis* monthAxis() const { return months_; }
  // The funds' axis on the left, the results' on the right: a month's result is small beside the funds.
  QCategoryAxis* fundsAxis() const { return fundsAxis_; }
  QCategoryAxis* resultAxis() const { return resultAxis_; }

 private:
  // Redraws when the month ends of the history differ from those shown.
  void follow();
  void showPoints();

  const velmora::GameSession& session_;
  QChart* chart_;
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
