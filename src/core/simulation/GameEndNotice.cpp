// What the player is told when a game ends: lost to negative funds, or the hundred years played to their end.
#include "core/simulation/GameEndNotice.h"

#include "core/language/Translation.h"
#include "core/state/GameState.h"
#include "core/state/MoneyText.h"
#include "core/state/MonthName.h"

namespace velmora {

std::string DurationText(int months) {
  const int years = months / MonthsPerYear;
  const int rest = months % MonthsPerYear;
  std::string yearsText = TrCount("{count}年", "{count}年", years, {{"count", std::to_string(years)}});
  std::string monthsText = TrCount("{count}か月", "{count}か月", rest, {{"count", std::to_string(rest)}});
  if (rest == 0) return yearsText;
  if (years == 0) return monthsText;
  // TRANSLATORS: a length of time in years and months, each given with its unit ("3 years", "9 months")
  return Tr("{years}{months}", {{"years", yearsText}, {"months", monthsText}});
}

GameEndNotice NoticeOfGameEnd(const PlayedGame& game, const std::optional<TablePlace>& place) {
  GameEndNotice notice;
  const std::string lasted = Tr("経営期間：{duration}", {{"duration", DurationText(MonthsPlayed(game))}});
  if (game.Won) {
    notice.Text =
        Tr("100年間の経営、お疲れさまでした。\rこれでゲームは終わりです。\r\r最終資金は{funds}です。\r{lasted}",
           {{"funds", MoneyText(game.FinalFunds)}, {"lasted", lasted}});
  } else {
    notice.Title = Tr("ゲームオーバー");
    notice.Text =
        Tr("資金がマイナスです。\r\r{year}年目{month}の年度末に、資金が{funds}になりました。\r"
           "原因：{causeMonth}の{cause}\r{lasted}",
           {{"year", std::to_string(game.EndYear)},
            {"month", MonthName(game.EndMonth)},
            {"funds", MoneyText(game.FinalFunds)},
            {"causeMonth", MonthName(game.Cause.Month)},
            {"cause", LossCauseName(game.Cause.What)},
            {"lasted", lasted}});
  }
  if (place) {
    notice.Text += "\r";
    notice.Text += TrCount("成績：{place}位／{games}ゲーム", "成績：{place}位／{games}ゲーム",
                           static_cast<std::int64_t>(place->Games),
                           {{"place", std::to_string(place->Place)}, {"games", std::to_string(place->Games)}});
  }
  return notice;
}

}  // namespace velmora
