// Converting the record's UTF-8 texts to and from code page 932 (Windows-31J), the save file's encoding.
#include "core/state/TextCodec.h"

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <iconv.h>

#include "core/language/SystemErrorReason.h"
#include "core/language/Translation.h"

namespace velmora {

namespace {

// ASCII is the bytes below this.
constexpr unsigned char FirstNonAscii = 0x80;
// A converted text's room: at most this many bytes for each byte converted, and room for one more character.
constexpr std::size_t MostBytesPerByte = 3;
constexpr std::size_t MostBytesPerCharacter = 4;
// iconv's failure value, (iconv_t)-1 and (size_t)-1.
constexpr std::intptr_t IconvFailure = -1;

// Plain ASCII is the same in both encodings, and most texts of a record are empty: no need to open iconv.
bool IsAscii(std::string_view text) {
  for (const char c : text)
    if (static_cast<unsigned char>(c) >= FirstNonAscii) return false;
  return true;
}

// One direction of iconv, kept open per thread once opened: opening a conversion looks up and loads its tables,
// which costs more than converting a name, and a load converts up to 31 texts. A failed opening is not kept: the
// system may be short of file descriptors or memory for a moment, so the next text that needs the converter
// tries again.
class Conversion {
 public:
  Conversion(const char* to, const char* from) : to_(to), from_(from) {}
  ~Conversion() {
    if (IsOpen()) iconv_close(handle_);
  }
  Conversion(const Conversion&) = delete;
  Conversion& operator=(const Conversion&) = delete;

  // Converts into output, reusing its storage; output is unspecified unless converted.
  CodecResult Run(std::string_view input, std::string& output) {
    if (IsAscii(input)) {
      output.assign(input);
      return {};
    }
    if (!IsOpen()) {
      handle_ = iconv_open(to_, from_);
      if (!IsOpen()) return {CodecOutcome::NoConverter, errno};
    }
    // Code page 932 never takes more than 3 UTF-8 bytes per byte, nor more bytes than UTF-8 has.
    output.resize(input.size() * MostBytesPerByte + MostBytesPerCharacter);
    char* in = const_cast<char*>(input.data());  // iconv's prototype is not const-correct
    std::size_t inLeft = input.size();
    char* out = output.data();
    std::size_t outLeft = output.size();
    // Both encodings are stateless: there is no shift state to reset before or to flush after, and a truncated
    // multibyte sequence at the end fails the one call, leaving its bytes unconverted.
    const bool ok = iconv(handle_, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(IconvFailure);
    if (!ok || inLeft != 0) return {CodecOutcome::BadText};
    output.resize(output.size() - outLeft);
    return {};
  }

 private:
  static iconv_t Closed() { return reinterpret_cast<iconv_t>(IconvFailure); }  // NOLINT(performance-no-int-to-ptr)
  bool IsOpen() const { return handle_ != Closed(); }

  const char* to_;
  const char* from_;
  iconv_t handle_ = Closed();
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

CodecResult Utf8ToCp932(std::string_view utf8, std::string& cp932) {
  const CodecResult encoded = ToCp932().Run(utf8, cp932);
  if (!encoded.Converted()) return encoded;
  // iconv also maps look-alikes (〜 U+301C to the byte pair of ～ U+FF5E, ¥ to a backslash); such a text
  // would come back changed, so only a text that reads back as itself is storable.
  std::string decoded;
  const CodecResult readBack = Cp932ToUtf8(cp932, decoded);
  if (!readBack.Converted()) return readBack;
  if (decoded != utf8) return {CodecOutcome::BadText};
  return {};
}

CodecResult Cp932ToUtf8(std::string_view cp932, std::string& utf8) { return ToUtf8().Run(cp932, utf8); }

std::string NoConverterMessage(int error) {
  // glibc answers EINVAL both when the system has no such conversion and when the converter's module cannot be
  // loaded (with no file descriptor left, say): in either case the conversion's tables could not be read.
  const std::string reason =
      error == EINVAL ? Tr("文字コードの変換表を読み込めませんでした") : SystemErrorReason(error);
  return Tr("文字コードの変換を開始できませんでした：{reason}", {{"reason", reason}});
}

bool IsNoConverterMessage(const std::string& text) {
  // The message with its reason left empty is what every such message starts with, in the language in use.
  return text.starts_with(Tr("文字コードの変換を開始できませんでした：{reason}", {{"reason", ""}}));
}

std::optional<std::string> StoredTextRefusal(const std::string& utf8) {
  std::string encoded;
  const CodecResult result = Utf8ToCp932(utf8, encoded);
  if (result.Outcome == CodecOutcome::NoConverter) return NoConverterMessage(result.Error);
  if (result.Outcome == CodecOutcome::BadText) {
    // Name the first character that does not survive, so the player knows what to change.
    std::size_t at = 0;
    while (at < utf8.size()) {
      const std::size_t length = SequenceLength(static_cast<unsigned char>(utf8[at]));
      if (length == 0 || at + length > utf8.size()) return Tr("文字コードが正しくない文字が入っています");
      const std::string character = utf8.substr(at, length);
      const CodecResult one = Utf8ToCp932(character, encoded);
      if (one.Outcome == CodecOutcome::NoConverter) return NoConverterMessage(one.Error);
      if (one.Outcome == CodecOutcome::BadText)
        return Tr("保存できない文字「{character}」が入っています", {{"character", character}});
      at += length;
    }
    return Tr("保存できない文字が入っています");
  }
  if (encoded.size() > MaxStoredTextBytes) return Tr("長すぎて保存できません（32767バイトまで）");
  return std::nullopt;
}

}  // namespace velmora
