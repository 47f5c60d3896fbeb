// Guards the log and the finance chart: they show the history's entries and figures (the data, not the pixels),
// newest first in the log, and follow the game as the weeks pass and when another game replaces it.
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QListWidget>
#include <QScatterSeries>
#include <QTest>

#include "NamedChild.h"
#include "core/simulation/ClockTick.h"
#include "core/simulation/FinanceSeries.h"
#include "core/state/GameHistory.h"
#include "core/state/MoneyText.h"
#include "core/state/NewGame.h"
#include "ui/shell/GameApplication.h"
#include "ui/simulation/FinanceChartWindow.h"
#include "ui/simulation/GameLogWindow.h"

using namespace velmora::ui;
using velmora::testing::NamedChild;

class HistoryWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void logListsTheHistoryNewestFirst();
  void logShowsWarningsInRed();
  void chartHoldsTheHistorysFigures();
};

static void playWeeks(GameApplication& game, int weeks) {
  for (int week = 0; week < weeks; ++week) velmora::ClockTick(game.Session);
}

static QStringList expectedLog(const velmora::GameHistory& history) {
  QStringList lines;
  for (const velmora::HistoryEntry& entry : history.Entries)
    lines.prepend(QString::fromStdString(velmora::HistoryLine(entry)));
  return lines;
}

static QListWidget& logList(const GameLogWindow& log) { return *NamedChild<QListWidget>(log, "LogList"); }

static QStringList shown(const QListWidget& list) {
  QStringList lines;
  for (int row = 0; row < list.count(); ++row) lines.append(list.item(row)->text());
  return lines;
}

void HistoryWindowsTest::logListsTheHistoryNewestFirst() {
  GameApplication game(3);
  velmora::SetUpNewGame(game.Session, "ビル", "会社");
  game.State.EventCalendar.At(1, 5, 2) = velmora::EventCode::Earthquake;
  playWeeks(game, 8);
  GameLogWindow log(game.Session, game.Signals, nullptr);
  QCOMPARE(shown(logList(log)), expectedLog(game.Session.History));
  QVERIFY(shown(logList(log)).last().startsWith(QStringLiteral("1年目 4月 月末  決算 ")));
  // The earthquake shows the money it took and the funds left.
  QVERIFY(shown(logList(log))
              .join('\n')
              .contains(QStringLiteral("1年目 5月 2週  地震です！資金が半分になってしまいました…  -")));

  playWeeks(game, 48);  // on past a fiscal-year end
  QCOMPARE(shown(logList(log)), expectedLog(game.Session.History));
  QVERIFY(shown(logList(log)).join('\n').contains(QStringLiteral("年度末 年間維持費 5000万円")));

  velmora::SetUpNewGame(game.Session, "次のビル", "会社");
  QCOMPARE(logList(log).count(), 0);
  playWeeks(game, 4);
  QCOMPARE(shown(logList(log)), expectedLog(game.Session.History));
}

void HistoryWindowsTest::logShowsWarningsInRed() {
  GameApplication game(3);
  velmora::SetUpNewGame(game.Session, "ビル", "会社");
  GameLogWindow log(game.Session, game.Signals, nullptr);
  velmora::RecordWarning(game.Session, "資金がマイナスです");
  velmora::RecordEvent(game.Session, "社員がやる気満々で仕事がはかどり利益アップ！", game.State.Building.Funds);
  QCOMPARE(logList(log).count(), 2);
  QCOMPARE(logList(log).item(1)->foreground().color(), QColor(Qt::red));
  QCOMPARE(logList(log).item(0)->foreground(), QBrush());
}

void HistoryWindowsTest::chartHoldsTheHistorysFigures() {
  GameApplication game(4);
  velmora::SetUpNewGame(game.Session, "ビル", "会社");
  FinanceChartWindow window(game.Session, game.Signals, nullptr);
  // The chart's series and axes, by the names the window gives them.
  const QChart& chart = *NamedChild<QChartView>(window, "ChartView")->chart();
  auto* funds = NamedChild<QLineSeries>(chart, "FundsSeries");
  auto* results = NamedChild<QBarSet>(chart, "ResultSet");
  auto* fiscalYearEnds = NamedChild<QScatterSeries>(chart, "FiscalYearEndSeries");
  auto* months = NamedChild<QBarCategoryAxis>(chart, "MonthAxis");
  auto* fundsAxis = NamedChild<QCategoryAxis>(chart, "FundsAxis");
  auto* resultAxis = NamedChild<QCategoryAxis>(chart, "ResultAxis");
  QCOMPARE(funds->count(), 0);

  playWeeks(game, 4 * 14);  // April of year 1 to May of year 2
  const std::vector<velmora::FinancePoint> points = velmora::FinanceSeries(game.Session.History);
  QCOMPARE(points.size(), std::size_t{14});
  QCOMPARE(funds->count(), 14);
  QCOMPARE(results->count(), 14);
  QCOMPARE(months->count(), 14);
  for (int i = 0; i < 14; ++i) {
    const velmora::FinancePoint& p = points[static_cast<std::size_t>(i)];
    QCOMPARE(funds->at(i), QPointF(i, p.Funds));
    QCOMPARE(results->at(i), static_cast<qreal>(p.Result));
    QCOMPARE(months->at(i), QString::fromStdString(velmora::FinanceMonthLabel(p)));
  }
  // March of year 2 is the twelfth month end; its funds are those after the annual upkeep.
  QCOMPARE(fiscalYearEnds->count(), 1);
  QCOMPARE(fiscalYearEnds->at(0), QPointF(11, points[11].Funds));
  QVERIFY(points[11].FiscalYearEnd);

  // The money axes read as the game writes amounts.
  const auto labels = [](const std::vector<velmora::Money>& values) {
    QStringList texts;
    for (const velmora::Money tick : velmora::FinanceMoneyTicks(values))
      texts.append(QString::fromStdString(velmora::MoneyText(tick)));
    return texts;
  };
  QCOMPARE(fundsAxis->categoriesLabels(), labels(velmora::FundsOf(points)));
  QCOMPARE(resultAxis->categoriesLabels(), labels(velmora::ResultsOf(points)));
  QVERIFY(fundsAxis->categoriesLabels().contains(QStringLiteral("0万円")));

  // Inside a month nothing changes; the month end adds its point.
  playWeeks(game, 3);
  QCOMPARE(funds->count(), 14);
  playWeeks(game, 1);
  QCOMPARE(funds->count(), 15);
  QCOMPARE(funds->at(14).y(), static_cast<qreal>(game.State.Building.Funds));
}

QTEST_MAIN(HistoryWindowsTest)
#include "HistoryWindowsTest.moc"
