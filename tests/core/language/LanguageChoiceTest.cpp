// Which language the desktop's environment asks for, and the words --language takes.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/language/Language.h"

using namespace velmora;

TEST(LanguageChoice, FromTheEnvironment) {
  const struct {
    std::map<std::string, std::string> environment;
    Language expected;
  } cases[] = {
      {{}, Language::Japanese},
      {{{"LANG", "C"}}, Language::Japanese},
      {{{"LANG", "C.UTF-8"}}, Language::Japanese},
      {{{"LANG", "POSIX"}}, Language::Japanese},
      {{{"LANG", "ja_JP.UTF-8"}}, Language::Japanese},
      {{{"LANG", "en_US.UTF-8"}}, Language::English},
      {{{"LANG", "en_GB"}}, Language::English},
      {{{"LANG", "en"}}, Language::English},
      {{{"LANG", "de_DE.UTF-8"}}, Language::Japanese},
      {{{"LANG", "english"}}, Language::Japanese},  // not the code en
      // LC_ALL before LC_MESSAGES before LANG; an empty one counts as not set.
      {{{"LC_ALL", "en_US.UTF-8"}, {"LANG", "ja_JP.UTF-8"}}, Language::English},
      {{{"LC_ALL", "C"}, {"LANG", "en_US.UTF-8"}}, Language::Japanese},
      {{{"LC_MESSAGES", "en_US.UTF-8"}, {"LANG", "ja_JP.UTF-8"}}, Language::English},
      {{{"LC_ALL", ""}, {"LC_MESSAGES", "ja_JP.UTF-8"}, {"LANG", "en_US.UTF-8"}}, Language::Japanese},
      {{{"LC_ALL", "en_US.UTF-8@euro"}}, Language::English},
      // LANGUAGE, a list, comes before all of them, whatever the locale (as Qt reads it).
      {{{"LANGUAGE", "en"}, {"LANG", "ja_JP.UTF-8"}}, Language::English},
      {{{"LANGUAGE", "en"}, {"LC_ALL", "C"}}, Language::English},
      {{{"LANGUAGE", "ja"}, {"LANG", "en_US.UTF-8"}}, Language::Japanese},
      {{{"LANGUAGE", "fr:de:en_GB:ja"}}, Language::English},
      {{{"LANGUAGE", "fr:ja:en"}}, Language::Japanese},
      {{{"LANGUAGE", "fr:de"}, {"LANG", "en_US.UTF-8"}}, Language::Japanese},
      {{{"LANGUAGE", ""}, {"LANG", "en_US.UTF-8"}}, Language::English},
      {{{"LANGUAGE", ":en"}}, Language::English},
  };
  for (const auto& c : cases) {
    const auto read = [&](const char* name) -> const char* {
      const auto found = c.environment.find(name);
      return found == c.environment.end() ? nullptr : found->second.c_str();
    };
    std::string shown;
    for (const auto& [name, value] : c.environment) shown += name + "=" + value + " ";
    EXPECT_EQ(LanguageFromEnvironment(read), c.expected) << shown;
  }
}

TEST(LanguageChoice, Codes) {
  EXPECT_EQ(LanguageFromCode("ja"), Language::Japanese);
  EXPECT_EQ(LanguageFromCode("en"), Language::English);
  for (const char* other : {"", "EN", "en_US", "fr", "japanese"}) EXPECT_FALSE(LanguageFromCode(other)) << other;
}
