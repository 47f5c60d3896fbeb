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

using velmora::ActionKind;
using velmora::DisasterKind;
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

HistoryEntry Disaster(int year, int month, int week, DisasterKind disaster, std::string text, Money moved,
                      Money funds) {
  HistoryEntry e = Message(HistoryKind::Event, year, month, week, std::move(text));
  e.Disaster = disaster;
  e.Moved = moved;
  e.Funds = funds;
  return e;
}

HistoryEntry Action(int year, int month, int week, ActionKind action, std::string text, Money moved, Money funds) {
  HistoryEntry e = Message(HistoryKind::Action, year, month, week, std::move(text));
  e.Action = action;
  e.Moved = moved;
  e.Funds = funds;
  return e;
}

// A version 2 file, written before the kinds were kept, as the game wrote it: its kinds are found from the texts.
constexpr const char* VersionTwoEntries =
    R"([{"kind": "action", "year": 1, "month": 4, "week": 1, "text": "「レストラン - 2」を開業しました（洋風レストラン 3部屋、開業費）", "moved": -792, "funds": 99208},)"
    R"({"kind": "event", "year": 1, "month": 5, "week": 2, "text": "火事です！この火事により30％が燃えてしまいました…", "moved": -29762, "funds": 69446},)"
    R"({"kind": "event", "year": 1, "month": 6, "week": 3, "text": "A fire! 30% has burnt down…", "moved": -1, "funds": 1},)"
    R"({"kind": "action", "year": 1, "month": 7, "week": 1, "text": "ビルの工事を始めました（6階建てへ、完成予定 2年目 5月 1週）", "moved": -6000, "funds": 63446},)"
    R"({"kind": "event", "year": 1, "month": 8, "week": 4, "text": "社員がやる気満々で仕事がはかどり利益アップ！"}])";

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
      // Every disaster and every kind of action, with the money they moved, told in both languages.
      {"disasters-and-actions.json",
       {Disaster(1, 4, 2, DisasterKind::Earthquake, "地震です！資金が半分になってしまいました…", -50000, 50000),
        Disaster(1, 5, 1, DisasterKind::Fire, "A fire! 30% has burnt down…", -15000, 35000),
        Disaster(1, 6, 3, DisasterKind::BankFailure, "銀行の倒産です。資金が1000万円になってしまいました…", -34000,
                 1000),
        Disaster(1, 7, 4, DisasterKind::TradingLoss, "社員が株式売買のミスをして損失1億円…", -10000, -9000),
        Disaster(1, 8, 1, DisasterKind::None, "ビルが6階建てになりました", 0, -9000),
        Action(1, 9, 1, ActionKind::Construction, "ビルの工事を始めました（6階建てへ、完成予定 2年目 5月 1週）", -6000,
               -15000),
        Action(1, 9, 2, ActionKind::Placement, "「オフィス - 1」を待機で配置しました（オフィス 2部屋）", 0, -15000),
        Action(1, 9, 3, ActionKind::Opening, "Opened “Office - 1” (Office, 2 rooms, opening cost)", -400, -15400),
        Action(1, 9, 4, ActionKind::Consultation, "「オフィス - 1」に相談：成功 期待度 40→55", -100, -15500),
        Action(1, 10, 1, ActionKind::Closing, "「オフィス - 1」を休業しました", 0, -15500),
        Action(1, 10, 2, ActionKind::Reopening, "「オフィス - 1」の営業を始めました", 0, -15500),
        Action(1, 10, 3, ActionKind::LevelUp, "ビルがレベル2になりました", 0, -15500),
        Action(1, 10, 4, ActionKind::Other, "", 0, -15500)}},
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
  // The older file is written as it stands, with the fuzzer's stamp; it must read.
  const QByteArray older = R"({"format": "velmora-history", "version": 2, "buildingName": ")" +
                           QByteArray::fromStdString(name) + R"(", "saveSha256": ")" + hash + R"(", "entries": )" +
                           VersionTwoEntries + "}\n";
  if (!velmora::HistoryFromJson(older, name, hash)) {
    std::fputs("version-2.json does not read\n", stderr);
    return 1;
  }
  QFile file(folder + QStringLiteral("/version-2.json"));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(older) != older.size()) {
    std::fputs("cannot write version-2.json\n", stderr);
    return 1;
  }
  std::printf("%zu seeds written to %s\n", std::size(seeds) + 1, argv[1]);
  return 0;
}
