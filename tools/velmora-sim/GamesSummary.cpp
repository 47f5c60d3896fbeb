// The summary of many played games.
#include "GamesSummary.h"

#include <algorithm>
#include <iomanip>
#include <sstream>
#include <utility>
#include <vector>

#include "JsonWriter.h"
#include "core/language/Translation.h"

namespace velmora::sim {

namespace {

// The widest histogram bar, in characters.
constexpr int BarWidth = 50;

// Marked Untranslated here and translated only when printed, through Tr in the month line.
constexpr std::array<const char*, MonthsPerYear> MonthNames{
    Untranslated("Jan"), Untranslated("Feb"), Untranslated("Mar"), Untranslated("Apr"),
    Untranslated("May"), Untranslated("Jun"), Untranslated("Jul"), Untranslated("Aug"),
    Untranslated("Sep"), Untranslated("Oct"), Untranslated("Nov"), Untranslated("Dec")};

// The five figures of a spread, in the order least, first quartile, median, third quartile, most.
std::string SpreadText(const Spread& s) {
  return Tr("最小 {least}、四分位数 {q1} / {median} / {q3}、最大 {most}", {{"least", std::to_string(s.Least)},
                                                                           {"q1", std::to_string(s.FirstQuartile)},
                                                                           {"median", std::to_string(s.Median)},
                                                                           {"q3", std::to_string(s.ThirdQuartile)},
                                                                           {"most", std::to_string(s.Most)}});
}

// Uses the same five figures as SpreadText, under fixed JSON keys and with no translation.
std::string SpreadJson(const Spread& s) {
  std::ostringstream out;
  out << "{\"least\": " << s.Least << ", \"q1\": " << s.FirstQuartile << ", \"median\": " << s.Median
      << ", \"q3\": " << s.ThirdQuartile << ", \"most\": " << s.Most << "}";
  return out.str();
}

// Works for any container with size() and operator[], here the std::array counts. An empty one
// gives [].
template <typename Numbers>
std::string JsonList(const Numbers& numbers) {
  std::ostringstream out;
  out << '[';
  for (std::size_t i = 0; i < numbers.size(); ++i) out << (i == 0 ? "" : ", ") << numbers[i];
  out << ']';
  return out.str();
}

}  // namespace

// Text for a reader. The loss lines appear only when some game was lost and the won lines only
// when some game was won.
std::string SummaryText(const GamesSummary& s) {
  std::ostringstream out;
  // For example, with first seed 100 and 20 games the last seed is 119. The max keeps zero games
  // from subtracting one, so the range then reads 100 to 100.
  const int lost = s.Games - s.Won;
  out << TrCount("プレイヤー {player}、{games}回のゲーム、種 {first}〜{last}",
                 "プレイヤー {player}、{games}回のゲーム、種 {first}〜{last}", s.Games,
                 {{"player", s.Player},
                  {"games", std::to_string(s.Games)},
                  {"first", std::to_string(s.FirstSeed)},
                  {"last", std::to_string(s.FirstSeed + static_cast<std::uint64_t>(std::max(s.Games, 1) - 1))}})
      << '\n';
  out << Tr("ルール: {rules}", {{"rules", s.Rules}}) << '\n';
  std::ostringstream percent;
  // Zero games print 0.0 rather than dividing by zero; 37 won of 50 prints 74.0.
  percent << std::fixed << std::setprecision(1) << (s.Games > 0 ? 100.0 * s.Won / s.Games : 0.0);
  out << Tr("勝ち（100年目の終わりまで）: {won}（{percent}%）",
            {{"won", std::to_string(s.Won)}, {"percent", percent.str()}})
      << '\n';
  out << Tr("負け: {lost}", {{"lost", std::to_string(lost)}}) << '\n';
  if (lost > 0) {
    out << Tr("負けた年: {spread}", {{"spread", SpreadText(s.LossYear)}}) << '\n';
    // The longest bar belongs to the decade with the most losses. Each bar's length is rounded up
    // from count * BarWidth / most, so that decade gets exactly 50 characters. With most 40 and
    // count 3, the bar is (150 + 39) / 40 = 4 characters; any count above zero gets at least one,
    // and zero gets none.
    const int most = *std::max_element(s.LossesByDecade.begin(), s.LossesByDecade.end());
    for (int d = 0; d < Decades; ++d) {
      const int count = s.LossesByDecade[static_cast<std::size_t>(d)];
      std::ostringstream years;
      // Labels run 1-10, 11-20, and so on up to 91-100.
      years << d * 10 + 1 << '-' << d * 10 + 10;
      out << "  " << std::setw(6) << years.str() << ' ' << std::setw(6) << count << ' '
          << std::string(static_cast<std::size_t>((count * BarWidth + most - 1) / most), '#') << '\n';
    }
    out << Tr("負けた原因（最後に資金を3月の維持費に足りなくしたもの）:") << '\n';
    std::vector<std::pair<std::string, int>> causes(s.Causes.begin(), s.Causes.end());
    // The map yields its keys alphabetically and the sort is stable, so causes with the same count
    // stay in key order under the larger ones.
    std::stable_sort(causes.begin(), causes.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    for (const auto& [what, count] : causes)
      out << "  " << std::left << std::setw(16) << Tr(what.c_str()) << std::right << std::setw(6) << count << '\n';
    out << "  " << Tr("月ごと:");
    for (int m = 0; m < MonthsPerYear; ++m)
      out << ' ' << Tr(MonthNames[static_cast<std::size_t>(m)]) << ' ' << s.CauseMonths[static_cast<std::size_t>(m)];
    out << '\n';
  }
  if (s.Won > 0) {
    out << Tr("勝ったゲームの最後の資金（万円）: {spread}", {{"spread", SpreadText(s.WonFunds)}}) << '\n';
    out << Tr("勝ったゲームの階数: {spread}", {{"spread", SpreadText(s.WonFloors)}}) << '\n';
  }
  return out.str();
}

// Unlike the text, the JSON always carries every field, including the spreads and counts of a
// summary with no losses or no wins.
std::string SummaryJson(const GamesSummary& s) {
  std::ostringstream out;
  out << "{\"player\": \"" << s.Player << "\", \"rules\": " << JsonQuoted(s.Rules)
      << ", \"first_seed\": " << s.FirstSeed << ", \"games\": " << s.Games << ", \"won\": " << s.Won
      << ", \"lost\": " << s.Games - s.Won << ",\n";
  out << " \"loss_year\": " << SpreadJson(s.LossYear) << ",\n";
  out << " \"losses_by_decade\": " << JsonList(s.LossesByDecade) << ",\n";
  out << " \"causes\": {";
  bool first = true;
  // The causes are written in the map's key order, and the first flag keeps a comma off the first
  // pair.
  for (const auto& [what, count] : s.Causes) {
    out << (first ? "" : ", ") << '"' << what << "\": " << count;
    first = false;
  }
  out << "},\n";
  out << " \"cause_months\": " << JsonList(s.CauseMonths) << ",\n";
  out << " \"won_funds\": " << SpreadJson(s.WonFunds) << ",\n";
  out << " \"won_floors\": " << SpreadJson(s.WonFloors) << "}\n";
  return out.str();
}

}  // namespace velmora::sim
