// Feeds arbitrary bytes to the history file's reader: it must accept or refuse without fault. A history it
// accepts belongs to its save only, and must write back and read again to the same entries, written the same
// way the second time.
#include <cstdint>
#include <cstdlib>
#include <string>

#include <QByteArray>

#include "HistoryStamp.h"
#include "storage/HistoryFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string name = velmora::fuzz::HistoryBuildingName;
  static const QByteArray hash = velmora::fuzz::HistorySaveHash;
  const QByteArray json(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

  const auto history = velmora::HistoryFromJson(json, name, hash);
  if (!history) return 0;
  // The same file is another building's or another save's history: ignored.
  if (velmora::HistoryFromJson(json, name + "別館", hash)) std::abort();
  QByteArray otherHash = hash;
  otherHash[0] = otherHash[0] == '0' ? '1' : '0';
  if (velmora::HistoryFromJson(json, name, otherHash)) std::abort();

  const QByteArray written = velmora::HistoryToJson(*history, name, hash);
  const auto again = velmora::HistoryFromJson(written, name, hash);
  if (!again) std::abort();  // the reader refused what the writer wrote
  if (again->Entries != history->Entries) std::abort();
  if (velmora::HistoryToJson(*again, name, hash) != written) std::abort();
  return 0;
}
