// One company as the windows that show one describe it, and which company a room of the building holds.
#include "core/companies/CompanyDescription.h"

#include "core/building/FloorLayout.h"
#include "core/language/Translation.h"
#include "core/state/Balance.h"
#include "core/state/CatalogNames.h"
#include "core/state/MoneyText.h"

namespace velmora {

std::optional<CompanyDescription> DescribeCompany(const GameState& state, std::int16_t company) {
  if (company < 0 || company >= CompanyEntries) return std::nullopt;
  const Company& described = state.Building.Companies[static_cast<std::size_t>(company)];
  CompanyDescription d;
  d.Name = described.Name;
  d.TypeText = TypeName(described.Genre, described.Kind);
  d.Result = MoneyText(NetResult(described));
  d.StatusText = StatusName(described.Status);
  d.Rooms = std::to_string(described.Rooms);
  d.Kind = described.Kind;
  d.Expectation = described.Expectation;
  // TRANSLATORS: the company's open/close button: 営業 opens a closed company, 休業 closes an open one for
  // business (it keeps its rooms and earns nothing); the window's own close button is another text
  d.OpenCloseCaption = described.Status == CompanyStatus::Closed ? TrContext("business button", "営業")
                                                                 : TrContext("business button", "休業");
  return d;
}

std::int16_t CompanyInRoom(const GameState& state, std::int16_t floor, std::int16_t roomNumber) {
  if (floor == RooftopFloor) return NoCompany;
  const std::int16_t c = CellAt(state, floor, roomNumber - 1).Company;
  return c >= 0 && c < CompanyEntries ? c : std::int16_t{NoCompany};
}

std::string RoomLocation(std::int16_t floor, std::int16_t roomNumber) {
  if (floor == RooftopFloor) return Tr("屋上");
  return Tr("{floor}階　No.{room}", {{"floor", std::to_string(floor)}, {"room", std::to_string(roomNumber)}});
}

}  // namespace velmora
