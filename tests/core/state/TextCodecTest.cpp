// Guards the code page 932 conversion: Windows-31J's own rows convert both ways, and nothing is silently changed.
#include <gtest/gtest.h>

#include "core/state/NewGame.h"
#include "core/state/TextCodec.h"

using namespace velmora;

namespace {

// A conversion's text, or nothing when the text does not convert; a converter that cannot be opened fails the
// test, since every case here is about the texts.
std::optional<std::string> ToCp932(std::string_view utf8) {
  std::string cp932;
  const CodecResult result = Utf8ToCp932(utf8, cp932);
  EXPECT_NE(result.Outcome, CodecOutcome::NoConverter) << NoConverterMessage(result.Error);
  if (!result.Converted()) return std::nullopt;
  return cp932;
}

std::optional<std::string> ToUtf8(std::string_view cp932) {
  std::string utf8;
  const CodecResult result = Cp932ToUtf8(cp932, utf8);
  EXPECT_NE(result.Outcome, CodecOutcome::NoConverter) << NoConverterMessage(result.Error);
  if (!result.Converted()) return std::nullopt;
  return utf8;
}

}  // namespace

TEST(TextCodec, Windows31JCharactersConvertBothWays) {
  const struct {
    const char* utf8;
    std::string cp932;
  } cases[] = {
      {"ABC\r1", "ABC\r1"},
      {"～", "\x81\x60"},  // full-width tilde, where plain Shift-JIS has the wave dash
      {"①", "\x87\x40"},   // NEC row 13
      {"ⅰ", "\xFA\x40"},   // IBM extension
      {"纊", "\xFA\x5C"},  // IBM extension kanji whose second byte is a backslash
      {"ｱ", "\xB1"},       // half-width katakana, one byte
      {"ビル", "\x83\x72\x83\x8B"},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ToCp932(c.utf8), c.cp932) << c.utf8;
    EXPECT_EQ(ToUtf8(c.cp932), c.utf8) << c.utf8;
  }
  // The NEC-selected copy of an IBM kanji reads as the same character and is written in the IBM row.
  EXPECT_EQ(ToUtf8("\xED\x40"), "纊");
}

TEST(TextCodec, BytesOutsideTheCodePageAreRefused) {
  for (const std::string bad : {"\x80", "\xA0", "\xFD", "\x81", "a\x82\x20", "\x81\x7F"})
    EXPECT_EQ(ToUtf8(bad), std::nullopt) << testing::PrintToString(bad);
}

TEST(TextCodec, TextsThatWouldComeBackChangedAreRefused) {
  // 〜 (wave dash) and ¥ convert only to look-alikes; 😀 and 한 are outside the code page.
  for (const char* bad : {"〜", "¥", "😀", "한", "ビル\xFF"}) {
    EXPECT_EQ(ToCp932(bad), std::nullopt) << bad;
    EXPECT_TRUE(StoredTextRefusal(bad).has_value()) << bad;
  }
  EXPECT_EQ(StoredTextRefusal("A〜B"), "保存できない文字「〜」が入っています");
}

TEST(TextCodec, LengthLimitCountsEncodedBytes) {
  EXPECT_EQ(StoredTextRefusal(std::string(MaxStoredTextBytes, 'a')), std::nullopt);
  EXPECT_TRUE(StoredTextRefusal(std::string(MaxStoredTextBytes + 1, 'a')).has_value());
  std::string kanji;
  for (std::size_t i = 0; i < MaxStoredTextBytes / 2 + 1; ++i) kanji += "漢";  // 2 bytes each once encoded
  EXPECT_TRUE(StoredTextRefusal(kanji).has_value());
}

TEST(TextCodec, NewGameRefusesNamesItCannotSave) {
  EXPECT_EQ(NewGameRefusal("", "〜"), "ビル名が入力されていません");
  EXPECT_EQ(NewGameRefusal("ビル〜", "会社"), "ビル名：保存できない文字「〜」が入っています");
  EXPECT_EQ(NewGameRefusal("ビル", "😀"), "会社名：保存できない文字「😀」が入っています");
  EXPECT_EQ(NewGameRefusal("ビル～①", "纊ⅰ"), std::nullopt);
}
