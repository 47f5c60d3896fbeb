// Feeds arbitrary bytes to the translation catalogue reader: it must refuse or read without fault, and a catalogue
// it reads answers only texts no longer than a message of the game, never for the header's empty original.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/language/MessageCatalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using velmora::MessageCatalogue;
  const auto catalogue = MessageCatalogue::FromBytes({reinterpret_cast<const char*>(data), size});
  if (!catalogue) return 0;
  if (catalogue->Find("") != nullptr) std::abort();  // the header is no text
  // Texts of the game and of the seeds, so that a lookup that finds something is reached too.
  for (const char* japanese : {"会社", "ビル", "{n}部屋", "開いているファイルが多すぎます"}) {
    const std::string* translation = catalogue->Find(japanese);
    // A translation is its text and a NUL, and a text is no longer than a message.
    if (translation != nullptr && (translation->empty() || translation->back() != '\0' ||
                                   translation->size() > MessageCatalogue::MaxMessageBytes + 1))
      std::abort();
  }
  return 0;
}
