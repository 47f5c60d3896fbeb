// One language's translations, read from the .mo file that msgfmt compiles from its .po file.
#include "core/language/MessageCatalogue.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <limits>
#include <system_error>
#include <vector>

namespace velmora {

namespace {

// A .mo file starts with its magic number, written in the byte order of the machine that made it, then the
// format's revision, the number of texts, where the tables of originals and of translations start, and the size
// and start of the hash table; each table entry is a length and an offset, 4 bytes each, and each text is
// followed by a NUL. The reader does not use the hash table, but nothing else may lie in it.
constexpr std::uint32_t MoMagic = 0x950412deU;
constexpr std::uint32_t MoMagicSwapped = 0xde120495U;
constexpr std::size_t HeaderBytes = 28;
constexpr std::size_t EntryBytes = 8;
constexpr std::size_t HashSlotBytes = 4;
constexpr std::size_t CountAt = 8;
constexpr std::size_t OriginalsAt = 12;
constexpr std::size_t TranslationsAt = 16;
constexpr std::size_t HashSizeAt = 20;
constexpr std::size_t HashAt = 24;
// A word's bytes from the first, 0, to the last.
constexpr std::size_t LastByte = sizeof(std::uint32_t) - 1;
// Each entry has two texts: its original and its translation.
constexpr std::size_t TextsPerEntry = 2;

// A stretch of the file, [Start, End).
struct Region {
  std::size_t Start = 0;
  std::size_t End = 0;
};

class MoReader {
 public:
  explicit MoReader(std::string_view bytes) : bytes_(bytes) {}

  bool ReadByteOrder() {
    const auto magic = Word(0);
    swapped_ = magic == MoMagicSwapped;
    return magic == MoMagic || swapped_;
  }

  std::optional<std::uint32_t> Word(std::size_t at) const {
    if (at > bytes_.size() || bytes_.size() - at < sizeof(std::uint32_t)) return std::nullopt;
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < sizeof(std::uint32_t); ++i) {
      const auto byte = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes_[at + i]));
      value |= byte << (std::numeric_limits<unsigned char>::digits * (swapped_ ? LastByte - i : i));
    }
    return value;
  }

  // The region of count items of itemBytes each from start; nothing when it does not lie inside the file.
  std::optional<Region> Inside(std::size_t start, std::size_t count, std::size_t itemBytes) const {
    if (start > bytes_.size() || count > (bytes_.size() - start) / itemBytes) return std::nullopt;
    return Region{start, start + count * itemBytes};
  }

  // The region of a table entry's text with its NUL; nothing when it lies outside the file, is longer than any
  // message of the game, or lacks its NUL.
  std::optional<Region> TextRegion(std::size_t table, std::size_t index) const {
    const auto length = Word(table + index * EntryBytes);
    const auto offset = Word(table + index * EntryBytes + sizeof(std::uint32_t));
    if (!length || !offset || *length > MessageCatalogue::MaxMessageBytes) return std::nullopt;
    const auto region = Inside(*offset, std::size_t{*length} + sizeof('\0'), sizeof(char));
    if (!region || bytes_[region->End - sizeof('\0')] != '\0') return std::nullopt;
    return region;
  }

  std::string_view Text(const Region& region) const {
    return bytes_.substr(region.Start, region.End - sizeof('\0') - region.Start);
  }

 private:
  std::string_view bytes_;
  bool swapped_ = false;
};

// Whether no two regions share a byte; empty ones share none.
bool Disjoint(std::vector<Region> regions) {
  std::erase_if(regions, [](const Region& region) { return region.Start == region.End; });
  std::sort(regions.begin(), regions.end(), [](const Region& a, const Region& b) { return a.Start < b.Start; });
  return std::adjacent_find(regions.begin(), regions.end(),
                            [](const Region& a, const Region& b) { return b.Start < a.End; }) == regions.end();
}

}  // namespace

std::optional<MessageCatalogue> MessageCatalogue::Read(const std::filesystem::path& path) {
  // Only a regular file of a catalogue's size is read: a pipe would block the start-up, a device or a huge file
  // would fill the memory.
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  const auto size = std::filesystem::file_size(path, error);
  if (error || size > MaxFileBytes) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::string bytes(size, '\0');
  file.read(bytes.data(), static_cast<std::streamsize>(size));
  bytes.resize(static_cast<std::size_t>(file.gcount()));
  return FromBytes(bytes);
}

std::optional<MessageCatalogue> MessageCatalogue::FromBytes(std::string_view bytes) {
  MoReader reader(bytes);
  if (bytes.size() < HeaderBytes || !reader.ReadByteOrder()) return std::nullopt;
  const auto count = reader.Word(CountAt);
  const auto originalsAt = reader.Word(OriginalsAt);
  const auto translationsAt = reader.Word(TranslationsAt);
  const auto hashSize = reader.Word(HashSizeAt);
  const auto hashAt = reader.Word(HashAt);
  if (!count || !originalsAt || !translationsAt || !hashSize || !hashAt || *count > MaxMessages) return std::nullopt;
  const auto originals = reader.Inside(*originalsAt, *count, EntryBytes);
  const auto translations = reader.Inside(*translationsAt, *count, EntryBytes);
  const auto hash = reader.Inside(*hashAt, *hashSize, HashSlotBytes);
  if (!originals || !translations || !hash) return std::nullopt;

  std::vector<Region> texts;  // each entry's original, then its translation
  texts.reserve(std::size_t{*count} * TextsPerEntry);
  for (std::size_t i = 0; i < *count; ++i) {
    const auto original = reader.TextRegion(*originalsAt, i);
    const auto translation = reader.TextRegion(*translationsAt, i);
    if (!original || !translation) return std::nullopt;
    texts.push_back(*original);
    texts.push_back(*translation);
  }
  // Every text has a stretch of the file of its own, apart from the header and the tables: texts that share
  // their bytes would let a small file stand for many copies of a long text.
  std::vector<Region> everything = texts;
  everything.insert(everything.end(), {Region{0, HeaderBytes}, *originals, *translations, *hash});
  if (!Disjoint(std::move(everything))) return std::nullopt;

  MessageCatalogue catalogue;
  for (std::size_t i = 0; i < *count; ++i) {
    const std::string_view original = reader.Text(texts[2 * i]);
    const std::string_view translation = reader.Text(texts[2 * i + 1]);
    // A text with plural forms is stored as "form\0plural form"; it is looked up by its first form.
    const std::string_view key = original.substr(0, original.find('\0'));
    // The entry with the empty original is the catalogue's header (its charset, its plural rule); no other entry
    // may answer for the empty text either, whatever plural form or context it has.
    const std::size_t contextEnd = key.find(ContextEnd);
    if (key.empty() || (contextEnd != std::string_view::npos && contextEnd + sizeof(ContextEnd) == key.size()))
      continue;
    catalogue.translations_.emplace(std::string(key), std::string(translation) + '\0');
  }
  return catalogue;
}

const std::string* MessageCatalogue::Find(std::string_view japanese) const {
  // A text holding the separator would be taken for a context and its text.
  if (japanese.find(ContextEnd) != std::string_view::npos) return nullptr;
  return FindKey(japanese);
}

const std::string* MessageCatalogue::Find(std::string_view context, std::string_view japanese) const {
  if (context.find(ContextEnd) != std::string_view::npos || japanese.find(ContextEnd) != std::string_view::npos)
    return nullptr;
  std::string key;
  key.reserve(context.size() + sizeof(ContextEnd) + japanese.size());
  key.append(context);
  key += ContextEnd;
  key.append(japanese);
  return FindKey(key);
}

const std::string* MessageCatalogue::FindKey(std::string_view key) const {
  const auto found = translations_.find(key);
  return found == translations_.end() ? nullptr : &found->second;
}

}  // namespace velmora
