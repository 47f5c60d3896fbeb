// The languages the game speaks and which one the desktop asks for.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace velmora {

// Japanese is the game's own language: its texts are written in the code. Every other language is a catalogue.
enum class Language { Japanese, English };

// "ja" or "en", as `velmora --language` takes them; nothing for any other word.
std::optional<Language> LanguageFromCode(std::string_view code);

// The catalogue's name for a language ("en"); empty for Japanese, which needs none.
std::string_view CatalogueCode(Language language);

// Reads an environment variable: its value, or null when it is not set.
using EnvironmentReader = std::function<const char*(const char*)>;

// The language the desktop asks for, read the way Qt reads it: the list in LANGUAGE ("fr:ja:en"), its first
// language the game speaks; otherwise the first set one of LC_ALL, LC_MESSAGES and LANG ("ja_JP.UTF-8").
// Japanese only when asked for: any other language, and the C locale (a server, a bare container), gets English,
// which more of their readers read than Japanese.
Language LanguageFromEnvironment(const EnvironmentReader& read);
// The same, from the process's own environment.
Language LanguageFromEnvironment();

}  // namespace velmora
