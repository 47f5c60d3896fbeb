// Writes the catalogue reader's fuzz seeds: copies of the given compiled catalogues (the game's own), and small
// catalogues laid out as msgfmt lays them out, in either byte order, with plural forms, contexts and a hash table.
//   make_catalogue_seeds SEED_FOLDER [CATALOGUE.mo...]
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "core/language/MessageCatalogue.h"

namespace {

using Texts = std::vector<std::pair<std::string, std::string>>;

// A .mo file of the given (original, translation) pairs: header, the two tables, a hash table of hashSlots
// empty slots, then the texts each followed by a NUL; bigEndian writes every word the other way round.
std::string MoFile(const Texts& texts, std::uint32_t hashSlots, bool bigEndian) {
  std::string bytes;
  const auto word = [&](std::size_t value) {
    for (int i = 0; i < 4; ++i) bytes += static_cast<char>((value >> (8 * (bigEndian ? 3 - i : i))) & 0xFFU);
  };
  const std::size_t n = texts.size();
  const std::size_t originals = 28;
  const std::size_t translations = originals + 8 * n;
  const std::size_t hash = translations + 8 * n;
  const std::size_t data = hash + 4 * std::size_t{hashSlots};
  word(0x950412deU);
  word(0);
  word(n);
  word(originals);
  word(translations);
  word(hashSlots);
  word(hash);
  std::string strings;
  for (const bool translated : {false, true}) {
    for (const auto& [original, translation] : texts) {
      const std::string& text = translated ? translation : original;
      word(text.size());
      word(data + strings.size());
      strings += text;
      strings += '\0';
    }
  }
  for (std::uint32_t i = 0; i < hashSlots; ++i) word(0);
  return bytes + strings;
}

bool Write(const std::filesystem::path& path, const std::string& bytes) {
  if (!velmora::MessageCatalogue::FromBytes(bytes)) {
    std::fprintf(stderr, "%s is no catalogue the reader accepts\n", path.c_str());
    return false;
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: make_catalogue_seeds SEED_FOLDER [CATALOGUE.mo...]\n");
    return 2;
  }
  const std::filesystem::path folder(argv[1]);
  std::filesystem::create_directories(folder);
  const Texts texts{{"", "Content-Type: text/plain; charset=UTF-8\nPlural-Forms: nplurals=2; plural=(n != 1);\n"},
                    {"会社", "company"},
                    {"ビル", "building"},
                    {"business button\x04営業", "Open"},
                    {"business button\x04休業", "Suspend"},
                    {std::string("{n}部屋\0{n}部屋", 19), std::string("{n} room\0{n} rooms", 18)}};
  bool written = Write(folder / "small.mo", MoFile(texts, 0, false)) &&
                 Write(folder / "small-hashed.mo", MoFile(texts, 7, false)) &&
                 Write(folder / "small-big-endian.mo", MoFile(texts, 5, true)) &&
                 Write(folder / "header-only.mo", MoFile({texts[0]}, 0, false));
  for (int i = 2; i < argc; ++i) {
    std::ifstream in(argv[i], std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(in), {});
    written = written && Write(folder / ("catalogue-" + std::to_string(i - 1) + ".mo"), bytes);
  }
  return written ? 0 : 1;
}
