// The finance chart: the funds at every month end as a line, each month's result as bars, fiscal-year ends and
// disasters marked.
#pragma once

#include <cstdint>
#include <vector>

#include <QSize>
#include <QWidget>

#include "core/simulation/FinanceSeries.h"

class QBarSet;
class QCategoryAxis;
class QChart;
class QChartView;
class QLineSeries;
class QScatterSeries;
class QValueAxis;

namespace velmora {
class GameSession;
}

namespace velmora::ui {

class GameSignals;
class MonthResultBars;

// A separate window owned by the main window; the weeks go on while it is active, and it follows each month end.
// Closing it hides it: it keeps its series and follows the game while hidden, so that it opens again at once.
class FinanceChartWindow : public QWidget {
  Q_OBJECT

 public:
  // The size it opens with, the main window's client size.
  static constexpr QSize DefaultSize{578, 346};

  // The chart is found by name ("ChartView"), and in it the funds ("FundsSeries"), the results ("ResultBars", the
  // bars this window draws; "ResultSet", their legend entry and colour), the fiscal-year ends
  // ("FiscalYearEndSeries"), the months struck by a disaster ("DisasterSeries"), the results cut at the result
  // axis's end ("CutResultSeries") and the axes ("MonthAxis", a value axis over the points' places whose labels
  // stay hidden, "TimeAxis" that names months or years, "FundsAxis", "ResultAxis"). Point i stands for the i-th
  // month end of the game: x is i, y the amount. The funds' axis is on the left, the results' on the right, their
  // zeros at one height: a month's result is small beside the funds.
  FinanceChartWindow(const velmora::GameSession& session, GameSignals& gameSignals, QWidget* owner);

 private:
  // The titles, names and axes in the language in use; the points stay as they are.
  void retranslate();
  // Adds the month ends the history gained to the series, or starts them over when the history was replaced.
  void follow();
  // The amounts' ticks, the results cut at their axis's ends and the months' range, for the points shown.
  void showScales();
  // Antialiasing only while each month has a few pixels.
  void smoothWhenRoomy();
  // Names the months or years on the time axis, as many as its width holds.
  void showTimeLabels();

  const velmora::GameSession& session_;
  QChart* chart_;
  QLineSeries* funds_;
  QBarSet* results_;
  MonthResultBars* resultBars_ = nullptr;
  QScatterSeries* yearEnds_;
  QScatterSeries* disasters_;
  QScatterSeries* cutResults_;
  QValueAxis* months_;
  QCategoryAxis* time_;
  QCategoryAxis* fundsAxis_;
  QCategoryAxis* resultAxis_;
  QChartView* view_;
  std::vector<velmora::FinancePoint> points_;
  int mostTimeLabels_ = 0;
};

}  // namespace velmora::ui
