// velmora-sim --rules FILE: a study's balance numbers from a JSON object.
#include "RulesFile.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <vector>

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include "core/language/Translation.h"
#include "core/state/StudyRules.h"
#include "storage/FilePath.h"
#include "storage/RegularFile.h"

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
  // Opened without waiting on a pipe's writer and read up to the bound, so that a wrong path (a pipe, a device)
  // is refused by its kind at once instead of holding the study for ever.
  std::vector<std::uint8_t> bytes;
  if (const auto problem = ReadRegularFile(FilePath(path), Links::Follow, MostRulesFileBytes, bytes)) {
    if (problem->IrregularKind != nullptr) return problem->Reason();
    if (problem->Error == EFBIG)
      return Tr("larger than {bytes} bytes", {{"bytes", std::to_string(MostRulesFileBytes)}});
    return Tr("cannot be read: {reason}", {{"reason", problem->Reason()}});
  }
  return ParseRules(std::string(bytes.begin(), bytes.end()), rules);
}

}  // namespace velmora::sim
