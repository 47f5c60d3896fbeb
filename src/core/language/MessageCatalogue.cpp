// One language's translations, read from the .mo file that msgfmt compiles from its .po file.
#include "core/language/MessageCatalogue.h"

#include <cstdint>
#include <fstream>
#include <system_error>

namespace velmora {

namespace {

// A .mo file starts with its magic number, written in the byte order of the machine that made it, then the
// format's revision, the number of texts, and where the tables of originals and of translations start; each
// table entry is a length and an offset, 4 bytes each.
constexpr std::uint32_t MoMagic = 0x950412deU;
constexpr std::uint32_t MoMagicSwapped = 0xde120495U;
constexpr std::size_t HeaderBytes = 28;
constexpr std::size_t EntryBytes = 8;
constexpr std::size_t CountAt = 8;
constexpr std::size_t OriginalsAt = 12;
constexpr std::size_t TranslationsAt = 16;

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
      value |= byte << (8U * (swapped_ ? 3U - i : i));
    }
    return value;
  }

  // The text of a table entry; nothing when it lies outside the file.
  std::optional<std::string_view> Text(std::size_t table, std::size_t index) const {
    const auto length = Word(table + index * EntryBytes);
    const auto offset = Word(table + index * EntryBytes + sizeof(std::uint32_t));
    if (!length || !offset || *offset > bytes_.size() || bytes_.size() - *offset < *length) return std::nullopt;
    return bytes_.substr(*offset, *length);
  }

 private:
  std::string_view bytes_;
  bool swapped_ = false;
};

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
  const auto originals = reader.Word(OriginalsAt);
  const auto translations = reader.Word(TranslationsAt);
  if (!count || !originals || !translations) return std::nullopt;
  MessageCatalogue catalogue;
  for (std::size_t i = 0; i < *count; ++i) {
    const auto original = reader.Text(*originals, i);
    const auto translation = reader.Text(*translations, i);
    if (!original || !translation) return std::nullopt;
    // The entry with the empty original is the catalogue's header (its charset, its plural rule).
    if (original->empty()) continue;
    // A text with plural forms is stored as "form\0plural form"; it is looked up by its first form.
    const std::string_view key = original->substr(0, original->find('\0'));
    catalogue.translations_.emplace(std::string(key), std::string(*translation) + '\0');
  }
  return catalogue;
}

const std::string* MessageCatalogue::Find(std::string_view japanese) const {
  const auto found = translations_.find(japanese);
  return found == translations_.end() ? nullptr : &found->second;
}

}  // namespace velmora
