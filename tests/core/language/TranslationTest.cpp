// The catalogue reader, its contexts, the placeholders, and switching languages while texts are being read.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "TestCatalogue.h"
#include "core/language/MessageCatalogue.h"
#include "core/language/Translation.h"

using namespace velmora;

using velmora::testing::MoFileBytes;

TEST(MessageCatalogue, ReadsTextsAndPluralForms) {
  const auto catalogue = MessageCatalogue::FromBytes(
      MoFileBytes({{"", "Language: en\n"},
                   {"会社", "company"},
                   {std::string("{n}部屋\0{n}部屋", 19), std::string("{n} room\0{n} rooms", 18)}}));
  ASSERT_TRUE(catalogue);
  ASSERT_NE(catalogue->Find("会社"), nullptr);
  EXPECT_EQ(*catalogue->Find("会社"), std::string("company", 8));
  ASSERT_NE(catalogue->Find("{n}部屋"), nullptr);
  EXPECT_EQ(*catalogue->Find("{n}部屋"), std::string("{n} room\0{n} rooms", 19));
  EXPECT_EQ(catalogue->Find(""), nullptr);  // the header is no text
  EXPECT_EQ(catalogue->Find("ビル"), nullptr);
  // Nor is a text whose first form is empty, plural forms or not.
  const auto emptyForm = MessageCatalogue::FromBytes(MoFileBytes({{std::string("\0{n}部屋", 10), "rooms"}}));
  ASSERT_TRUE(emptyForm);
  EXPECT_EQ(emptyForm->Find(""), nullptr);
}

// msgfmt stores a text given a context as "context\x04text". The same text in two contexts has two entries,
// each found only with its own context; a text looked up without a context matches none of them.
TEST(MessageCatalogue, ATextInAContextIsFoundOnlyWithThatContext) {
  const std::string roomForms("{n} room\0{n} rooms", 18);
  const auto catalogue =
      MessageCatalogue::FromBytes(MoFileBytes({{"", "Language: en\n"},
                                               {"business button\x04営業", "Open"},
                                               {"confirmation button\x04営業", "Open now"},
                                               {"business button\x04休業", "Suspend"},
                                               {"休業", "Close"},
                                               {std::string("count\x04{n}部屋\0{n}部屋", 25), roomForms}}));
  ASSERT_TRUE(catalogue);
  const struct {
    std::optional<std::string> context;  // none: looked up without a context
    std::string japanese;
    std::optional<std::string> expected;  // none: not found
  } cases[] = {
      {"business button", "営業", "Open"},
      {"confirmation button", "営業", "Open now"},
      {std::nullopt, "営業", std::nullopt},
      {"", "営業", std::nullopt},
      {"another button", "営業", std::nullopt},
      {"business button", "休業", "Suspend"},
      {std::nullopt, "休業", "Close"},
      {"confirmation button", "休業", std::nullopt},
      {"count", "{n}部屋", roomForms},
      {std::nullopt, "{n}部屋", std::nullopt},
      // A text holding the separator is not taken for a context and its text.
      {std::nullopt, "business button\x04営業", std::nullopt},
      {"business", "button\x04営業", std::nullopt},
      {"business button\x04", "営業", std::nullopt},
  };
  for (const auto& c : cases) {
    const std::string* found = c.context ? catalogue->Find(*c.context, c.japanese) : catalogue->Find(c.japanese);
    SCOPED_TRACE(c.context.value_or("(no context)") + " / " + c.japanese);
    if (!c.expected) {
      EXPECT_EQ(found, nullptr);
    } else {
      ASSERT_NE(found, nullptr);
      EXPECT_EQ(*found, *c.expected + '\0');
    }
  }
}

// An original whose context has no text is left out as the header is, and one with more than one separator is
// found by no lookup, neither context nor text holding one; the rest of the catalogue is read.
TEST(MessageCatalogue, AContextEntryThatNamesNoTextIsLeftOut) {
  const auto catalogue = MessageCatalogue::FromBytes(MoFileBytes({{"business button\x04", "Open"},
                                                                  {"\x04", "Open"},
                                                                  {"a\004b\004c", "Open"},
                                                                  {std::string("count\x04\0{n}部屋", 16), "rooms"},
                                                                  {"business button\x04休業", "Suspend"}}));
  ASSERT_TRUE(catalogue);
  EXPECT_EQ(catalogue->Find("business button", ""), nullptr);
  EXPECT_EQ(catalogue->Find("", ""), nullptr);
  EXPECT_EQ(catalogue->Find("a", "b\004c"), nullptr);
  EXPECT_EQ(catalogue->Find("a\004b", "c"), nullptr);
  EXPECT_EQ(catalogue->Find("count", ""), nullptr);
  EXPECT_EQ(catalogue->Find(""), nullptr);
  ASSERT_NE(catalogue->Find("business button", "休業"), nullptr);
  EXPECT_EQ(*catalogue->Find("business button", "休業"), std::string("Suspend", 8));
}

TEST(MessageCatalogue, RefusesWhatIsNoCatalogue) {
  const std::string good = MoFileBytes({{"会社", "company"}});
  EXPECT_TRUE(MessageCatalogue::FromBytes(good));
  std::string badMagic = good;
  badMagic[0] = 'x';
  EXPECT_FALSE(MessageCatalogue::FromBytes(badMagic));
  EXPECT_FALSE(MessageCatalogue::FromBytes(good.substr(0, 20)));                // shorter than its header
  EXPECT_FALSE(MessageCatalogue::FromBytes(good.substr(0, good.size() - 12)));  // a text past the end
  EXPECT_FALSE(MessageCatalogue::Read("/nonexistent/velmora.mo"));
}

TEST(MessageCatalogue, ReadsOnlyARegularFileOfACataloguesSize) {
  const auto folder = std::filesystem::temp_directory_path() / ("velmora-catalogue-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const auto write = [&](const char* name, const std::string& bytes) {
    std::ofstream(folder / name, std::ios::binary) << bytes;
    return folder / name;
  };
  const std::string good = MoFileBytes({{"会社", "company"}});
  EXPECT_TRUE(MessageCatalogue::Read(write("good.mo", good)));
  // A catalogue followed by more than the largest catalogue's bytes.
  EXPECT_FALSE(MessageCatalogue::Read(write("huge.mo", good + std::string(MessageCatalogue::MaxFileBytes, 'x'))));
  EXPECT_FALSE(MessageCatalogue::Read(folder));  // a folder
  // A pipe with no writer: opening it to read would wait for ever.
  const auto pipe = folder / "pipe.mo";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  EXPECT_FALSE(MessageCatalogue::Read(pipe));
  std::filesystem::remove_all(folder);
}

TEST(Translation, FillsPlaceholders) {
  const struct {
    const char* text;
    const char* expected;
  } cases[] = {
      {"ビルが{floors}階建てになりました", "ビルが12階建てになりました"},
      {"{floors}{floors}", "1212"},
      {"{name}：{floors}", "「ビル」：12"},
      {"{unknown}階", "{unknown}階"},  // kept, so that a missing value shows
      {"{floors", "{floors"},
      {"}{floors}{", "}12{"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(FillIn(c.text, {{"floors", "12"}, {"name", "「ビル」"}}), c.expected) << c.text;
}

// Texts read while another thread switches the language are whole texts of one language or the other.
TEST(Translation, SwitchingWhileOtherThreadsRead) {
  ASSERT_TRUE(UseLanguage(Language::English));
  ASSERT_TRUE(UseLanguage(Language::Japanese));
  std::atomic<bool> stop{false};
  std::atomic<int> torn{0};
  std::vector<std::thread> readers;
  for (int i = 0; i < 2; ++i) {
    readers.emplace_back([&] {
      while (!stop.load()) {
        const std::string text = TrCount("{weeks}週間", "{weeks}週間", 3, {{"weeks", "3"}});
        if (text != "3週間" && text != "3 weeks") ++torn;
      }
    });
  }
  for (int i = 0; i < 2000; ++i) UseLanguage(i % 2 == 0 ? Language::English : Language::Japanese);
  stop = true;
  for (auto& reader : readers) reader.join();
  EXPECT_EQ(torn.load(), 0);
  UseLanguage(Language::Japanese);
}
