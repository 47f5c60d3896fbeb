// Counts, over the files it is given (a fuzz corpus), which reason the loader gives for each: shows which
// of the reader's refusals and the record checks the corpus reaches, and names every known reason it missed.
// Numbers in a reason read as N.
//   reason_tally FILE_OR_FOLDER...
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "LoadRefusals.h"
#include "core/save/SaveFile.h"

int main(int argc, char** argv) {
  std::map<std::string, long> tally;
  long files = 0;
  const auto count = [&](const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(in), {});
    auto state = std::make_unique<velmora::GameState>();
    const auto reason = velmora::ParseGameState(bytes, *state);
    ++tally[reason ? velmora::fuzz::WithoutNumbers(*reason) : std::string("(loaded)")];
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

  const auto known = velmora::fuzz::LoadRefusalPatterns();
  std::vector<std::string> missed;
  for (const std::string& reason : known)
    if (!tally.contains(reason)) missed.push_back(reason);
  if (missed.empty()) {
    std::printf("all %zu known reasons reached\n", known.size());
  } else {
    std::printf("not reached: %zu of %zu known reasons\n", missed.size(), known.size());
    for (const std::string& reason : missed) std::printf("          %s\n", reason.c_str());
  }
  // A reason the list lacks is new in the loader (or a list entry no longer matches it): the list needs it.
  for (const auto& [reason, n] : tally)
    if (reason != "(loaded)" && std::find(known.begin(), known.end(), reason) == known.end())
      std::printf("not a known reason: %s\n", reason.c_str());
  return 0;
}
