// A translation catalogue written by a test: a few texts of its own, in a folder laid out as the game's locale
// folders are, for a test that needs a translation the game's catalogue does not have.
#pragma once

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "core/language/Language.h"

namespace velmora::testing {

// A .mo file of the given (original, translation) pairs, as msgfmt lays it out (little-endian, no hash table).
inline std::string MoFileBytes(const std::vector<std::pair<std::string, std::string>>& texts) {
  std::string bytes;
  const auto word = [&](std::size_t value) {
    for (int i = 0; i < 4; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFFU);
  };
  const std::size_t n = texts.size();
  const std::size_t originals = 28;
  const std::size_t translations = originals + 8 * n;
  const std::size_t data = translations + 8 * n;
  for (const std::size_t header :
       {std::size_t{0x950412de}, std::size_t{0}, n, originals, translations, std::size_t{0}, std::size_t{0}})
    word(header);
  std::string strings;
  for (const bool translated : {false, true}) {
    for (const auto& text : texts) {
      const std::string& s = translated ? text.second : text.first;
      word(s.size());
      word(data + strings.size());
      strings += s;
      strings += '\0';
    }
  }
  return bytes + strings;
}

// Writes the catalogue of language under folder (folder/<code>/LC_MESSAGES/velmora.mo), for UseLanguage(language,
// {folder}).
inline void WriteTestCatalogue(const std::filesystem::path& folder, Language language,
                               const std::vector<std::pair<std::string, std::string>>& texts) {
  const std::filesystem::path messages = folder / CatalogueCode(language) / "LC_MESSAGES";
  std::filesystem::create_directories(messages);
  std::ofstream(messages / "velmora.mo", std::ios::binary) << MoFileBytes(texts);
}

}  // namespace velmora::testing
