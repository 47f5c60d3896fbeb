// The game's texts in the language in use.
#include "core/language/Translation.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <system_error>

#include "core/language/MessageCatalogue.h"

namespace velmora {

namespace {

// The catalogue in use (null for Japanese) and its language. Catalogues once read are never freed, so a thread
// that loaded the pointer reads a catalogue that stays as it was; switching is one store.
struct InUse {
  const MessageCatalogue* Catalogue = nullptr;
  Language Chosen = Language::Japanese;
};
std::atomic<const InUse*> inUse{nullptr};

std::mutex& LoadingLock() {
  static std::mutex lock;
  return lock;
}

// Every catalogue and choice made so far, kept for the rest of the process.
std::map<Language, std::unique_ptr<const MessageCatalogue>>& ReadCatalogues() {
  static std::map<Language, std::unique_ptr<const MessageCatalogue>> catalogues;
  return catalogues;
}
std::map<Language, std::unique_ptr<const InUse>>& Choices() {
  static std::map<Language, std::unique_ptr<const InUse>> choices;
  return choices;
}

// Form index of a catalogue's answer, each form ended by a NUL; the last form when it has fewer.
std::string_view Form(std::string_view forms, std::size_t index) {
  std::size_t start = 0;
  for (; index > 0; --index) {
    const std::size_t next = forms.find('\0', start) + 1;
    if (next >= forms.size()) break;
    start = next;
  }
  return forms.substr(start, forms.find('\0', start) - start);
}

// The first form of a catalogue's answer, or the Japanese text when there is none, its placeholders filled.
std::string Filled(const std::string* forms, const char* japanese, std::initializer_list<Fill> fills) {
  const std::string_view text = forms != nullptr ? Form(*forms, 0) : std::string_view(japanese);
  return fills.size() == 0 ? std::string(text) : FillIn(text, fills);
}

// Which form a language uses for a count: English has one for 1 and another for every other count.
constexpr std::int64_t SingularCount = 1;
constexpr std::size_t SingularForm = 0;
constexpr std::size_t PluralForm = 1;
std::size_t FormFor(Language language, std::int64_t count) {
  if (language == Language::English) return count == SingularCount ? SingularForm : PluralForm;
  return SingularForm;
}

// A language's catalogue, read on first use and kept; null for Japanese or when it cannot be found.
const MessageCatalogue* CatalogueOf(Language language, const std::vector<std::filesystem::path>& localeFolders) {
  if (language == Language::Japanese) return nullptr;
  auto& catalogues = ReadCatalogues();
  if (!catalogues.contains(language)) {
    const std::filesystem::path file = std::filesystem::path(CatalogueCode(language)) / "LC_MESSAGES" / "velmora.mo";
    for (const auto& folder : localeFolders) {
      if (auto catalogue = MessageCatalogue::Read(folder / file)) {
        catalogues[language] = std::make_unique<const MessageCatalogue>(std::move(*catalogue));
        break;
      }
    }
  }
  const auto found = catalogues.find(language);
  return found == catalogues.end() ? nullptr : found->second.get();
}

// A placeholder's braces are one byte each: {name}.
constexpr std::size_t BraceBytes = 1;

}  // namespace

std::string FillIn(std::string_view text, std::initializer_list<Fill> fills) {
  std::string filled;
  filled.reserve(text.size());
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t open = text.find('{', at);
    const std::size_t close = open == std::string_view::npos ? open : text.find('}', open);
    if (close == std::string_view::npos) break;
    filled.append(text.substr(at, open - at));
    const std::string_view name = text.substr(open + BraceBytes, close - open - BraceBytes);
    const Fill* value = nullptr;
    for (const Fill& fill : fills)
      if (fill.Name == name) value = &fill;
    filled.append(value != nullptr ? std::string_view(value->Value) : text.substr(open, close - open + BraceBytes));
    at = close + BraceBytes;
  }
  filled.append(text.substr(at));
  return filled;
}

std::string Tr(const char* japanese, std::initializer_list<Fill> fills) {
  const InUse* use = inUse.load(std::memory_order_acquire);
  const std::string* forms = use != nullptr && use->Catalogue != nullptr ? use->Catalogue->Find(japanese) : nullptr;
  return Filled(forms, japanese, fills);
}

std::string TrContext(const char* context, const char* japanese, std::initializer_list<Fill> fills) {
  const InUse* use = inUse.load(std::memory_order_acquire);
  const std::string* forms =
      use != nullptr && use->Catalogue != nullptr ? use->Catalogue->Find(context, japanese) : nullptr;
  return Filled(forms, japanese, fills);
}

std::string TrCount(const char* japanese, const char* japaneseOthers, std::int64_t count,
                    std::initializer_list<Fill> fills) {
  const InUse* use = inUse.load(std::memory_order_acquire);
  const std::string* forms = use != nullptr && use->Catalogue != nullptr ? use->Catalogue->Find(japanese) : nullptr;
  if (forms == nullptr) return FillIn(count == SingularCount ? japanese : japaneseOthers, fills);
  return FillIn(Form(*forms, FormFor(use->Chosen, count)), fills);
}

std::string TrIn(Language language, const char* japanese) {
  const MessageCatalogue* catalogue = nullptr;
  {
    const std::lock_guard lock(LoadingLock());
    catalogue = CatalogueOf(language, LocaleFolders());
  }
  const std::string* forms = catalogue != nullptr ? catalogue->Find(japanese) : nullptr;
  return forms != nullptr ? std::string(Form(*forms, 0)) : std::string(japanese);
}

Language CurrentLanguage() {
  const InUse* use = inUse.load(std::memory_order_acquire);
  return use == nullptr ? Language::Japanese : use->Chosen;
}

bool UseLanguage(Language language, const std::vector<std::filesystem::path>& localeFolders) {
  const std::lock_guard lock(LoadingLock());
  const MessageCatalogue* catalogue = CatalogueOf(language, localeFolders);
  if (language != Language::Japanese && catalogue == nullptr) return false;
  auto& choice = Choices()[language];
  if (!choice) choice = std::make_unique<const InUse>(InUse{catalogue, language});
  inUse.store(choice.get(), std::memory_order_release);
  return true;
}

bool UseLanguage(Language language) { return UseLanguage(language, LocaleFolders()); }

std::vector<std::filesystem::path> LocaleFolders() {
  const std::filesystem::path buildFolder(VELMORA_BUILD_LOCALE_DIR);
  std::error_code error;
  const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {buildFolder};
  // A program of the build tree reads the build's catalogues; an installed one only those installed with it.
  const auto buildRoot = buildFolder.parent_path().string() + "/";
  if (program.string().starts_with(buildRoot)) return {buildFolder};
  return {(program.parent_path() / VELMORA_LOCALE_FROM_PROGRAM).lexically_normal()};
}

}  // namespace velmora
