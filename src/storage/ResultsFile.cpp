// The table of games played on disk: Results.json in the data folder.
#include "storage/ResultsFile.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <limits>
#include <sys/stat.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "core/language/Translation.h"
#include "core/state/GameState.h"
#include "storage/FileFailure.h"
#include "storage/JsonNumbers.h"
#include "storage/RegularFile.h"
#include "storage/SaveSlot.h"
#include "storage/SlotLock.h"

namespace velmora {

namespace {

constexpr const char* Format = "velmora-results";
constexpr int Version = 1;
// A game's entry is a few hundred bytes: this holds tens of thousands of games. Anything larger is not ours.
constexpr std::size_t LargestResultsFile = std::size_t{16} * 1024 * 1024;
// The longest building name the record holds is far below this; a rule set's key and a date are short words.
constexpr qsizetype LongestName = 256;
constexpr qsizetype LongestKey = 64;
// How long a game whose end comes while another program writes the table waits for it: two seconds at most.
constexpr int LockTries = 20;
constexpr useconds_t LockRetryMicroseconds = 100'000;

std::optional<std::string> Text(const QJsonValue& value, qsizetype longest) {
  if (!value.isString() || value.toString().size() > longest) return std::nullopt;
  return value.toString().toStdString();
}

QJsonObject GameToJson(const PlayedGame& game) {
  QJsonObject o{{QStringLiteral("building"), QString::fromStdString(game.BuildingName)},
                {QStringLiteral("rules"), QString::fromStdString(game.Rules)},
                {QStringLiteral("endYear"), game.EndYear},
                {QStringLiteral("endMonth"), game.EndMonth},
                {QStringLiteral("won"), game.Won},
                {QStringLiteral("funds"), game.FinalFunds},
                {QStringLiteral("floors"), game.Floors},
                {QStringLiteral("level"), game.Level},
                {QStringLiteral("playedOn"), QString::fromStdString(game.PlayedOn)}};
  if (!game.Won) {
    o.insert(QStringLiteral("cause"), QString::fromLatin1(LossCauseKey(game.Cause.What)));
    o.insert(QStringLiteral("causeMonth"), game.Cause.Month);
  }
  return o;
}

std::optional<PlayedGame> GameFromJson(const QJsonValue& value) {
  if (!value.isObject()) return std::nullopt;
  const QJsonObject o = value.toObject();
  const auto field = [&](const char* key) { return o.value(QLatin1String(key)); };
  const auto building = Text(field("building"), LongestName);
  const auto rules = Text(field("rules"), LongestKey);
  const auto playedOn = Text(field("playedOn"), LongestKey);
  const auto endYear = WholeNumber(field("endYear"), 1, MaxYear);
  const auto endMonth = WholeNumber(field("endMonth"), 1, MonthsPerYear);
  const auto funds = WholeNumber(field("funds"), std::numeric_limits<Money>::min(), std::numeric_limits<Money>::max());
  const auto floors = WholeNumber(field("floors"), 0, MaxFloor);
  const auto level = WholeNumber(field("level"), 0, MaxBuildingLevel);
  if (!building || !rules || rules->empty() || !playedOn || !endYear || !endMonth || !funds || !floors || !level ||
      !field("won").isBool())
    return std::nullopt;
  PlayedGame game;
  game.BuildingName = *building;
  game.Rules = *rules;
  game.PlayedOn = *playedOn;
  game.EndYear = static_cast<int>(*endYear);
  game.EndMonth = static_cast<int>(*endMonth);
  game.Won = field("won").toBool();
  game.FinalFunds = static_cast<Money>(*funds);
  game.Floors = static_cast<int>(*floors);
  game.Level = static_cast<int>(*level);
  if (!game.Won) {
    const auto cause = LossCauseOfKey(field("cause").toString().toStdString());
    const auto month = WholeNumber(field("causeMonth"), 1, MonthsPerYear);
    if (!field("cause").isString() || !cause || !month) return std::nullopt;
    game.Cause = {*cause, static_cast<int>(*month)};
  }
  return game;
}

}  // namespace

FilePath ResultsFilePath() { return DataFolder() / ResultsFileName; }

FilePath DamagedResultsPath(const FilePath& path) { return path + ".damaged"; }

QByteArray ResultsToJson(const std::vector<PlayedGame>& games) {
  QJsonArray entries;
  for (const PlayedGame& game : games) entries.append(GameToJson(game));
  const QJsonObject root{{QStringLiteral("format"), QString::fromLatin1(Format)},
                         {QStringLiteral("version"), Version},
                         {QStringLiteral("games"), entries}};
  return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

std::optional<std::vector<PlayedGame>> ResultsFromJson(const QByteArray& json) {
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(json, &error);
  if (error.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
  const QJsonObject root = document.object();
  if (root.value(QStringLiteral("format")).toString() != QLatin1String(Format) ||
      WholeNumber(root.value(QStringLiteral("version")), Version, Version) != Version ||
      !root.value(QStringLiteral("games")).isArray())
    return std::nullopt;
  std::vector<PlayedGame> games;
  for (const QJsonValue value : root.value(QStringLiteral("games")).toArray()) {
    auto game = GameFromJson(value);
    if (!game) return std::nullopt;
    games.push_back(std::move(*game));
  }
  return games;
}

ResultsTable ReadResultsFile(const FilePath& path) {
  ResultsTable table;
  std::vector<std::uint8_t> bytes;
  std::optional<FileProblem> problem = ReadRegularFile(path, Links::Refuse, LargestResultsFile, bytes);
  if (problem && problem->Error == ENOENT && problem->IrregularKind == nullptr) return table;
  if (!problem) {
    const QByteArray json(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    if (auto games = ResultsFromJson(json)) {
      table.Games = std::move(*games);
      return table;
    }
  } else if (problem->IrregularKind != nullptr || problem->Error != EFBIG) {
    // A link, a pipe, a folder, or a read the system failed: left where it is, and never written over.
    table.Writable = false;
    table.Problems.push_back(Tr("成績の表を読めませんでした（{reason}）。\n{file}",
                                {{"reason", problem->Reason()}, {"file", path.Native()}}));
    return table;
  }
  // A regular file that is no table of ours, or one too large to be: kept aside for the player, a new table begun.
  const FilePath aside = DamagedResultsPath(path);
  if (std::rename(path.c_str(), aside.c_str()) != 0) {
    table.Writable = false;
    table.Problems.push_back(
        Tr("成績の表が壊れていて、別の名前で取っておくこともできませんでした（{reason}）。\n{file}",
           {{"reason", FailureReason(errno)}, {"file", path.Native()}}));
    return table;
  }
  table.Problems.push_back(
      Tr("成績の表が壊れていたので、別の名前で取っておき、新しい表を始めました。\n{file}", {{"file", aside.Native()}}));
  return table;
}

RecordedGame RecordPlayedGame(const FilePath& path, const PlayedGame& game, WriteCall write) {
  // Only the table's own folder is made (the data folder before a first save); one that cannot be made fails below.
  ::mkdir(path.Folder().c_str(), 0777);
  // Two games that end at once take turns: the other's write takes a moment, and only the holder of the lock sweeps
  // up the temporaries of writes that were interrupted.
  SlotLock lock(path);
  SlotLock::Claim claim = lock.Take();
  for (int tries = 0; claim == SlotLock::Claim::HeldByAnother && tries < LockTries; ++tries) {
    ::usleep(LockRetryMicroseconds);
    claim = lock.Take();
  }
  RecordedGame recorded;
  ResultsTable& table = recorded.Table;
  if (claim == SlotLock::Claim::HeldByAnother || claim == SlotLock::Claim::Refused) {
    table.Writable = false;
    table.Problems.push_back(
        Tr("成績の表を書き込めませんでした（{reason}）。このゲームは成績に加えられませんでした。\n{file}",
           {{"reason", claim == SlotLock::Claim::Refused ? lock.RefusalReason() : Tr("ほかのゲームが使っています")},
            {"file", path.Native()}}));
    return recorded;
  }
  if (lock.TakeSweepTurn()) RemoveStaleTemporaries(path);

  table = ReadResultsFile(path);
  if (!table.Writable) {
    table.Problems.push_back(Tr("このゲームは成績に加えられませんでした。"));
    return recorded;
  }
  table.Games.push_back(game);
  const QByteArray json = ResultsToJson(table.Games);
  const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(json.constData()),
                                            static_cast<std::size_t>(json.size()));
  if (auto problem = ReplaceFile(path, bytes, KeepOldBytes{}, write)) {
    table.Games.pop_back();
    table.Problems.push_back(
        Tr("成績の表を書き込めませんでした（{reason}）。このゲームは成績に加えられませんでした。\n{file}",
           {{"reason", problem->Reason()}, {"file", path.Native()}}));
    return recorded;
  }
  recorded.Recorded = true;
  return recorded;
}

}  // namespace velmora
