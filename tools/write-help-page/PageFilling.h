// A help page's template filled in: {{Name}} becomes the figure as a plain number ("1.5", "20"), {{money:Name}}
// the amount as the game writes money in the language in use ("100億円", "10 billion yen"); {{gentle:Name}} and
// {{gentle-money:Name}} the same for the gentle rule set; {{month:Name}} a month's figure as the language in use
// names the month ("3月", "March").
#pragma once

#include <string>
#include <string_view>

namespace velmora::tools {

// The page, or why it cannot be written: a placeholder never closed, an unknown name, or money asked of a figure
// that is not an amount. Refusal is empty when the page is filled.
struct FilledPage {
  std::string Page;
  std::string Refusal;
};

FilledPage FillPage(std::string_view pageTemplate);

}  // namespace velmora::tools
