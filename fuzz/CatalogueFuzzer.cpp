// Feeds arbitrary bytes to the translation catalogue reader: it must refuse or read without fault, and a catalogue
// it reads answers only texts no longer than a message of the game, never for the header's empty original nor
// for the empty text in any context.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/language/MessageCatalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using velmora::MessageCatalogue;
  const auto catalogue = MessageCatalogue::FromBytes({reinterpret_cast<const char*>(data), size});
  if (!catalogue) return 0;
  if (catalogue->Find("") != nullptr) std::abort();  // the header is no text
  // A translation is its text and a NUL, and a text is no longer than a message.
  const auto check = [](const std::string* translation) {
    if (translation != nullptr && (translation->empty() || translation->back() != '\0' ||
                                   translation->size() > MessageCatalogue::MaxMessageBytes + 1))
      std::abort();
  };
  // Texts and contexts of the game and of the seeds, so that a lookup that finds something is reached too.
  for (const char* japanese : {"会社", "ビル", "{n}部屋", "開いているファイルが多すぎます", "営業", "休業"}) {
    check(catalogue->Find(japanese));
    for (const char* context : {"business button", "confirmation button", ""})
      check(catalogue->Find(context, japanese));
  }
  for (const char* context : {"business button", ""})
    if (catalogue->Find(context, "") != nullptr) std::abort();
  return 0;
}
