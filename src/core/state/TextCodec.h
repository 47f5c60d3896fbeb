// Converting the record's UTF-8 texts to and from code page 932 (Windows-31J), the save file's encoding.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// A stored text's byte count is 16-bit with the top bit clear.
inline constexpr std::size_t MaxStoredTextBytes = 32767;

// The code page 932 bytes of a UTF-8 text, or nothing when the text is not valid UTF-8 or holds a
// character that would not read back as itself (outside the code page, or only a look-alike in it).
std::optional<std::string> Utf8ToCp932(std::string_view utf8);

// The UTF-8 text of code page 932 bytes, or nothing when the bytes are not valid code page 932.
std::optional<std::string> Cp932ToUtf8(std::string_view cp932);
// The same into utf8, reusing its storage; false (and utf8 unspecified) when the bytes are not valid.
bool Cp932ToUtf8(std::string_view cp932, std::string& utf8);

// Why a text cannot be saved (a character outside code page 932, or too long), or nothing when it can.
std::optional<std::string> StoredTextRefusal(const std::string& utf8);

}  // namespace velmora
