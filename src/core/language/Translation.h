// The game's texts in the language in use. The texts are written in Japanese, the game's own language, and a
// catalogue per other language (po/<code>.po, compiled to <locale>/<code>/LC_MESSAGES/velmora.mo) translates
// them. The build extracts every text given to Tr, TrContext, TrCount and Untranslated into po/velmora.pot.
//
// A text built from pieces is one text with named placeholders, so a translation may put them in its own order:
//   Tr("ビルが{floors}階建てになりました", {{"floors", std::to_string(floors)}})
// Until a language is chosen, and for Japanese, every text is the Japanese one exactly.
#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/language/Language.h"

namespace velmora {

// The value for one placeholder: {"floors", "12"} fills "{floors}".
struct Fill {
  std::string_view Name;
  std::string Value;
};

// Marks a Japanese text kept as a constant for the catalogue; it is translated where it is used (Tr(constant)).
constexpr const char* Untranslated(const char* japanese) { return japanese; }

// A text in the language in use, its placeholders filled.
std::string Tr(const char* japanese, std::initializer_list<Fill> fills = {});

// A text in a context: a short word that plays more than one role gets a context per role, so each role may have
// its own translation. The context tells the translator where the word stands and what it does; it is never shown.
//   TrContext("business button", "休業")   the button that closes an open company for business
std::string TrContext(const char* context, const char* japanese, std::initializer_list<Fill> fills = {});

// A text that tells a count: the language picks the form for count ("1 room", "2 rooms"). Japanese has one form
// for every count, so the Japanese text is given twice: once as it is and once as the other forms' source.
std::string TrCount(const char* japanese, const char* japaneseOthers, std::int64_t count,
                    std::initializer_list<Fill> fills = {});

// A text in the given language whatever the language in use, its placeholders left as written; the Japanese text
// when that language's catalogue cannot be found. For reading texts told in either language (older histories).
std::string TrIn(Language language, const char* japanese);

// Fills a text's placeholders; a placeholder without a value stays as written.
std::string FillIn(std::string_view text, std::initializer_list<Fill> fills);

// The language in use.
Language CurrentLanguage();

// Uses a language from now on, in every thread: Japanese always; another one when its catalogue is found in one
// of the folders (the first that holds it), read once and kept. False, and the language in use unchanged, when it
// is not found. Choose before starting threads that read texts, or between their texts: a text already made
// stays in the language it was made in.
bool UseLanguage(Language language, const std::vector<std::filesystem::path>& localeFolders);
// The same from the folder where the game's catalogues are: installed, the one at a fixed place beside the
// program's (<prefix>/share/locale); for a program of the build tree, the build's own.
bool UseLanguage(Language language);

// Where the game looks for its catalogues, in order.
std::vector<std::filesystem::path> LocaleFolders();

}  // namespace velmora
