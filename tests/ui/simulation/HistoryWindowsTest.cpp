// Guards the log and the finance chart: they show the history's entries and figures (the data, and the pixels of
// the bars, which the chart draws itself), newest first in the log, and follow the game as the weeks pass and when
// another game replaces it.
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLineSeries>
#include <QListView>
#include <QScatterSeries>
#include <QTest>
#include <QValueAxis>

#include "HistoryEntryMaker.h"
#include "NamedChild.h"
#include "WarningColour.h"
#include "core/actions/NewGameAction.h"
#include "core/language/Translation.h"
#include "core/simulation/ClockTick.h"
#include "core/simulation/FinanceChartScales.h"
#include "core/simulation/FinanceSeries.h"
#include "core/state/GameHistory.h"
#include "core/state/MoneyText.h"
#include "ui/shell/GameApplication.h"
#include "ui/simulation/FinanceChartWindow.h"
#include "ui/simulation/GameLogWindow.h"
#include "ui/simulation/MonthResultBars.h"

using namespace velmora::ui;
using velmora::testing::NamedChild;

class HistoryWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void logListsTheHistoryNewestFirst();
  void logShowsWarningsInRed();
  void logKeepsUpWithALongHistory();
  void chartHoldsTheHistorysFigures();
  void chartReadsAtItsFirstSize_data();
  void chartReadsAtItsFirstSize();
  void chartDrawsEachMonthsBar();
  void chartFollowsLoadsMonthEndsAndTheLanguage();
  void cleanup() { velmora::UseLanguage(velmora::Language::Japanese); }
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

static QAbstractItemModel& logList(const GameLogWindow& log) { return *NamedChild<QListView>(log, "LogList")->model(); }

// The chart's series and axes, by the names the window gives them.
struct ChartPartsFound {
  QLineSeries* funds;
  MonthResultBars* results;
  QScatterSeries* disasters;
  QScatterSeries* fiscalYearEnds;
  QValueAxis* months;
  QCategoryAxis* fundsAxis;
  QCategoryAxis* resultAxis;
  QCategoryAxis* time;
};

static ChartPartsFound ChartParts(const FinanceChartWindow& window) {
  const QChart& chart = *NamedChild<QChartView>(window, "ChartView")->chart();
  return {NamedChild<QLineSeries>(chart, "FundsSeries"),       NamedChild<MonthResultBars>(chart, "ResultBars"),
          NamedChild<QScatterSeries>(chart, "DisasterSeries"), NamedChild<QScatterSeries>(chart, "FiscalYearEndSeries"),
          NamedChild<QValueAxis>(chart, "MonthAxis"),          NamedChild<QCategoryAxis>(chart, "FundsAxis"),
          NamedChild<QCategoryAxis>(chart, "ResultAxis"),      NamedChild<QCategoryAxis>(chart, "TimeAxis")};
}

static QVariant lineData(const QAbstractItemModel& list, int row, int role) { return list.index(row, 0).data(role); }

static QStringList shown(const QAbstractItemModel& list) {
  QStringList lines;
  for (int row = 0; row < list.rowCount(); ++row) lines.append(lineData(list, row, Qt::DisplayRole).toString());
  return lines;
}

void HistoryWindowsTest::logListsTheHistoryNewestFirst() {
  GameApplication game(3);
  velmora::NewGameAction("ビル", "会社").Execute(game.Session);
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

  velmora::NewGameAction("次のビル", "会社").Execute(game.Session);
  QCOMPARE(logList(log).rowCount(), 0);
  playWeeks(game, 4);
  QCOMPARE(shown(logList(log)), expectedLog(game.Session.History));
}

void HistoryWindowsTest::logShowsWarningsInRed() {
  GameApplication game(3);
  velmora::NewGameAction("ビル", "会社").Execute(game.Session);
  GameLogWindow log(game.Session, game.Signals, nullptr);
  velmora::RecordWarning(game.Session, "資金がマイナスです");
  velmora::RecordEvent(game.Session, velmora::DisasterKind::None, "社員がやる気満々で仕事がはかどり利益アップ！",
                       game.State.Building.Funds);
  QCOMPARE(logList(log).rowCount(), 2);
  // A red deep enough to read on the list's face.
  const QColor warning = lineData(logList(log), 1, Qt::ForegroundRole).value<QBrush>().color();
  QVERIFY2(velmora::testing::IsWarningRed(warning), qPrintable(warning.name()));
  QCOMPARE(lineData(logList(log), 0, Qt::ForegroundRole).value<QBrush>(), QBrush());
}

// Hundreds of thousands of entries, one of them a text of megabytes: the log opens, follows the weeks and cuts the
// long line, its whole text in its tooltip, without holding the game (a few seconds catch a freeze).
void HistoryWindowsTest::logKeepsUpWithALongHistory() {
  using velmora::HistoryKind;
  using velmora::testing::MakeHistoryEntry;
  GameApplication game(3);
  velmora::NewGameAction("ビル", "会社").Execute(game.Session);
  velmora::GameHistory history;
  constexpr int Entries = 355'000;
  history.Entries.reserve(Entries + 1);
  for (int i = 0; i < Entries; ++i)
    history.Entries.push_back(MakeHistoryEntry(HistoryKind::MonthEnd, {1, 4, 5}, "", 100 + i % 7, 0,
                                               100'000 + static_cast<velmora::Money>(i)));
  const std::string longText(8'000'000, 'x');
  history.Entries.push_back(MakeHistoryEntry(HistoryKind::Warning, {1, 4, 2}, longText, 0, 0, 0));
  velmora::ReplaceHistory(game.Session, std::move(history));

  QElapsedTimer clock;
  clock.start();
  GameLogWindow log(game.Session, game.Signals, nullptr);
  log.show();
  QVERIFY(QTest::qWaitForWindowExposed(&log));
  QCOMPARE(logList(log).rowCount(), Entries + 1);
  // The long warning, the newest, is cut in the list and read whole, up to a bound, in its tooltip.
  const QString top = lineData(logList(log), 0, Qt::DisplayRole).toString();
  QVERIFY(top.startsWith(QStringLiteral("1年目 4月 2週  警告 xxx")));
  QVERIFY2(top.size() <= 200 && top.endsWith(QChar(0x2026)), qPrintable(QString::number(top.size())));
  const QString tooltip = lineData(logList(log), 0, Qt::ToolTipRole).toString();
  QVERIFY(tooltip.contains(QStringLiteral("xxx")) && tooltip.size() > top.size() && tooltip.size() < 2100);
  QVERIFY(lineData(logList(log), 1, Qt::ToolTipRole)
              .toString()
              .contains(lineData(logList(log), 1, Qt::DisplayRole).toString()));

  // The weeks go on: each new entry comes in at the top while the window is painted.
  for (int week = 0; week < 8; ++week) {
    velmora::ClockTick(game.Session);
    QTest::qWait(1);
  }
  QCOMPARE(logList(log).rowCount(), static_cast<int>(game.Session.History.Entries.size()));
  QCOMPARE(lineData(logList(log), 0, Qt::DisplayRole).toString(),
           QString::fromStdString(velmora::HistoryLine(game.Session.History.Entries.back())));
  QVERIFY2(clock.elapsed() < 20'000, "the log held the game");
}

void HistoryWindowsTest::chartHoldsTheHistorysFigures() {
  GameApplication game(4);
  velmora::NewGameAction("ビル", "会社").Execute(game.Session);
  FinanceChartWindow window(game.Session, game.Signals, nullptr);
  const auto [funds, results, disasters, fiscalYearEnds, months, fundsAxis, resultAxis, time] = ChartParts(window);
  QCOMPARE(funds->count(), 0);

  playWeeks(game, 4 * 14);  // April of year 1 to May of year 2
  const std::vector<velmora::FinancePoint> points = velmora::FinanceSeries(game.Session.History);
  QCOMPARE(points.size(), std::size_t{14});
  QCOMPARE(funds->count(), 14);
  QCOMPARE(results->results().size(), 14);
  // Each point stands in the middle of its month's place.
  QCOMPARE(months->min(), -0.5);
  QCOMPARE(months->max(), 13.5);
  for (int i = 0; i < 14; ++i) {
    const velmora::FinancePoint& p = points[static_cast<std::size_t>(i)];
    QCOMPARE(funds->at(i), QPointF(i, p.Funds));
    QCOMPARE(results->results().at(i), static_cast<qreal>(p.Result));
  }
  // March of year 2 is the twelfth month end; its funds are those after the annual upkeep.
  QCOMPARE(fiscalYearEnds->count(), 1);
  QCOMPARE(fiscalYearEnds->at(0), QPointF(11, points[11].Funds));
  QVERIFY(points[11].FiscalYearEnd);

  // The money axes read in the game's short form, the funds' and the results' zeros at one height.
  const auto labels = [](const std::vector<std::int64_t>& ticks) {
    QStringList texts;
    for (const std::int64_t tick : ticks) texts.append(QString::fromStdString(velmora::AxisMoneyText(tick)));
    return texts;
  };
  const velmora::FinanceMoneyScales scales = velmora::MoneyScales(points);
  QCOMPARE(fundsAxis->categoriesLabels(), labels(scales.FundsTicks));
  QCOMPARE(resultAxis->categoriesLabels(), labels(scales.ResultTicks));
  QVERIFY(fundsAxis->categoriesLabels().contains(QStringLiteral("0")));

  // Inside a month nothing changes; the month end adds its point.
  playWeeks(game, 3);
  QCOMPARE(funds->count(), 14);
  playWeeks(game, 1);
  QCOMPARE(funds->count(), 15);
  QCOMPARE(funds->at(14).y(), static_cast<qreal>(game.State.Building.Funds));
}

// Month ends from April of year 1: results of a few hundred 万円 either way, the annual upkeep each March, an
// earthquake in the fifth month and, two thirds in, one month that lost far more than any other.
static velmora::GameHistory PlayedHistory(int months) {
  using velmora::HistoryKind;
  using velmora::testing::MakeHistoryEntry;
  velmora::GameHistory history;
  velmora::Money funds = 100'000;
  std::int16_t year = 1;
  std::int16_t month = 4;
  for (int i = 0; i < months; ++i) {
    if (i == 4) {
      funds /= 2;
      history.Entries.push_back(MakeHistoryEntry(HistoryKind::Event, {year, month, 2},
                                                 "地震です！資金が半分になってしまいました…", 0, 0, funds, -funds,
                                                 velmora::DisasterKind::Earthquake));
    }
    const velmora::Money result = i == months * 2 / 3 ? -60'000 : 300 + (i * 37 % 11 - 5) * 80;
    funds += result;
    history.Entries.push_back(MakeHistoryEntry(HistoryKind::MonthEnd, {year, month, 5}, "", result, 0, funds));
    if (month == 3) {
      funds -= 1500;
      history.Entries.push_back(MakeHistoryEntry(HistoryKind::FiscalYearEnd, {year, month, 5}, "", 0, 1500, funds));
      ++year;
    }
    month = static_cast<std::int16_t>(month % 12 + 1);
  }
  return history;
}

void HistoryWindowsTest::chartReadsAtItsFirstSize_data() {
  QTest::addColumn<int>("years");
  QTest::newRow("2 years") << 2;
  QTest::newRow("20 years") << 20;
  QTest::newRow("100 years") << 100;
}

// At the size it opens with: the time axis's labels stand apart, the amounts read short, the two zeros meet, the
// disaster is marked and the one extreme month is cut without flattening the others.
void HistoryWindowsTest::chartReadsAtItsFirstSize() {
  QFETCH(int, years);
  GameApplication game(4);
  velmora::NewGameAction("ビル", "会社").Execute(game.Session);
  velmora::ReplaceHistory(game.Session, PlayedHistory(12 * years));
  FinanceChartWindow window(game.Session, game.Signals, nullptr);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QCOMPARE(window.size(), QSize(578, 346));
  QChart& chart = *NamedChild<QChartView>(window, "ChartView")->chart();
  QTRY_VERIFY(chart.plotArea().width() > 300);

  // The month of each point places it; the time axis names the years, each clear of the next.
  QVERIFY(!NamedChild<QValueAxis>(chart, "MonthAxis")->labelsVisible());
  auto* time = NamedChild<QCategoryAxis>(chart, "TimeAxis");
  const QStringList names = time->categoriesLabels();
  if (years == 2)
    QCOMPARE(names, (QStringList{QStringLiteral("1年目"), QStringLiteral("2年目")}));
  else
    QVERIFY2(names.size() >= 4 && names.last() == QString::number(years), qPrintable(names.join(' ')));
  const QFontMetrics metrics(time->labelsFont());
  const qreal pixelsPerMonth = chart.plotArea().width() / (time->max() - time->min());
  const bool centred = time->labelsPosition() == QCategoryAxis::AxisLabelsPositionCenter;
  qreal start = time->startValue();
  qreal previousAt = 0;
  for (int i = 0; i < names.size(); ++i) {
    const qreal end = time->endValue(names[i]);
    const qreal at = centred ? (start + end) / 2 : end;
    if (i > 0) {
      const qreal room = (at - previousAt) * pixelsPerMonth;
      const qreal needed = (metrics.horizontalAdvance(names[i - 1]) + metrics.horizontalAdvance(names[i])) / 2.0 + 4;
      QVERIFY2(room >= needed,
               qPrintable(QStringLiteral("%1 and %2: %3 px apart").arg(names[i - 1], names[i]).arg(room)));
    }
    previousAt = at;
    start = end;
  }
  // Nor is anything the chart writes cut short: Qt shortens a label wider than its share of the axis ("1...").
  for (QGraphicsItem* item : chart.scene()->items()) {
    const auto* text = qgraphicsitem_cast<QGraphicsTextItem*>(item);
    if (text != nullptr && text->isVisible())
      QVERIFY2(!text->toPlainText().contains(QStringLiteral("...")) && !text->toPlainText().contains(QChar(0x2026)),
               qPrintable(text->toPlainText()));
  }

  auto* fundsAxis = NamedChild<QCategoryAxis>(chart, "FundsAxis");
  auto* resultAxis = NamedChild<QCategoryAxis>(chart, "ResultAxis");
  for (const QString& label : fundsAxis->categoriesLabels() + resultAxis->categoriesLabels())
    QVERIFY2(!label.contains(QStringLiteral("円")) && !label.contains(QStringLiteral("0000")), qPrintable(label));
  auto* funds = NamedChild<QLineSeries>(chart, "FundsSeries");
  QBarSeries* bars = nullptr;
  for (QAbstractSeries* series : chart.series())
    if (auto* barSeries = qobject_cast<QBarSeries*>(series)) bars = barSeries;
  QVERIFY(bars != nullptr);
  QVERIFY(qAbs(chart.mapToPosition(QPointF(0, 0), funds).y() - chart.mapToPosition(QPointF(0, 0), bars).y()) < 0.5);

  auto* disasters = NamedChild<QScatterSeries>(chart, "DisasterSeries");
  QCOMPARE(disasters->count(), 1);
  QCOMPARE(disasters->at(0).x(), 4.0);

  const std::vector<velmora::FinancePoint> points = velmora::FinanceSeries(game.Session.History);
  const auto extreme = static_cast<std::size_t>(12 * years * 2 / 3);
  auto* cut = NamedChild<QScatterSeries>(chart, "CutResultSeries");
  QCOMPARE(cut->count(), 1);
  QCOMPARE(cut->at(0), QPointF(static_cast<qreal>(extreme), resultAxis->min()));
  velmora::Money largestOther = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (i == extreme) continue;
    QVERIFY(points[i].Result >= resultAxis->min() && points[i].Result <= resultAxis->max());
    largestOther = std::max(largestOther, std::abs(points[i].Result));
  }
  // The other months' bars keep a readable height: the largest fills a fifth of the axis at least.
  QVERIFY2(largestOther * 5 >= resultAxis->max() - resultAxis->min(),
           qPrintable(QStringLiteral("%1 on %2..%3").arg(largestOther).arg(resultAxis->min()).arg(resultAxis->max())));
}

// Each month's bar stands over its month, from zero to its result, in the results' colour, with a gap to the next;
// the month cut at the axis's end fills to that end.
void HistoryWindowsTest::chartDrawsEachMonthsBar() {
  GameApplication game(4);
  velmora::NewGameAction("ビル", "会社").Execute(game.Session);
  velmora::ReplaceHistory(game.Session, PlayedHistory(24));
  FinanceChartWindow window(game.Session, game.Signals, nullptr);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  auto* view = NamedChild<QChartView>(window, "ChartView");
  QChart& chart = *view->chart();
  QTRY_VERIFY(chart.plotArea().width() > 300);
  QBarSeries* bars = nullptr;
  for (QAbstractSeries* series : chart.series())
    if (auto* barSeries = qobject_cast<QBarSeries*>(series)) bars = barSeries;
  QVERIFY(bars != nullptr);
  const QColor colour = NamedChild<QBarSet>(chart, "ResultSet")->brush().color();
  auto* funds = NamedChild<QLineSeries>(chart, "FundsSeries");
  auto* resultAxis = NamedChild<QCategoryAxis>(chart, "ResultAxis");
  const QImage image = window.grab().toImage();
  const auto pixelAt = [&](QPointF value, QAbstractSeries* series) {
    const QPoint place = view->mapTo(&window, view->mapFromScene(chart.mapToScene(chart.mapToPosition(value, series))));
    return image.pixelColor(place);
  };

  const std::vector<velmora::FinancePoint> points = velmora::FinanceSeries(game.Session.History);
  const qreal pixelsPerResult = qAbs(chart.mapToPosition(QPointF(0, 1), bars).y() - chart.mapToPosition({}, bars).y());
  int barsSeen = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const auto month = static_cast<qreal>(i);
    const auto result = static_cast<qreal>(points[i].Result);
    const bool cut = result < resultAxis->min() || result > resultAxis->max();
    const qreal shown = qBound(resultAxis->min(), result, resultAxis->max());
    // Three quarters up the bar, and three pixels past its end, or seven short of the axis's end where the bar is
    // cut and its mark stands; a bar of a few pixels, or one that the funds' line crosses there, has no clear
    // pixel of its own.
    const qreal inside = shown * 0.75;
    const qreal past = shown + (shown > 0 ? 3 : -3) / pixelsPerResult;
    const qreal nearCut = shown - (shown > 0 ? 7 : -7) / pixelsPerResult;
    const qreal line = chart.mapToPosition(QPointF(month, static_cast<qreal>(points[i].Funds)), funds).y();
    const auto nearLine = [&](qreal value) {
      return qAbs(chart.mapToPosition(QPointF(month, value), bars).y() - line) < 4;
    };
    if (qAbs(shown) * pixelsPerResult < 8 || nearLine(inside) || nearLine(past)) continue;
    ++barsSeen;
    const QString which = QStringLiteral("month %1").arg(i);
    QVERIFY2(pixelAt(QPointF(month, inside), bars) == colour, qPrintable(which));
    QVERIFY2(pixelAt(QPointF(month + 0.5, inside), bars) != colour, qPrintable(which + " gap"));
    if (cut)
      QVERIFY2(pixelAt(QPointF(month, nearCut), bars) == colour, qPrintable(which + " cut"));
    else
      QVERIFY2(pixelAt(QPointF(month, past), bars) != colour, qPrintable(which + " end"));
  }
  QVERIFY2(barsSeen >= 12, qPrintable(QString::number(barsSeen)));
}

static QStringList moneyLabels(const std::vector<std::int64_t>& ticks) {
  QStringList texts;
  for (const std::int64_t tick : ticks) texts.append(QString::fromStdString(velmora::AxisMoneyText(tick)));
  return texts;
}

// The chart keeps its series between changes: after a load it holds the loaded game's points, after a month end
// the new one beside them, after a language switch its amounts in the new language, after a new game none.
void HistoryWindowsTest::chartFollowsLoadsMonthEndsAndTheLanguage() {
  GameApplication game(4);
  velmora::NewGameAction("ビル", "会社").Execute(game.Session);
  playWeeks(game, 4 * 3);
  FinanceChartWindow window(game.Session, game.Signals, nullptr);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  const auto [funds, results, disasters, fiscalYearEnds, months, fundsAxis, resultAxis, time] = ChartParts(window);
  const auto showsTheHistory = [&] {
    const std::vector<velmora::FinancePoint> points = velmora::FinanceSeries(game.Session.History);
    const auto count = static_cast<int>(points.size());
    QCOMPARE(funds->count(), count);
    QCOMPARE(results->results().size(), count);
    for (int i = 0; i < count; ++i) {
      const velmora::FinancePoint& p = points[static_cast<std::size_t>(i)];
      QCOMPARE(funds->at(i), QPointF(i, static_cast<qreal>(p.Funds)));
      QCOMPARE(results->results().at(i), static_cast<qreal>(p.Result));
    }
    QCOMPARE(months->max(), std::max(count - 0.5, 0.5));
    int yearEnds = 0;
    int struck = 0;
    for (const velmora::FinancePoint& p : points) {
      yearEnds += p.FiscalYearEnd ? 1 : 0;
      struck += p.Disaster ? 1 : 0;
    }
    QCOMPARE(fiscalYearEnds->count(), yearEnds);
    QCOMPARE(disasters->count(), struck);
    const velmora::FinanceMoneyScales scales = velmora::MoneyScales(points);
    QCOMPARE(fundsAxis->categoriesLabels(), moneyLabels(scales.FundsTicks));
    QCOMPARE(resultAxis->categoriesLabels(), moneyLabels(scales.ResultTicks));
    // Each amount stands at its own tick, also when its label was renamed in place.
    for (const auto& [axis, ticks] :
         {std::pair{fundsAxis, scales.FundsTicks}, std::pair{resultAxis, scales.ResultTicks}}) {
      const QStringList labels = axis->categoriesLabels();
      for (qsizetype i = 0; i < labels.size(); ++i)
        QCOMPARE(axis->endValue(labels[i]), static_cast<qreal>(ticks[static_cast<std::size_t>(i)]));
      QCOMPARE(axis->min(), static_cast<qreal>(ticks.front()));
      QCOMPARE(axis->max(), static_cast<qreal>(ticks.back()));
    }
  };
  showsTheHistory();
  QCOMPARE(funds->count(), 3);

  // A loaded game's history replaces the one shown, even when it is longer and starts alike.
  velmora::ReplaceHistory(game.Session, PlayedHistory(24));
  showsTheHistory();
  QCOMPARE(disasters->at(0).x(), 4.0);

  playWeeks(game, 4);
  QCOMPARE(funds->count(), 25);
  showsTheHistory();

  QVERIFY(velmora::UseLanguage(velmora::Language::English));
  emit game.Signals.languageChanged();
  QCOMPARE(fundsAxis->titleText(), QStringLiteral("Funds (yen)"));
  QVERIFY2(!fundsAxis->categoriesLabels().join(' ').contains(QStringLiteral("万")),
           qPrintable(fundsAxis->categoriesLabels().join(' ')));
  showsTheHistory();
  QVERIFY2(!time->categoriesLabels().join(' ').contains(QStringLiteral("年")),
           qPrintable(time->categoriesLabels().join(' ')));
  // And back: the amounts and the months are written as they were.
  const QStringList englishTimes = time->categoriesLabels();
  QVERIFY(velmora::UseLanguage(velmora::Language::Japanese));
  emit game.Signals.languageChanged();
  showsTheHistory();
  QCOMPARE(time->categoriesLabels().size(), englishTimes.size());
  QVERIFY2(time->categoriesLabels().join(' ').contains(QStringLiteral("年")),
           qPrintable(time->categoriesLabels().join(' ')));

  velmora::NewGameAction("ビル", "会社").Execute(game.Session);
  showsTheHistory();
  QCOMPARE(funds->count(), 0);
}

QTEST_MAIN(HistoryWindowsTest)
#include "HistoryWindowsTest.moc"
