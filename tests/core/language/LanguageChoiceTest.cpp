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
      // No locale is the C locale, which a server or a bare container has: English.
      {{}, Language::English},
      {{{"LANG", "C"}}, Language::English},
      {{{"LANG", "C.UTF-8"}}, Language::English},
      {{{"LANG", "POSIX"}}, Language::English},
      {{{"LANG", "ja_JP.UTF-8"}}, Language::Japanese},
      {{{"LANG", "ja"}}, Language::Japanese},
      {{{"LANG", "en_US.UTF-8"}}, Language::English},
      {{{"LANG", "en_GB"}}, Language::English},
      {{{"LANG", "en"}}, Language::English},
      // A language the game does not speak gets English.
      {{{"LANG", "de_DE.UTF-8"}}, Language::English},
      {{{"LANG", "fr_FR.UTF-8"}}, Language::English},
      {{{"LANG", "zh_CN.UTF-8"}}, Language::English},
      {{{"LANG", "japanese"}}, Language::English},  // not the code ja
      // LC_ALL before LC_MESSAGES before LANG; an empty one counts as not set.
      {{{"LC_ALL", "en_US.UTF-8"}, {"LANG", "ja_JP.UTF-8"}}, Language::English},
      {{{"LC_ALL", "C"}, {"LANG", "ja_JP.UTF-8"}}, Language::English},
      {{{"LC_ALL", "ja_JP.UTF-8"}, {"LANG", "en_US.UTF-8"}}, Language::Japanese},
      {{{"LC_MESSAGES", "ja_JP.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, Language::Japanese},
      {{{"LC_MESSAGES", "de_DE.UTF-8"}, {"LANG", "ja_JP.UTF-8"}}, Language::English},
      {{{"LC_ALL", ""}, {"LC_MESSAGES", "ja_JP.UTF-8"}, {"LANG", "en_US.UTF-8"}}, Language::Japanese},
      {{{"LC_ALL", "ja_JP.eucJP@euro"}}, Language::Japanese},
      // LANGUAGE, a list, comes before all of them, whatever the locale (as Qt reads it): its first language
      // the game speaks.
      {{{"LANGUAGE", "en"}, {"LANG", "ja_JP.UTF-8"}}, Language::English},
      {{{"LANGUAGE", "en"}, {"LC_ALL", "C"}}, Language::English},
      {{{"LANGUAGE", "ja"}, {"LANG", "en_US.UTF-8"}}, Language::Japanese},
      {{{"LANGUAGE", "ja"}, {"LC_ALL", "C"}}, Language::Japanese},
      {{{"LANGUAGE", "fr:de:en_GB:ja"}}, Language::English},
      {{{"LANGUAGE", "fr:ja:en"}}, Language::Japanese},
      {{{"LANGUAGE", ":ja"}}, Language::Japanese},
      // A list that names neither leaves the choice to the locale.
      {{{"LANGUAGE", "fr:de"}, {"LANG", "ja_JP.UTF-8"}}, Language::Japanese},
      {{{"LANGUAGE", "fr:de"}, {"LANG", "de_DE.UTF-8"}}, Language::English},
      {{{"LANGUAGE", "fr:de"}}, Language::English},
      {{{"LANGUAGE", ""}, {"LANG", "ja_JP.UTF-8"}}, Language::Japanese},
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
