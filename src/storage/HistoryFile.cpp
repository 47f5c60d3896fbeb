// The game's history on disk: Save.history.json beside the save file, tied to the save it was written with.
#include "storage/HistoryFile.h"

#include <cerrno>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "core/language/Translation.h"
#include "storage/FileReplace.h"
#include "storage/JsonNumbers.h"
#include "storage/OlderHistoryKinds.h"
#include "storage/RegularFile.h"

namespace velmora {

namespace {

constexpr const char* Format = "velmora-history";
// Version 2 added the player's actions and the money of events and actions; version 3 which disaster an event
// was and what kind of action an action was. Older files still load, those kinds found from their texts.
constexpr int Version = 3;
constexpr int FirstVersionWithKinds = 3;
constexpr int OldestVersion = 1;
// A history of a hundred years is far below this; anything larger is not ours.
constexpr std::size_t LargestHistoryFile = std::size_t{64} * 1024 * 1024;
// The longest text an entry may have: the game's messages, with a name the record can hold, are a few hundred
// bytes. A longer one is not the game's, and showing it would hold up the log.
constexpr std::size_t LongestText = 4096;
// A save file with more than this after its record is not one the game wrote: its history is not looked for.
constexpr std::size_t LargestSaveFile = std::size_t{64} * 1024 * 1024;

struct KindName {
  HistoryKind Kind;
  const char* Name;
};
constexpr KindName KindNames[] = {{HistoryKind::Event, "event"},
                                  {HistoryKind::MonthEnd, "monthEnd"},
                                  {HistoryKind::FiscalYearEnd, "fiscalYearEnd"},
                                  {HistoryKind::Warning, "warning"},
                                  {HistoryKind::Action, "action"}};

QString NameOf(HistoryKind kind) {
  for (const KindName& k : KindNames)
    if (k.Kind == kind) return QString::fromLatin1(k.Name);
  return {};
}

std::optional<HistoryKind> KindOf(const QJsonValue& name) {
  for (const KindName& k : KindNames)
    if (name.toString() == QLatin1String(k.Name)) return k.Kind;
  return std::nullopt;
}

// The names of the disasters and of the kinds of action in the file.
template <typename Kind>
struct Named {
  Kind Value;
  const char* Name;
};
constexpr Named<DisasterKind> DisasterNames[] = {{DisasterKind::None, "none"},
                                                 {DisasterKind::Earthquake, "earthquake"},
                                                 {DisasterKind::Fire, "fire"},
                                                 {DisasterKind::BankFailure, "bankFailure"},
                                                 {DisasterKind::TradingLoss, "tradingLoss"}};
constexpr Named<ActionKind> ActionNames[] = {{ActionKind::Construction, "construction"},
                                             {ActionKind::Placement, "placement"},
                                             {ActionKind::Opening, "opening"},
                                             {ActionKind::Consultation, "consultation"},
                                             {ActionKind::Closing, "closing"},
                                             {ActionKind::Reopening, "reopening"},
                                             {ActionKind::LevelUp, "levelUp"},
                                             {ActionKind::BankLoan, "bankLoan"},
                                             {ActionKind::Other, "other"}};

template <typename Kind, std::size_t Count>
QString NameIn(const Named<Kind> (&names)[Count], Kind value) {
  for (const Named<Kind>& n : names)
    if (n.Value == value) return QString::fromLatin1(n.Name);
  return {};
}

// The kind a name stands for; nothing for a value that is not one of the names.
template <typename Kind, std::size_t Count>
std::optional<Kind> ValueIn(const Named<Kind> (&names)[Count], const QJsonValue& name) {
  if (!name.isString()) return std::nullopt;
  for (const Named<Kind>& n : names)
    if (name.toString() == QLatin1String(n.Name)) return n.Value;
  return std::nullopt;
}

std::optional<Money> MoneyField(const QJsonObject& o, const char* key) {
  const auto v =
      WholeNumber(o.value(QLatin1String(key)), std::numeric_limits<Money>::min(), std::numeric_limits<Money>::max());
  if (!v) return std::nullopt;
  return static_cast<Money>(*v);
}

QJsonObject EntryToJson(const HistoryEntry& e) {
  QJsonObject o{{QStringLiteral("kind"), NameOf(e.Kind)},
                {QStringLiteral("year"), e.Date.Year},
                {QStringLiteral("month"), e.Date.Month},
                {QStringLiteral("week"), e.Date.Week}};
  switch (e.Kind) {
    case HistoryKind::Event:
    case HistoryKind::Action:
      o.insert(QStringLiteral("text"), QString::fromStdString(e.Text));
      if (e.Kind == HistoryKind::Event)
        o.insert(QStringLiteral("disaster"), NameIn(DisasterNames, e.Disaster));
      else
        o.insert(QStringLiteral("action"), NameIn(ActionNames, e.Action));
      if (e.Moved) {
        o.insert(QStringLiteral("moved"), *e.Moved);
        o.insert(QStringLiteral("funds"), e.Funds);
      }
      break;
    case HistoryKind::Warning: o.insert(QStringLiteral("text"), QString::fromStdString(e.Text)); break;
    case HistoryKind::MonthEnd:
      o.insert(QStringLiteral("result"), e.Result);
      o.insert(QStringLiteral("funds"), e.Funds);
      break;
    case HistoryKind::FiscalYearEnd:
      o.insert(QStringLiteral("upkeep"), e.Upkeep);
      o.insert(QStringLiteral("funds"), e.Funds);
      break;
  }
  return o;
}

// Which disaster an event was, or what kind of action an action was: a version 3 file names it (older is null); an
// older file must not, and older finds it from the text.
bool ReadWhat(const QJsonObject& o, const OlderHistoryKinds* older, HistoryEntry& e) {
  const bool event = e.Kind == HistoryKind::Event;
  const QJsonValue named = o.value(event ? QStringLiteral("disaster") : QStringLiteral("action"));
  if (older != nullptr) {
    if (!named.isUndefined()) return false;
    if (event)
      e.Disaster = older->DisasterOf(e.Text);
    else
      e.Action = older->ActionOf(e.Text);
    return true;
  }
  if (event) {
    const auto disaster = ValueIn(DisasterNames, named);
    if (!disaster) return false;
    e.Disaster = *disaster;
  } else {
    const auto action = ValueIn(ActionNames, named);
    if (!action) return false;
    e.Action = *action;
  }
  return true;
}

std::optional<HistoryEntry> EntryFromJson(const QJsonValue& value, int version, const OlderHistoryKinds* older) {
  if (!value.isObject()) return std::nullopt;
  const QJsonObject o = value.toObject();
  const auto kind = KindOf(o.value(QStringLiteral("kind")));
  const auto year = WholeNumber(o.value(QStringLiteral("year")), 1, MaxYear);
  const auto month = WholeNumber(o.value(QStringLiteral("month")), 1, MonthsPerYear);
  // Week 5 stands for a month end.
  const auto week = WholeNumber(o.value(QStringLiteral("week")), 1, WeeksPerMonth + 1);
  if (!kind || !year || !month || !week) return std::nullopt;
  if (*kind == HistoryKind::Action && version < 2) return std::nullopt;

  HistoryEntry e;
  e.Kind = *kind;
  e.Date =
      GameDate{static_cast<std::int16_t>(*year), static_cast<std::int16_t>(*month), static_cast<std::int16_t>(*week)};
  switch (e.Kind) {
    case HistoryKind::Event:
    case HistoryKind::Action:
    case HistoryKind::Warning: {
      const QJsonValue text = o.value(QStringLiteral("text"));
      if (!text.isString()) return std::nullopt;
      // Each UTF-16 unit is one UTF-8 byte at least: a text too long in units is never converted.
      const QString shown = text.toString();
      if (static_cast<std::size_t>(shown.size()) > LongestText) return std::nullopt;
      e.Text = shown.toStdString();
      if (e.Text.size() > LongestText) return std::nullopt;
      if (e.Kind == HistoryKind::Warning) break;
      if (!ReadWhat(o, older, e)) return std::nullopt;
      // An event of a version 1 file has no money; an action always has it; a version 2 event may have it.
      const bool hasMoney = o.contains(QStringLiteral("moved")) || o.contains(QStringLiteral("funds"));
      if (!hasMoney && e.Kind == HistoryKind::Event) break;
      if (version < 2) return std::nullopt;
      const auto moved = MoneyField(o, "moved");
      const auto funds = MoneyField(o, "funds");
      if (!moved || !funds) return std::nullopt;
      e.Moved = *moved;
      e.Funds = *funds;
      break;
    }
    case HistoryKind::MonthEnd: {
      const auto result = MoneyField(o, "result");
      const auto funds = MoneyField(o, "funds");
      if (!result || !funds) return std::nullopt;
      e.Result = *result;
      e.Funds = *funds;
      break;
    }
    case HistoryKind::FiscalYearEnd: {
      const auto upkeep = MoneyField(o, "upkeep");
      const auto funds = MoneyField(o, "funds");
      if (!upkeep || !funds) return std::nullopt;
      e.Upkeep = *upkeep;
      e.Funds = *funds;
      break;
    }
  }
  return e;
}

QByteArray HashOf(std::span<const std::uint8_t> bytes) {
  return QCryptographicHash::hash(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())),
                                  QCryptographicHash::Sha256)
      .toHex();
}

// A read that the system failed, as against a file that is missing, too large, a link or no regular file, none of
// which is a history of the game's.
bool SystemFailed(const FileProblem& problem) {
  return problem.IrregularKind == nullptr && problem.Error != ENOENT && problem.Error != EFBIG &&
         problem.Error != ELOOP;
}

// The SHA-256 of the save file's bytes in hexadecimal, or why it could not be read. The save file is read as a load
// reads it: through the player's link, never waiting on a pipe.
std::optional<FileProblem> SaveFileHash(const FilePath& path, QByteArray& hash) {
  std::vector<std::uint8_t> bytes;
  if (auto problem = ReadRegularFile(path, Links::Follow, LargestSaveFile, bytes)) return problem;
  hash = HashOf(bytes);
  return std::nullopt;
}

// The history in the file at historyPath when it was written with the save whose hash is saveHash: nothing when it
// is not, and a problem only when the system failed the read.
std::optional<FileProblem> ReadHistoryOf(const FilePath& historyPath, const std::string& buildingName,
                                         const QByteArray& saveHash, std::optional<GameHistory>& history) {
  history.reset();
  // Only a regular file of that name, never a link, up to a size no history reaches.
  std::vector<std::uint8_t> json;
  if (auto problem = ReadRegularFile(historyPath, Links::Refuse, LargestHistoryFile, json)) {
    if (SystemFailed(*problem)) return problem;
    return std::nullopt;
  }
  const QByteArray text(reinterpret_cast<const char*>(json.data()), static_cast<qsizetype>(json.size()));
  history = HistoryFromJson(text, buildingName, saveHash);
  return std::nullopt;
}

}  // namespace

FilePath HistoryFilePath(const FilePath& saveFilePath) {
  // The previous save ("Save.Oxil.bak") reads its history beside the save's: one of the two files is its own.
  constexpr std::string_view previousEnding = ".bak";
  constexpr std::string_view saveEnding = ".Oxil";
  std::string name = saveFilePath.FileName();
  if (name.ends_with(previousEnding)) name.resize(name.size() - previousEnding.size());
  if (name.size() > saveEnding.size() && name.ends_with(saveEnding)) name.resize(name.size() - saveEnding.size());
  return saveFilePath.Folder() / (name + ".history.json");
}

QByteArray HistoryToJson(const GameHistory& history, const std::string& buildingName, const QByteArray& saveHash) {
  QJsonArray entries;
  for (const HistoryEntry& e : history.Entries) entries.append(EntryToJson(e));
  const QJsonObject root{{QStringLiteral("format"), QString::fromLatin1(Format)},
                         {QStringLiteral("version"), Version},
                         {QStringLiteral("buildingName"), QString::fromStdString(buildingName)},
                         {QStringLiteral("saveSha256"), QString::fromLatin1(saveHash)},
                         {QStringLiteral("entries"), entries}};
  return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

std::optional<GameHistory> HistoryFromJson(const QByteArray& json, const std::string& buildingName,
                                           const QByteArray& saveHash) {
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(json, &error);
  if (error.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
  const QJsonObject root = document.object();
  const auto version = WholeNumber(root.value(QStringLiteral("version")), OldestVersion, Version);
  if (root.value(QStringLiteral("format")).toString() != QLatin1String(Format) || !version ||
      root.value(QStringLiteral("buildingName")).toString() != QString::fromStdString(buildingName) ||
      root.value(QStringLiteral("saveSha256")).toString() != QString::fromLatin1(saveHash) ||
      !root.value(QStringLiteral("entries")).isArray())
    return std::nullopt;

  GameHistory history;
  // Matching the texts needs the messages' forms, read once and only for a file that lacks the kinds.
  std::optional<OlderHistoryKinds> older;
  if (*version < FirstVersionWithKinds) older.emplace();
  for (const QJsonValue value : root.value(QStringLiteral("entries")).toArray()) {
    auto entry = EntryFromJson(value, static_cast<int>(*version), older ? &*older : nullptr);
    if (!entry) return std::nullopt;
    history.Entries.push_back(std::move(*entry));
  }
  return history;
}

FilePath PreviousHistoryFilePath(const FilePath& saveFilePath) { return HistoryFilePath(saveFilePath) + ".bak"; }

std::optional<FileProblem> CommitHistoryFile(const FilePath& saveFilePath, std::span<const std::uint8_t> saveBytes,
                                             const std::string& buildingName, const GameHistory& history,
                                             const ReplacedSave* previous, WriteCall write) {
  const QByteArray json = HistoryToJson(history, buildingName, HashOf(saveBytes));
  const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(json.constData()),
                                            static_cast<std::size_t>(json.size()));
  const FilePath historyPath = HistoryFilePath(saveFilePath);
  // After a save that stopped between its history and its own rename, the history in place is not the replaced
  // save's: that one is already the previous history, and stays.
  // After a save that stopped between its history and its own rename, the history in place is not the replaced
  // save's: that one is already the previous history, and stays.
  KeepOldBytes keep;
  if (previous) {
    std::optional<GameHistory> previousHistory;
    if (auto problem = ReadHistoryOf(historyPath, previous->BuildingName, HashOf(previous->Bytes), previousHistory))
      return problem;
    if (previousHistory) keep.CopyTo = PreviousHistoryFilePath(saveFilePath);
  }
  return ReplaceFile(historyPath, bytes, keep, write);
}

std::optional<std::string> ReadHistoryFile(const FilePath& saveFilePath, const GameState& loaded,
                                           GameHistory& history) {
  const auto failure = [](const FileProblem& problem) {
    return Tr("記録のファイルを読めませんでした（{reason}）", {{"reason", problem.Reason()}});
  };
  history = GameHistory{};
  QByteArray hash;
  if (auto problem = SaveFileHash(saveFilePath, hash)) {
    if (SystemFailed(*problem)) return failure(*problem);
    history = HistoryNotFound(loaded.Building.Today);
    return std::nullopt;
  }
  // A save interrupted between its history and its own file leaves the save before it with the previous
  // history; the previous save has it there too.
  for (const FilePath& file : {HistoryFilePath(saveFilePath), PreviousHistoryFilePath(saveFilePath)}) {
    std::optional<GameHistory> found;
    if (auto problem = ReadHistoryOf(file, loaded.Building.BuildingName, hash, found)) return failure(*problem);
    if (found) {
      history = std::move(*found);
      return std::nullopt;
    }
  }
  history = HistoryNotFound(loaded.Building.Today);
  return std::nullopt;
}

}  // namespace velmora
