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
  std::string_view list = value("LANGUAGE");
  if (list.empty()) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
      list = value(name);
      if (!list.empty()) break;
    }
  }
  while (!list.empty()) {
    const std::size_t end = list.find(':');
    if (auto language = LanguageFromCode(LanguagePart(list.substr(0, end)))) return *language;
    list = end == std::string_view::npos ? std::string_view() : list.substr(end + sizeof(':'));
  }
  return Language::Japanese;
}

Language LanguageFromEnvironment() {
  return LanguageFromEnvironment([](const char* name) { return std::getenv(name); });
}

}  // namespace velmora
