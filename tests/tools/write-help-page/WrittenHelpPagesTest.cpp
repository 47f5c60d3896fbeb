// The help pages the build wrote beside the game: every placeholder of their templates is filled, and where a
// template names a balance number the page holds the game's value, written as the page's language writes it.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <ostream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "core/language/Translation.h"
#include "core/state/Balance.h"
#include "core/state/MoneyText.h"
#include "core/state/MonthName.h"
#include "core/state/RuleSet.h"

namespace velmora {
namespace {

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << "cannot read " << path;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct PageCase {
  Language PageLanguage;
  const char* FileName;
};

void PrintTo(const PageCase& page, std::ostream* out) { *out << page.FileName; }

class WrittenHelpPages : public testing::TestWithParam<PageCase> {
 protected:
  void SetUp() override { ASSERT_TRUE(UseLanguage(GetParam().PageLanguage)); }
  void TearDown() override { UseLanguage(Language::Japanese); }

  std::string Template() const { return FileText(std::string(VELMORA_HELP_TEMPLATES) + "/" + GetParam().FileName); }
  std::string Page() const { return FileText(std::string(VELMORA_HELP_PAGES) + "/" + GetParam().FileName); }
};

TEST_P(WrittenHelpPages, LeaveNoPlaceholder) {
  const std::string page = Page();
  ASSERT_FALSE(page.empty());
  EXPECT_EQ(page.find("{{"), std::string::npos);
  EXPECT_EQ(page.find("}}"), std::string::npos);
}

TEST_P(WrittenHelpPages, HoldTheGamesNumbersWhereTheTemplateNamesThem) {
  const BalanceRules& rules = GameRules();
  const BalanceRules& gentle = RulesOf(RuleSet::Gentle);
  const std::string figures[][2] = {
      // The gentle set's values beside the game's own.
      {"{{gentle-money:FundsForLevelTwo}}", RoundMoneyText(gentle.FundsForLevelTwo)},
      {"{{gentle:LevelUpLeastFloors}}", std::to_string(gentle.LevelUpLeastFloors)},
      {"{{gentle:LoanMostMonthsOfResult}}", std::to_string(gentle.LoanMostMonthsOfResult)},
      {"{{money:FundsForLevelTwo}}", RoundMoneyText(rules.FundsForLevelTwo)},
      {"{{money:FundsForLevelThree}}", RoundMoneyText(rules.FundsForLevelThree)},
      {"{{money:NewGameAnnualUpkeep}}",
       RoundMoneyText(AnnualUpkeepOf(rules.StartingFloors, rules.StartingBuildingLevel))},
      {"{{FloorLimitAtLevel3}}", std::to_string(FloorLimit(MaxBuildingLevel))},
      {"{{OpeningMonths}}", std::to_string(rules.OpeningMonths)},
  };
  const std::string pageTemplate = Template();
  const std::string page = Page();
  for (const auto& [placeholder, value] : figures) {
    // The text right after the placeholder in the template, so the value is found where the template put it.
    const std::size_t at = pageTemplate.find(placeholder);
    ASSERT_NE(at, std::string::npos) << "the template does not name " << placeholder;
    const std::size_t after = at + placeholder.size();
    const std::string following = pageTemplate.substr(after, pageTemplate.find_first_of("{<", after) - after);
    EXPECT_NE(page.find(value + following), std::string::npos) << placeholder << " is not " << value;
  }
}

// The table of what the gentle set changes has one row (class "changed") for each row of the balance table the set
// changes, so that a change to the set cannot leave the pages naming a number it no longer changes, or missing one.
TEST_P(WrittenHelpPages, ListEveryRowTheGentleSetChangesAndNoOther) {
  const std::set<std::string> changed = {
#define GENTLE_ROW(name, value) #name,
#include "core/state/GentleRules.def"
  };
  std::set<std::string> listed;
  std::istringstream lines(Template());
  const std::regex gentlePlaceholder(R"(\{\{gentle(-money)?:(\w+)\}\})");
  for (std::string line; std::getline(lines, line);) {
    if (line.find(R"(<tr class="changed">)") == std::string::npos) continue;
    std::smatch match;
    ASSERT_TRUE(std::regex_search(line, match, gentlePlaceholder)) << "a changed row names no gentle number: " << line;
    listed.insert(match[2]);
  }
  EXPECT_EQ(listed, changed);
}

// The English page names the months as the game's English does ("the end of March"), never by their numbers.
TEST(WrittenEnglishHelpPage, NamesTheMonths) {
  ASSERT_TRUE(UseLanguage(Language::English));
  const BalanceRules& rules = GameRules();
  const std::string fiscalYearEnd = "the end of " + MonthName(rules.FiscalYearEndMonth);
  const std::string start = "Week " + std::to_string(rules.StartWeek) + " of " + MonthName(rules.StartMonth) +
                            ", Year " + std::to_string(rules.StartYear);
  UseLanguage(Language::Japanese);
  const std::string page = FileText(std::string(VELMORA_HELP_PAGES) + "/Help.en.html");
  std::smatch numbered;
  EXPECT_FALSE(std::regex_search(page, numbered, std::regex(R"(\b[Mm]onth\s+[0-9])"))) << numbered.str();
  EXPECT_NE(page.find(fiscalYearEnd), std::string::npos) << fiscalYearEnd;
  EXPECT_NE(page.find(start), std::string::npos) << start;
}

INSTANTIATE_TEST_SUITE_P(, WrittenHelpPages,
                         testing::Values(PageCase{Language::Japanese, "Help.html"},
                                         PageCase{Language::English, "Help.en.html"}),
                         [](const testing::TestParamInfo<PageCase>& page) {
                           return page.param.PageLanguage == Language::English ? "English" : "Japanese";
                         });

}  // namespace
}  // namespace velmora
