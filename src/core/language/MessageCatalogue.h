// One language's translations, read from the .mo file that msgfmt compiles from its .po file.
#pragma once

#include <cstddef>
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
  // The longest text of the game, a tool's help, is under 2 KB, and the game has a few hundred texts. A text ten
  // times that long, or a catalogue of a hundred times as many texts, is none of the game's: a label holding such
  // a text would stall the window that lays it out, and refusing them keeps what a catalogue costs small.
  static constexpr std::size_t MaxMessageBytes = std::size_t{16} * 1024;
  static constexpr std::size_t MaxMessages = 65536;

  // The catalogue in the .mo file at path; nothing when the file cannot be read, is not a regular file, is larger
  // than MaxFileBytes or is not a .mo file, and when its texts share bytes with one another or with its tables,
  // or are longer or more than any catalogue of the game's has: what a catalogue costs stays bounded by what it
  // means.
  static std::optional<MessageCatalogue> Read(const std::filesystem::path& path);
  // The same from the file's bytes.
  static std::optional<MessageCatalogue> FromBytes(std::string_view bytes);

  // The translation of a Japanese text given without a context, or null when the catalogue has none. A text with
  // plural forms is found by its first form and answers all its forms, each ended by a NUL.
  const std::string* Find(std::string_view japanese) const;
  // The translation of a Japanese text in a context: a short word that reads differently in different places
  // (営業 on a company's button and on the confirmation's) is given a context where it is used, and each pair
  // has its own entry.
  // A text given with a context is found only with that context, and one given without only without.
  const std::string* Find(std::string_view context, std::string_view japanese) const;

  // What separates the context from the text in a catalogue's original ("context\x04text"), as msgfmt writes it.
  static constexpr char ContextEnd = '\x04';

 private:
  // The entry whose original is key: the text, or its context, the separator and the text.
  const std::string* FindKey(std::string_view key) const;

  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
  };
  std::unordered_map<std::string, std::string, Hash, std::equal_to<>> translations_;
};

}  // namespace velmora
