// Converting the record's UTF-8 texts to and from code page 932 (Windows-31J), the save file's encoding.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// A stored text's byte count is 16-bit with the top bit clear.
inline constexpr std::size_t MaxStoredTextBytes = 32767;

// How a conversion ended: the text converted, the text itself does not convert, or the system could not open the
// converter (out of file descriptors or memory, say), which says nothing about the text.
enum class CodecOutcome : std::uint8_t { Converted, BadText, NoConverter };

struct CodecResult {
  CodecOutcome Outcome = CodecOutcome::Converted;
  int Error = 0;  // for NoConverter, the errno of the failed opening

  bool Converted() const { return Outcome == CodecOutcome::Converted; }
};

// The code page 932 bytes of a UTF-8 text into cp932, reusing its storage. BadText when the text is not valid
// UTF-8 or holds a character that would not read back as itself (outside the code page, or only a look-alike
// in it). cp932 is unspecified unless converted.
CodecResult Utf8ToCp932(std::string_view utf8, std::string& cp932);

// The UTF-8 text of code page 932 bytes into utf8, reusing its storage. BadText when the bytes are not valid
// code page 932. utf8 is unspecified unless converted.
CodecResult Cp932ToUtf8(std::string_view cp932, std::string& utf8);

// What the player is told when a converter could not be opened, given the errno of a NoConverter result.
std::string NoConverterMessage(int error);

// Whether text is such a message.
bool IsNoConverterMessage(const std::string& text);

// Why a text cannot be saved (a character outside code page 932, too long, or no converter), or nothing when it
// can.
std::optional<std::string> StoredTextRefusal(const std::string& utf8);

}  // namespace velmora
