// Feeds arbitrary bytes to the reader of the table of games played: it must accept or refuse without fault. A table
// it accepts must order and place its games without fault, and write back and read again to the same games, written
// the same way the second time.
#include <cstdint>
#include <cstdlib>
#include <string>

#include <QByteArray>

#include "core/simulation/PlayedGame.h"
#include "storage/ResultsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray json(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const auto games = velmora::ResultsFromJson(json);
  if (!games) return 0;

  std::size_t ranked = 0;
  for (const std::string& rules : velmora::RuleSetsIn(*games)) ranked += velmora::RankedGames(*games, rules).size();
  if (ranked != games->size()) std::abort();  // every game on exactly one tab
  const auto place = velmora::PlaceOfLastGame(*games);
  if (!games->empty() && (!place || place->Place < 1 || place->Place > place->Games)) std::abort();

  const QByteArray written = velmora::ResultsToJson(*games);
  const auto again = velmora::ResultsFromJson(written);
  if (!again) std::abort();  // the reader refused what the writer wrote
  if (*again != *games) std::abort();
  if (velmora::ResultsToJson(*again) != written) std::abort();
  return 0;
}
