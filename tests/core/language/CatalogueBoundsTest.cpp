// The catalogue reader refuses catalogues whose texts would cost more than their file: texts sharing bytes with
// one another or with the tables, texts longer or more numerous than any of the game's.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <vector>

#include "ChildProcess.h"
#include "core/language/MessageCatalogue.h"

using namespace velmora;

namespace {

// The address sanitizer reserves terabytes of address space for its shadow memory, so no address-space limit
// can be set under it.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool UnderAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool UnderAddressSanitizer = true;
#else
constexpr bool UnderAddressSanitizer = false;
#endif
#else
constexpr bool UnderAddressSanitizer = false;
#endif

constexpr std::uint32_t HeaderBytes = 28;

// A table entry: a text's length (without its NUL) and where it starts.
struct Entry {
  std::uint32_t Length = 0;
  std::uint32_t Offset = 0;
};

// A .mo file laid out by hand, to point its entries where msgfmt never would: the header, the originals' table,
// the translations' table, then data. DataAt(n) is where the data of a catalogue of n entries starts.
std::uint32_t DataAt(std::size_t entries) { return HeaderBytes + 16 * static_cast<std::uint32_t>(entries); }

std::string CraftedMo(const std::vector<Entry>& originals, const std::vector<Entry>& translations,
                      const std::string& data, Entry hash = {}) {
  std::string bytes;
  const auto word = [&](std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFFU);
  };
  word(0x950412deU);
  word(0);
  word(static_cast<std::uint32_t>(originals.size()));
  word(HeaderBytes);
  word(HeaderBytes + 8 * static_cast<std::uint32_t>(originals.size()));
  word(hash.Length);  // the hash table's size in slots
  word(hash.Offset);
  for (const auto* table : {&originals, &translations})
    for (const Entry& entry : *table) {
      word(entry.Length);
      word(entry.Offset);
    }
  return bytes + data;
}

}  // namespace

TEST(CatalogueBounds, TextsSharingBytesOrOverlongAreRefused) {
  // Two entries: originals "a" and "b", translations "one" and "two", each followed by its NUL.
  const std::uint32_t at = DataAt(2);
  const std::string data = std::string("a\0b\0one\0two\0", 12);
  const std::vector<Entry> originals{{1, at}, {1, at + 2}};
  const std::vector<Entry> translations{{3, at + 4}, {3, at + 8}};
  const auto good =
      MessageCatalogue::FromBytes(CraftedMo(originals, translations, data + std::string(4, '\0'), {1, at + 12}));
  ASSERT_TRUE(good) << "the layout itself is a catalogue";
  EXPECT_EQ(*good->Find("b"), std::string("two", 4));

  const std::string longText(MessageCatalogue::MaxMessageBytes + 1, 'x');
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"both translations in one place", CraftedMo(originals, {{3, at + 4}, {3, at + 4}}, data)},
      {"a translation inside another", CraftedMo(originals, {{3, at + 4}, {2, at + 5}}, data)},
      {"a translation inside an original", CraftedMo(originals, {{0, at + 1}, {3, at + 8}}, data)},
      {"an original in the header", CraftedMo({{1, 3}, {1, at + 2}}, translations, data)},
      {"an original in the translations' table", CraftedMo({{1, at - 7}, {1, at + 2}}, translations, data)},
      {"the hash table over the texts", CraftedMo(originals, translations, data, {2, at + 4})},
      {"the hash table over the tables", CraftedMo(originals, translations, data, {1, HeaderBytes})},
      {"the hash table in the header", CraftedMo(originals, translations, data, {1, 0})},
      {"the hash table past the end", CraftedMo(originals, translations, data, {1, at + 12})},
      {"a text without its NUL", CraftedMo(originals, {{3, at + 4}, {2, at + 8}}, data)},
      {"a translation longer than any message",
       CraftedMo(originals, {{3, at + 4}, {static_cast<std::uint32_t>(longText.size()), at + 12}},
                 data + longText + '\0')},
  };
  for (const auto& c : cases) EXPECT_FALSE(MessageCatalogue::FromBytes(c.bytes)) << c.what;

  // The longest message allowed is still read.
  const std::string longest(MessageCatalogue::MaxMessageBytes, 'x');
  EXPECT_TRUE(MessageCatalogue::FromBytes(CraftedMo(
      originals, {{3, at + 4}, {static_cast<std::uint32_t>(longest.size()), at + 12}}, data + longest + '\0')));
}

TEST(CatalogueBounds, MoreTextsThanAnyCatalogueOfTheGameAreRefused) {
  const auto catalogueOf = [](std::size_t count) {
    std::vector<Entry> originals;
    std::vector<Entry> translations;
    std::string data;
    for (std::size_t i = 0; i < count; ++i) {
      for (auto* table : {&originals, &translations}) {
        const std::string text = std::to_string(i);
        table->push_back(
            {static_cast<std::uint32_t>(text.size()), DataAt(count) + static_cast<std::uint32_t>(data.size())});
        data += text + '\0';
      }
    }
    return CraftedMo(originals, translations, data);
  };
  EXPECT_TRUE(MessageCatalogue::FromBytes(catalogueOf(MessageCatalogue::MaxMessages)));
  EXPECT_FALSE(MessageCatalogue::FromBytes(catalogueOf(MessageCatalogue::MaxMessages + 1)));
}

// A 450 KB catalogue whose 20,000 entries all translate to one 16,000-byte text would take 320 MB once read, each
// entry a copy of the text; it is refused within a small limit on the address space.
TEST(CatalogueBounds, ASmallFileOfSharedTextsIsRefusedWithinLittleMemory) {
  if (UnderAddressSanitizer) GTEST_SKIP() << "the address sanitizer's shadow memory exceeds any address-space limit";
  constexpr std::size_t Count = 20000;
  constexpr std::size_t SharedBytes = 16000;
  std::vector<Entry> originals;
  std::string data;
  for (std::size_t i = 0; i < Count; ++i) {
    const std::string text = std::to_string(i);
    originals.push_back(
        {static_cast<std::uint32_t>(text.size()), DataAt(Count) + static_cast<std::uint32_t>(data.size())});
    data += text + '\0';
  }
  const std::vector<Entry> translations(Count, {SharedBytes, DataAt(Count) + static_cast<std::uint32_t>(data.size())});
  const std::string bytes = CraftedMo(originals, translations, data + std::string(SharedBytes, 'x') + '\0');
  ASSERT_LT(bytes.size(), 500U * 1024);

  const auto child = velmora::testing::RunInChild([&] {
    // What the process already has mapped, plus room for a catalogue many times the size of the file.
    std::ifstream status("/proc/self/statm");
    std::size_t pages = 0;
    status >> pages;
    constexpr std::size_t Room = std::size_t{128} * 1024 * 1024;
    const rlim_t limit = pages * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE)) + Room;
    const rlimit addressSpace{limit, limit};
    if (::setrlimit(RLIMIT_AS, &addressSpace) != 0) return std::string("setrlimit failed");
    try {
      return std::string(MessageCatalogue::FromBytes(bytes) ? "read" : "refused");
    } catch (const std::bad_alloc&) {
      return std::string("out of memory");
    }
  });
  ASSERT_TRUE(child.exited) << "killed by signal " << child.signal;
  EXPECT_EQ(child.text, "refused");
}
