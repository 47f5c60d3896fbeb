// velmora-sim --rules FILE: a study's balance numbers from a JSON object.
#include "RulesFile.h"

#include <algorithm>
#include <cmath>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include "core/language/Translation.h"
#include "core/state/StudyRules.h"

namespace velmora::sim {

namespace {

std::string KnownNames() {
  std::string names;
  for (const TunableNumber& number : TunableNumbers()) names += (names.empty() ? "" : ", ") + std::string(number.Name);
  return names;
}

}  // namespace

std::optional<std::string> ParseRules(const std::string& text, BalanceRules& rules) {
  QJsonParseError error{};
  const QJsonDocument document =
      QJsonDocument::fromJson(QByteArray(text.data(), static_cast<qsizetype>(text.size())), &error);
  if (document.isNull())
    return Tr("not JSON: {error} at byte {offset}",
              {{"error", error.errorString().toStdString()}, {"offset", std::to_string(error.offset)}});
  if (!document.isObject()) return Tr("not a JSON object of numbers by name");
  BalanceRules read = rules;
  const QJsonObject object = document.object();
  for (auto entry = object.begin(); entry != object.end(); ++entry) {
    const std::string name = entry.key().toStdString();
    const auto numbers = TunableNumbers();
    const auto number = std::find_if(numbers.begin(), numbers.end(),
                                     [&name](const TunableNumber& tunable) { return name == tunable.Name; });
    if (number == numbers.end())
      return Tr("unknown number \"{name}\"; the numbers are: {names}", {{"name", name}, {"names", KnownNames()}});
    const double value = entry.value().toDouble();
    if (!entry.value().isDouble() || std::trunc(value) != value || value < number->Least || value > number->Most)
      return Tr("{name} must be a whole number from {least} to {most}",
                {{"name", name}, {"least", std::to_string(number->Least)}, {"most", std::to_string(number->Most)}});
    read.*number->Member = static_cast<int>(value);
  }
  if (auto refusal = RulesRefusal(read)) return refusal;
  rules = read;
  return std::nullopt;
}

std::optional<std::string> ReadRulesFile(const std::string& path, BalanceRules& rules) {
  QFile file(QFile::decodeName(QByteArray::fromStdString(path)));
  if (!file.open(QIODevice::ReadOnly))
    return Tr("cannot be read: {reason}", {{"reason", file.errorString().toStdString()}});
  // One byte past the bound tells a file that is too large, whatever its size claims (a pipe, a device).
  const QByteArray bytes = file.read(static_cast<qint64>(MostRulesFileBytes) + 1);
  if (bytes.size() > static_cast<qsizetype>(MostRulesFileBytes))
    return Tr("larger than {bytes} bytes", {{"bytes", std::to_string(MostRulesFileBytes)}});
  return ParseRules(bytes.toStdString(), rules);
}

}  // namespace velmora::sim
