// write-help-page: writes a help page from its template, each placeholder filled with the game's number, in the
// page's language. Run by the build; exit 1 with the reason when the template or a file fails.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include "OutputCheck.h"
#include "PageFilling.h"
#include "core/language/Translation.h"

namespace {

constexpr int ExitOk = 0;
constexpr int ExitRefused = 1;
constexpr int ExitUsage = 2;
constexpr int ArgumentCount = 4;

int Refused(const std::string& why) {
  std::fprintf(stderr, "write-help-page: %s\n", why.c_str());
  return ExitRefused;
}

int Run(int argc, char** argv) {
  if (argc != ArgumentCount) {
    std::fputs("usage: write-help-page ja|en TEMPLATE OUTPUT\n", stderr);
    return ExitUsage;
  }
  const std::string code = argv[1];
  const std::filesystem::path templatePath = argv[2];
  const std::filesystem::path outputPath = argv[3];

  const auto language = velmora::LanguageFromCode(code);
  if (!language) return Refused("unknown language " + code);
  // Money is written as the page's language writes it; English needs the build's catalogue.
  if (!velmora::UseLanguage(*language)) return Refused("no catalogue for the language " + code);

  std::ifstream in(templatePath, std::ios::binary);
  if (!in) return Refused("cannot read " + templatePath.string());
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return Refused("cannot read " + templatePath.string());

  const velmora::tools::FilledPage filled = velmora::tools::FillPage(text);
  if (!filled.Refusal.empty()) return Refused(templatePath.string() + ": " + filled.Refusal);

  // Written beside the page and renamed over it, so a failed run never leaves half a page.
  std::filesystem::path partPath = outputPath;
  partPath += ".part";
  {
    std::ofstream out(partPath, std::ios::binary | std::ios::trunc);
    out << filled.Page;
    out.close();
    if (!out) return Refused("cannot write " + partPath.string());
  }
  std::error_code error;
  std::filesystem::rename(partPath, outputPath, error);
  if (error) return Refused("cannot write " + outputPath.string() + ": " + error.message());
  return ExitOk;
}

}  // namespace

int main(int argc, char** argv) { return velmora::tools::StatusAfterOutput(Run(argc, argv)); }
