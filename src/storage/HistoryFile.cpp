// The game's history on disk: Save.history.json beside the save file, tied to the save it was written with.
#include "storage/HistoryFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <cmath>
#include <limits>

namespace velmora {

namespace {

constexpr const char* Format = "velmora-history";
constexpr int Version = 1;
// A history of a hundred years is far below this; anything larger is not ours.
constexpr qint64 LargestHistoryFile = 64 * 1024 * 1024;

struct KindName {
  HistoryKind Kind;
  const char* Name;
};
constexpr KindName KindNames[] = {{HistoryKind::Event, "event"},
                                  {HistoryKind::MonthEnd, "monthEnd"},
                                  {HistoryKind::FiscalYearEnd, "fiscalYearEnd"},
                                  {HistoryKind::Warning, "warning"}};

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

// A whole number from low to high, or nothing.
std::optional<std::int64_t> WholeNumber(const QJsonValue& value, std::int64_t low, std::int64_t high) {
  if (!value.isDouble()) return std::nullopt;
  const double d = value.toDouble();
  if (!std::isfinite(d) || d != std::floor(d) || d < static_cast<double>(low) || d > static_cast<double>(high))
    return std::nullopt;
  return static_cast<std::int64_t>(d);
}

std::optional<Money> MoneyField(const QJsonObject& o, const char* key) {
  const auto v = WholeNumber(o.value(QLatin1String(key)), std::numeric_limits<Money>::min(),
                             std::numeric_limits<Money>::max());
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
    case HistoryKind::Warning:
      o.insert(QStringLiteral("text"), QString::fromStdString(e.Text));
      break;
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

std::optional<HistoryEntry> EntryFromJson(const QJsonValue& value) {
  if (!value.isObject()) return std::nullopt;
  const QJsonObject o = value.toObject();
  const auto kind = KindOf(o.value(QStringLiteral("kind")));
  const auto year = WholeNumber(o.value(QStringLiteral("year")), 1, MaxYear);
  const auto month = WholeNumber(o.value(QStringLiteral("month")), 1, MonthsPerYear);
  // Week 5 stands for a month end.
  const auto week = WholeNumber(o.value(QStringLiteral("week")), 1, WeeksPerMonth + 1);
  if (!kind || !year || !month || !week) return std::nullopt;

  HistoryEntry e;
  e.Kind = *kind;
  e.Date = GameDate{static_cast<std::int16_t>(*year), static_cast<std::int16_t>(*month),
                    static_cast<std::int16_t>(*week)};
  switch (e.Kind) {
    case HistoryKind::Event:
    case HistoryKind::Warning: {
      const QJsonValue text = o.value(QStringLiteral("text"));
      if (!text.isString()) return std::nullopt;
      e.Text = text.toString().toStdString();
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

// The SHA-256 of the file's bytes in hexadecimal, or nothing when it cannot be read.
std::optional<QByteArray> FileHash(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  QCryptographicHash hash(QCryptographicHash::Sha256);
  if (!hash.addData(&file)) return std::nullopt;
  return hash.result().toHex();
}

}  // namespace

QString HistoryFilePath(const QString& saveFilePath) {
  return QFileInfo(saveFilePath).dir().filePath(QString::fromLatin1(HistoryFileName));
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
  if (root.value(QStringLiteral("format")).toString() != QLatin1String(Format) ||
      root.value(QStringLiteral("version")) != QJsonValue(Version) ||
      root.value(QStringLiteral("buildingName")).toString() != QString::fromStdString(buildingName) ||
      root.value(QStringLiteral("saveSha256")).toString() != QString::fromLatin1(saveHash) ||
      !root.value(QStringLiteral("entries")).isArray())
    return std::nullopt;

  GameHistory history;
  for (const QJsonValue& value : root.value(QStringLiteral("entries")).toArray()) {
    auto entry = EntryFromJson(value);
    if (!entry) return std::nullopt;
    history.Entries.push_back(std::move(*entry));
  }
  return history;
}

std::optional<std::string> WriteHistoryFile(const QString& saveFilePath, const GameState& saved,
                                            const GameHistory& history) {
  const auto hash = FileHash(saveFilePath);
  if (!hash) return "保存したファイルを読み直せませんでした。";
  QSaveFile file(HistoryFilePath(saveFilePath));
  if (!file.open(QIODevice::WriteOnly)) return "記録のファイルを作れませんでした。";
  const QByteArray json = HistoryToJson(history, saved.Building.BuildingName, *hash);
  if (file.write(json) != json.size() || !file.commit()) return "記録のファイルを書き込めませんでした。";
  return std::nullopt;
}

GameHistory ReadHistoryFile(const QString& saveFilePath, const GameState& loaded) {
  QFile file(HistoryFilePath(saveFilePath));
  if (!file.open(QIODevice::ReadOnly) || file.size() > LargestHistoryFile) return {};
  const QByteArray json = file.readAll();
  const auto hash = FileHash(saveFilePath);
  if (!hash) return {};
  return HistoryFromJson(json, loaded.Building.BuildingName, *hash).value_or(GameHistory{});
}

}  // namespace velmora
