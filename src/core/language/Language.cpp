// The languages the game speaks and which one the desktop asks for.
#include "core/language/Language.h"

#include <cstdlib>
#include <string>

namespace velmora {

namespace {

// "en_GB.UTF-8@euro" and "en-GB" name the language "en".
std::string_view LanguagePart(std::string_view locale) { return locale.substr(0, locale.find_first_of("_.@-")); }

}  // namespace

std::optional<Language> LanguageFromCode(std::string_view code) {
  if (code == "ja") return Language::Japanese;
  if (code == "en") return Language::English;
  return std::nullopt;
}

std::string_view CatalogueCode(Language language) { return language == Language::English ? "en" : ""; }

Language LanguageFromEnvironment(const EnvironmentReader& read) {
  const auto value = [&](const char* name) -> std::string_view {
    const char* text = read(name);
    return text == nullptr ? std::string_view() : std::string_view(text);
  };
  // The first of the player's languages that the game speaks; "fr:ja:en" is a reader of Japanese before English.
  const auto firstSpoken = [](std::string_view list) -> std::optional<Language> {
    while (!list.empty()) {
      const std::size_t end = list.find(':');
      if (auto language = LanguageFromCode(LanguagePart(list.substr(0, end)))) return language;
      list = end == std::string_view::npos ? std::string_view() : list.substr(end + sizeof(':'));
    }
    return std::nullopt;
  };
  if (auto listed = firstSpoken(value("LANGUAGE"))) return *listed;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const std::string_view locale = value(name);
    if (locale.empty()) continue;
    return firstSpoken(locale).value_or(Language::English);
  }
  // No locale at all is the C locale.
  return Language::English;
}

Language LanguageFromEnvironment() {
  return LanguageFromEnvironment([](const char* name) { return std::getenv(name); });
}

}  // namespace velmora
