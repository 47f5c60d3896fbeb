// Writes the history fuzzer's seeds: history files as a save writes them, stamped with the fuzzer's building
// name and hash, so the fuzzer starts from inputs its reader accepts. Each is read back as it is written.
//   make_history_seeds SEED_FOLDER
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include <QByteArray>
#include <QFile>
#include <QString>

#include "HistoryStamp.h"
#include "storage/HistoryFile.h"

namespace {

using velmora::HistoryEntry;
using velmora::HistoryKind;
using velmora::Money;

HistoryEntry Message(HistoryKind kind, int year, int month, int week, std::string text) {
  HistoryEntry e;
  e.Kind = kind;
  e.Date = {static_cast<std::int16_t>(year), static_cast<std::int16_t>(month), static_cast<std::int16_t>(week)};
  e.Text = std::move(text);
  return e;
}

HistoryEntry MonthEnd(int year, int month, Money result, Money funds) {
  HistoryEntry e = Message(HistoryKind::MonthEnd, year, month, 5, "");
  e.Result = result;
  e.Funds = funds;
  return e;
}

HistoryEntry FiscalYearEnd(int year, Money upkeep, Money funds) {
  HistoryEntry e = Message(HistoryKind::FiscalYearEnd, year, 3, 5, "");
  e.Upkeep = upkeep;
  e.Funds = funds;
  return e;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: make_history_seeds SEED_FOLDER\n", stderr);
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  const std::string name = velmora::fuzz::HistoryBuildingName;
  const QByteArray hash = velmora::fuzz::HistorySaveHash;
  constexpr Money lowest = std::numeric_limits<Money>::min();
  constexpr Money highest = std::numeric_limits<Money>::max();
  const auto event = [](int year, int month, int week, std::string text) {
    return Message(HistoryKind::Event, year, month, week, std::move(text));
  };
  const auto warning = [](int year, std::string text) {
    return Message(HistoryKind::Warning, year, 2, 5, std::move(text));
  };

  const struct {
    const char* File;
    std::vector<HistoryEntry> Entries;
  } seeds[] = {
      {"no-entries.json", {}},
      // Two fiscal years of every kind, oldest first, as a game writes them.
      {"each-kind.json",
       {event(1, 4, 1, "開業しました"), MonthEnd(1, 4, 120, 50120), event(1, 5, 2, "火災です"),
        MonthEnd(1, 5, -340, 49780), MonthEnd(2, 2, 15, 4800), warning(2, "資金が足りません"),
        FiscalYearEnd(2, 5000, -200), event(2, 4, 3, "銀行"), MonthEnd(2, 4, 0, -200), warning(3, "警告"),
        FiscalYearEnd(3, 0, 0)}},
      // The amounts at both ends of their range, and the first and the last week of the calendar.
      {"largest-money.json",
       {MonthEnd(1, 1, lowest, highest), MonthEnd(1, 2, highest, lowest), FiscalYearEnd(1, highest, lowest),
        FiscalYearEnd(2, lowest, highest), event(1, 1, 1, "A"), MonthEnd(100, 12, highest, highest)}},
      // Japanese texts as the game writes them, one outside the Basic Multilingual Plane, and texts that JSON
      // must escape: quotes, a backslash, control characters; and an empty one.
      {"japanese-text.json",
       {event(1, 5, 2, "地震です！資金が半分になってしまいました…"),
        warning(2, "このままでは3月末に資金がマイナスになってしまいます！"), event(3, 7, 4, "𠮷田ビルに「開店」"),
        event(4, 8, 1, "引用 \"株式会社\" \\ 改行\n タブ\t 制御\x01 終わり"), event(5, 9, 3, "")}},
  };

  for (const auto& seed : seeds) {
    velmora::GameHistory history;
    history.Entries = seed.Entries;
    const QByteArray json = velmora::HistoryToJson(history, name, hash);
    const auto read = velmora::HistoryFromJson(json, name, hash);
    if (!read || read->Entries != history.Entries) {
      std::fprintf(stderr, "%s does not read back as written\n", seed.File);
      return 1;
    }
    QFile file(folder + QLatin1Char('/') + QLatin1String(seed.File));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(json) != json.size()) {
      std::fprintf(stderr, "cannot write %s\n", seed.File);
      return 1;
    }
  }
  std::printf("%zu seeds written to %s\n", std::size(seeds), argv[1]);
  return 0;
}
