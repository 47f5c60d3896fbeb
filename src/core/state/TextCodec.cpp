// Converting the record's UTF-8 texts to and from code page 932 (Windows-31J), the save file's encoding.
#include "core/state/TextCodec.h"

#include <iconv.h>

#include "core/language/Translation.h"

namespace velmora {

namespace {

// Plain ASCII is the same in both encodings, and most texts of a record are empty: no need to open iconv.
bool IsAscii(std::string_view text) {
  for (const char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

// One direction of iconv, opened once per thread: opening a conversion looks up and loads its tables, which
// costs more than converting a name, and a load converts up to 31 texts.
class Conversion {
 public:
  Conversion(const char* to, const char* from) : handle_(iconv_open(to, from)) {}
  ~Conversion() {
    if (IsOpen()) iconv_close(handle_);
  }
  Conversion(const Conversion&) = delete;
  Conversion& operator=(const Conversion&) = delete;

  // Converts into output, reusing its storage; false (and output unspecified) when any byte or character
  // does not convert.
  bool Run(std::string_view input, std::string& output) {
    if (IsAscii(input)) {
      output.assign(input);
      return true;
    }
    if (!IsOpen()) return false;
    // Code page 932 never takes more than 3 UTF-8 bytes per byte, nor more bytes than UTF-8 has.
    output.resize(input.size() * 3 + 4);
    char* in = const_cast<char*>(input.data());  // iconv's prototype is not const-correct
    std::size_t inLeft = input.size();
    char* out = output.data();
    std::size_t outLeft = output.size();
    // Both encodings are stateless: there is no shift state to reset before or to flush after, and a truncated
    // multibyte sequence at the end fails the one call, leaving its bytes unconverted.
    const bool ok = iconv(handle_, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1);
    if (!ok || inLeft != 0) return false;
    output.resize(output.size() - outLeft);
    return true;
  }

  std::optional<std::string> Run(std::string_view input) {
    std::string output;
    if (!Run(input, output)) return std::nullopt;
    return output;
  }

 private:
  // iconv_open's failure value is (iconv_t)-1.
  bool IsOpen() const { return handle_ != reinterpret_cast<iconv_t>(-1); }  // NOLINT(performance-no-int-to-ptr)

  iconv_t handle_;
};

Conversion& ToCp932() {
  thread_local Conversion conversion("CP932", "UTF-8");
  return conversion;
}

Conversion& ToUtf8() {
  thread_local Conversion conversion("UTF-8", "CP932");
  return conversion;
}

// The length of the UTF-8 sequence that starts with this byte, or 0 for a byte that cannot start one.
// The ranges are UTF-8's own (RFC 3629): they leave out overlong forms and code points above U+10FFFF.
std::size_t SequenceLength(unsigned char lead) {
  // NOLINTBEGIN(readability-magic-numbers)
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  // NOLINTEND(readability-magic-numbers)
  return 0;
}

}  // namespace

std::optional<std::string> Utf8ToCp932(std::string_view utf8) {
  auto encoded = ToCp932().Run(utf8);
  if (!encoded) return std::nullopt;
  // iconv also maps look-alikes (〜 U+301C to the byte pair of ～ U+FF5E, ¥ to a backslash); such a text
  // would come back changed, so only a text that reads back as itself is storable.
  const auto decoded = Cp932ToUtf8(*encoded);
  if (!decoded || *decoded != utf8) return std::nullopt;
  return encoded;
}

std::optional<std::string> Cp932ToUtf8(std::string_view cp932) { return ToUtf8().Run(cp932); }

bool Cp932ToUtf8(std::string_view cp932, std::string& utf8) { return ToUtf8().Run(cp932, utf8); }

std::optional<std::string> StoredTextRefusal(const std::string& utf8) {
  const auto encoded = Utf8ToCp932(utf8);
  if (!encoded) {
    // Name the first character that does not survive, so the player knows what to change.
    std::size_t at = 0;
    while (at < utf8.size()) {
      const std::size_t length = SequenceLength(static_cast<unsigned char>(utf8[at]));
      if (length == 0 || at + length > utf8.size()) return Tr("文字コードが正しくない文字が入っています");
      const std::string character = utf8.substr(at, length);
      if (!Utf8ToCp932(character))
        return Tr("保存できない文字「{character}」が入っています", {{"character", character}});
      at += length;
    }
    return Tr("保存できない文字が入っています");
  }
  if (encoded->size() > MaxStoredTextBytes) return Tr("長すぎて保存できません（32767バイトまで）");
  return std::nullopt;
}

}  // namespace velmora
