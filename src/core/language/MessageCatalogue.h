// One language's translations, read from the .mo file that msgfmt compiles from its .po file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace velmora {

class MessageCatalogue {
 public:
  // The largest .mo file read: the game's catalogues are a few hundred kilobytes.
  static constexpr std::uintmax_t MaxFileBytes = std::uintmax_t{16} * 1024 * 1024;

  // The catalogue in the .mo file at path; nothing when the file cannot be read, is not a regular file, is larger
  // than MaxFileBytes or is not a .mo file.
  static std::optional<MessageCatalogue> Read(const std::filesystem::path& path);
  // The same from the file's bytes.
  static std::optional<MessageCatalogue> FromBytes(std::string_view bytes);

  // The translation of a Japanese text, or null when the catalogue has none. A text with plural forms is found
  // by its first form and answers all its forms, each ended by a NUL.
  const std::string* Find(std::string_view japanese) const;

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
  };
  std::unordered_map<std::string, std::string, Hash, std::equal_to<>> translations_;
};

}  // namespace velmora
