// Finds Japanese characters in UTF-8 text, for the tests that check an English text holds none.
#pragma once

#include <string>
#include <string_view>

namespace velmora::testing {

// The first Japanese character of text (kana, kanji, Japanese punctuation, full-width forms), or an empty string.
// Other characters beyond ASCII (“ ”, …, ¥) are not Japanese.
inline std::string FirstJapaneseCharacter(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t code = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
    for (std::size_t k = 1; k < length && at + k < text.size(); ++k)
      code = (code << 6) | (static_cast<unsigned char>(text[at + k]) & 0x3F);
    const bool japanese = (code >= 0x3000 && code <= 0x30FF) || (code >= 0x31F0 && code <= 0x31FF) ||
                          (code >= 0x3400 && code <= 0x4DBF) || (code >= 0x4E00 && code <= 0x9FFF) ||
                          (code >= 0xFF00 && code <= 0xFFEF);
    if (japanese) return std::string(text.substr(at, length));
    at += length;
  }
  return {};
}

}  // namespace velmora::testing
