// The type of a company about to be founded: kind, genre and level as the creation window steps through them.
#include "core/companies/CompanyTypeChoice.h"

#include "core/companies/Business.h"
#include "core/state/CatalogNames.h"
#include "core/state/GameSession.h"

namespace velmora {

std::int16_t GenreCountOf(std::uint8_t kindChoice) {
  switch (kindChoice) {
    case ChoiceRestaurant:
    case ChoiceHotel:
      return 4;
    case ChoiceOffice:
      return 1;
    default:
      return 0;
  }
}

void CompanyTypeChoice::ChooseKind(std::uint8_t kindChoice) {
  if (GenreCountOf(kindChoice) == 0) return;
  TradeGenre = 1;
  TradeKind = kindChoice;
  TradeGenreCount = GenreCountOf(kindChoice);
}

bool CompanyTypeChoice::LevelUp(std::uint8_t buildingLevel) {
  if (!KindChosen() || TradeLevel >= buildingLevel) return false;
  ++TradeLevel;
  return true;
}

bool CompanyTypeChoice::LevelDown() {
  if (!KindChosen() || TradeLevel <= 1) return false;
  --TradeLevel;
  return true;
}

bool CompanyTypeChoice::GenreBack() {
  if (TradeGenre <= 1) return false;
  --TradeGenre;
  return true;
}

bool CompanyTypeChoice::GenreNext() {
  if (TradeGenre >= TradeGenreCount) return false;
  ++TradeGenre;
  return true;
}

std::string CompanyTypeChoice::Title() const {
  const auto kind = static_cast<std::uint8_t>(TradeKind + 1);
  return " Lv." + std::to_string(TradeLevel) + " " + GenreName(TradeGenre, kind) + KindName(kind);
}

Company CompanyTypeChoice::Prepared() const { return PreparedCompany(TradeLevel, TradeGenre, TradeKind); }

std::string CompanyTypeChoice::PriceText() const { return velmora::PriceText(Prepared()); }

std::optional<std::string> FoundCompanyRefusal(const GameSession& session, const CompanyTypeChoice& choice) {
  if (!choice.KindChosen()) return std::string("業種を選んでください");
  return BuyRefusal(session.State);
}

std::optional<std::string> FoundCompany(GameSession& session, const CompanyTypeChoice& choice) {
  if (auto refusal = FoundCompanyRefusal(session, choice)) return refusal;
  return Buy(session, choice.Prepared());
}

std::string FoundWithoutPlacingText(const GameSession& session) {
  return "No." + std::to_string(session.CurrentCompany) + "に会社を作成しました。\r" +
         "部屋に配置されていないため一覧には出ず、\r次に会社を作成するとこの枠が使われます";
}

}  // namespace velmora
