// The type of a company about to be founded: kind, genre and level as the creation window steps through them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/state/GameState.h"

namespace velmora {

class GameSession;

// The kinds the creation window offers, in its order from the top.
inline constexpr std::array<CompanyKind, 3> FoundableKinds{CompanyKind::Office, CompanyKind::Restaurant,
                                                           CompanyKind::Hotel};

// Restaurants and hotels have four genres, the office one; a kind that cannot be founded none.
std::int16_t GenreCountOf(CompanyKind kind);

// The steppers stop at their ends instead of wrapping round; each returns whether it changed anything.
class CompanyTypeChoice {
 public:
  // Choosing a kind (again, or another) starts at genre 1 and keeps the level; a kind that cannot be founded
  // changes nothing.
  void ChooseKind(CompanyKind kind);
  bool LevelUp(std::uint8_t buildingLevel);
  bool LevelDown();
  bool GenreBack();
  bool GenreNext();

  // Nothing can be founded, and the level cannot change, before a kind is chosen.
  bool KindChosen() const { return Kind != CompanyKind::None; }

  // " Lv." + level + " " + genre name + kind name, for example " Lv.3 スイートホテル".
  std::string Title() const;

  // The chosen type as the company it would found (nothing stored), and its price text.
  Company Prepared() const;
  std::string PriceText() const;

  CompanyKind Kind = CompanyKind::None;
  std::uint8_t Genre = 0;
  std::uint8_t Level = FirstBuildingLevel;
  std::int16_t GenreCount = 0;
};

// Why the chosen type cannot be founded now (no kind chosen, or every company entry taken), or nothing.
std::optional<std::string> FoundCompanyRefusal(const GameSession& session, const CompanyTypeChoice& choice);

// Whether a type's minimum rooms fit the building's tenant floors as they stand, were every room free: a type that
// does not can never be placed until the building grows.
bool FitsBuilding(const GameState& state, const Company& prepared);

// Whether some level and genre of the kind, up to the building's level, fits the building.
bool KindFitsBuilding(const GameState& state, CompanyKind kind);

// FoundCompanyRefusal, and for a company to be placed at once: its minimum rooms are more than the free rooms.
std::optional<std::string> FoundAndPlaceRefusal(const GameSession& session, const CompanyTypeChoice& choice);

// What "会社作成" did, told to the player after FoundCompanyAction: the company stands in its entry without a name or
// rooms, is not listed, and the next company founded takes its entry.
std::string FoundWithoutPlacingText(const GameSession& session);

}  // namespace velmora
