// Counts, over the files it is given (a fuzz corpus), which reason the loader gives for each: shows which
// of the reader's refusals and the record checks the corpus reaches. Numbers in a reason read as N.
//   reason_tally FILE_OR_FOLDER...
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/save/SaveFile.h"

namespace {

std::string WithoutNumbers(const std::string& reason) {
  std::string shown;
  for (std::size_t i = 0; i < reason.size(); ++i) {
    if (std::isdigit(static_cast<unsigned char>(reason[i]))) {
      if (shown.empty() || shown.back() != 'N') shown += 'N';
    } else {
      shown += reason[i];
    }
  }
  return shown;
}

}  // namespace

int main(int argc, char** argv) {
  std::map<std::string, long> tally;
  long files = 0;
  const auto count = [&](const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(in), {});
    auto state = std::make_unique<velmora::GameState>();
    const auto reason = velmora::ParseGameState(bytes, *state);
    ++tally[reason ? WithoutNumbers(*reason) : std::string("(loaded)")];
    ++files;
  };
  for (int i = 1; i < argc; ++i) {
    const std::filesystem::path given = argv[i];
    if (std::filesystem::is_directory(given)) {
      for (const auto& entry : std::filesystem::directory_iterator(given))
        if (entry.is_regular_file()) count(entry.path());
    } else {
      count(given);
    }
  }
  std::printf("%ld files\n", files);
  for (const auto& [reason, n] : tally) std::printf("%8ld  %s\n", n, reason.c_str());
  return 0;
}
