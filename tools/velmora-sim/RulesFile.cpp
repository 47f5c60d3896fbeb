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
#include "core/state/NumberText.h"
#include "core/state/StudyRules.h"
#include "storage/FilePath.h"
#include "storage/RegularFile.h"

namespace velmora::sim {

namespace {

// Joins the names in TunableNumbers order with ", ", for example "A, B, C", to show after an
// unknown name.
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
    return Tr("JSON ではありません: {offset}バイト目で{error}",
              {{"error", error.errorString().toStdString()}, {"offset", std::to_string(error.offset)}});
  if (!document.isObject()) return Tr("名前ごとの数値を持つ JSON オブジェクトではありません");
  // Works on a copy, so rules stays untouched on any refusal. The copy is written back only after
  // every entry and RulesRefusal pass.
  BalanceRules read = rules;
  const QJsonObject object = document.object();
  // The first bad entry stops the parse with its message; later entries are not checked.
  for (auto entry = object.begin(); entry != object.end(); ++entry) {
    const std::string name = entry.key().toStdString();
    const auto numbers = TunableNumbers();
    const auto number = std::find_if(numbers.begin(), numbers.end(),
                                     [&name](const TunableNumber& tunable) { return name == tunable.Name; });
    if (number == numbers.end())
      return Tr("知らない数値「{name}」です。数値は次のとおりです: {names}", {{"name", name}, {"names", KnownNames()}});
    const double value = entry.value().toDouble();
    const bool fits = entry.value().isDouble() && (!number->Whole() || std::trunc(value) == value) &&
                      value >= number->Least && value <= number->Most;
    if (!fits) {
      const std::string least = NumberText(number->Least);
      const std::string most = NumberText(number->Most);
      // A fixed number's message gives its Least as the one value every game uses.
      if (number->Fixed())
        return Tr("{name} はどのゲームでも {value} です。研究でも変えられません", {{"name", name}, {"value", least}});
      if (number->Whole())
        return Tr("{name} は {least} から {most} までの整数でなければなりません",
                  {{"name", name}, {"least", least}, {"most", most}});
      return Tr("{name} は {least} から {most} までの数でなければなりません",
                {{"name", name}, {"least", least}, {"most", most}});
    }
    // The value is set only after passing its own range check.
    number->SetIn(read, value);
  }
  // Numbers are checked together only once all are set, so the order of the keys cannot make a
  // valid file fail.
  if (auto refusal = RulesRefusal(read)) return refusal;
  rules = read;
  return std::nullopt;
}

std::string RulesHelp() {
  std::string help = Tr("ルールファイルで設定できる数値と、ゲームでの値、研究で与えられる範囲、単位:") + '\n';
  for (const TunableNumber& number : TunableNumbers()) {
    // The value listed is the game's own, from GameRules, whatever rules a study has loaded.
    const std::string value = NumberText(number.ValueIn(GameRules()));
    if (number.Fixed()) {
      help += Tr("  {name}  {value} {unit}、固定: {help}",
                 {{"name", number.Name}, {"value", value}, {"unit", UnitText(number.Unit)}, {"help", number.Help}});
    } else {
      help += Tr("  {name}  {value} {unit}、{least}から{most}まで: {help}", {{"name", number.Name},
                                                                             {"value", value},
                                                                             {"unit", UnitText(number.Unit)},
                                                                             {"least", NumberText(number.Least)},
                                                                             {"most", NumberText(number.Most)},
                                                                             {"help", number.Help}});
    }
    help += '\n';
  }
  return help;
}

std::optional<std::string> ReadRulesFile(const std::string& path, BalanceRules& rules) {
  // Opened without waiting on a pipe's writer and read up to the bound, so that a wrong path (a pipe, a device)
  // is refused by its kind at once instead of holding the study for ever.
  std::vector<std::uint8_t> bytes;
  // Links are followed, and reading stops at MostRulesFileBytes.
  if (const auto problem = ReadRegularFile(FilePath(path), Links::Follow, MostRulesFileBytes, bytes)) {
    // A file that is not regular is refused with its own reason, without the 読めません prefix.
    if (problem->IrregularKind != nullptr) return problem->Reason();
    // EFBIG signals the size bound was passed, and the message states the bound in bytes.
    if (problem->Error == EFBIG)
      return Tr("{bytes}バイトより大きなファイルです", {{"bytes", std::to_string(MostRulesFileBytes)}});
    return Tr("読めません: {reason}", {{"reason", problem->Reason()}});
  }
  // The bytes are handed to ParseRules as given, with no change of encoding.
  return ParseRules(std::string(bytes.begin(), bytes.end()), rules);
}

}  // namespace velmora::sim
