// A help page's template filled in with the game's figures.
#include "PageFilling.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

#include "PageFigures.h"
#include "core/state/GameState.h"
#include "core/state/MoneyText.h"
#include "core/state/MonthName.h"

namespace velmora::tools {

namespace {

constexpr std::string_view Opening = "{{";
constexpr std::string_view Closing = "}}";
// How a placeholder writes its figure.
enum class Writing { Number, Money, Month };
// The set a placeholder quotes and how it writes the figure.
struct Form {
  std::string_view Prefix;
  RuleSet Set;
  Writing As;
};
constexpr std::array<Form, 5> Forms{
    Form{"money:", RuleSet::Standard, Writing::Money}, Form{"gentle:", RuleSet::Gentle, Writing::Number},
    Form{"gentle-money:", RuleSet::Gentle, Writing::Money}, Form{"month:", RuleSet::Standard, Writing::Month},
    Form{"", RuleSet::Standard, Writing::Number}};

// The shortest text that reads back as the number: 1.5 gives "1.5", 20.0 gives "20".
std::string NumberText(double value) {
  std::array<char, 32> digits{};
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
  return {digits.data(), end};
}

std::string WhereText(std::string_view pageTemplate, std::size_t at) {
  return "line " + std::to_string(1 + std::count(pageTemplate.begin(), pageTemplate.begin() + at, '\n'));
}

}  // namespace

FilledPage FillPage(std::string_view pageTemplate) {
  FilledPage filled;
  std::size_t done = 0;
  for (std::size_t at = pageTemplate.find(Opening); at != std::string_view::npos;
       at = pageTemplate.find(Opening, done)) {
    filled.Page.append(pageTemplate.substr(done, at - done));
    const std::size_t nameStart = at + Opening.size();
    const std::size_t close = pageTemplate.find(Closing, nameStart);
    std::string_view name = pageTemplate.substr(nameStart, close == std::string_view::npos ? 0 : close - nameStart);
    // A placeholder ends on its own line, before the next one opens.
    if (close == std::string_view::npos || name.find_first_of("{\n") != std::string_view::npos) {
      const std::size_t lineEnd = pageTemplate.find('\n', at);
      return {{},
              WhereText(pageTemplate, at) + ": unclosed placeholder " +
                  std::string(pageTemplate.substr(at, lineEnd == std::string_view::npos ? lineEnd : lineEnd - at))};
    }
    // The empty prefix, last, matches every name.
    const Form form =
        *std::find_if(Forms.begin(), Forms.end(), [name](const Form& f) { return name.starts_with(f.Prefix); });
    name.remove_prefix(form.Prefix.size());
    const auto figure = FigureNamed(name, form.Set);
    const std::string placeholder(pageTemplate.substr(at, close + Closing.size() - at));
    if (!figure) return {{}, WhereText(pageTemplate, at) + ": unknown name in " + placeholder};
    switch (form.As) {
      case Writing::Money:
        if (!figure->Money)
          return {
              {},
              WhereText(pageTemplate, at) + ": " + std::string(name) + " is not an amount of money in " + placeholder};
        filled.Page += RoundMoneyText(static_cast<std::int32_t>(figure->Value));
        break;
      case Writing::Month: {
        // A month's figure is a whole number of the calendar: anything else is a slip in the template.
        const auto month = static_cast<int>(figure->Value);
        if (figure->Money || month != figure->Value || month < FirstMonth || month >= FirstMonth + MonthsPerYear)
          return {{}, WhereText(pageTemplate, at) + ": " + std::string(name) + " is not a month in " + placeholder};
        filled.Page += MonthName(month);
        break;
      }
      case Writing::Number: filled.Page += NumberText(figure->Value); break;
    }
    done = close + Closing.size();
  }
  filled.Page.append(pageTemplate.substr(done));
  return filled;
}

}  // namespace velmora::tools
