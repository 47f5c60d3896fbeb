// The player's choices that outlast a run of the program, kept with QSettings in one file that is checked before
// QSettings reads it.
#include "ui/shell/PlayerSettings.h"

#include <cerrno>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>

#include "storage/RegularFile.h"
#include "ui/common/UiText.h"

namespace velmora::ui {

namespace {

const QString PauseOnNoticeKey = QStringLiteral("PauseOnNotice");
const QString LanguageKey = QStringLiteral("Language");
const QString AutosaveKey = QStringLiteral("Autosave");
const QString RecentGamesKey = QStringLiteral("RecentGames");
const QString WindowPlaceGroup = QStringLiteral("WindowPlaces/");

// The program names only itself: an organisation name would also move the save folder's fallback, so the
// application's name stands in for it (~/.config/Velmora/Velmora.conf).
QString OrganisationName() {
  const QString organisation = QCoreApplication::organizationName();
  return organisation.isEmpty() ? QCoreApplication::applicationName() : organisation;
}

// The last refusal and whether the player was told of it: the same file refused for the same reason is told once a
// run, in the language in use when told.
struct Refusal {
  QString Path;
  velmora::FileProblem Problem;

  bool operator==(const Refusal& other) const {
    return Path == other.Path && Problem.Error == other.Problem.Error &&
           Problem.IrregularKind == other.Problem.IrregularKind;
  }
};
std::optional<Refusal> lastRefusal;
bool refusalTold = false;

void KeepRefusal(const QString& path, const velmora::FileProblem& problem) {
  Refusal refusal{path, problem};
  if (lastRefusal == refusal) return;
  lastRefusal = std::move(refusal);
  refusalTold = false;
}

// The settings over the file, or nothing when what stands in its place may not be read. A missing file is the
// defaults, and the first choice the player saves writes it. The file is read through the bounded reader before
// QSettings opens it, which would wait for ever on a pipe and read a device to no end.
std::unique_ptr<QSettings> OpenSettings() {
  const QString path = SettingsFilePath();
  std::vector<std::uint8_t> bytes;
  const auto problem = velmora::ReadRegularFile(path, velmora::Links::Follow, SettingsSizeLimit, bytes);
  if (problem && problem->Error != ENOENT) {
    KeepRefusal(path, *problem);
    return nullptr;
  }
  // The file's own format is the native one of Linux, an INI file; named by its path, QSettings reads this file
  // alone and none of the system's or the organisation's beside it.
  return std::make_unique<QSettings>(path, QSettings::IniFormat);
}

}  // namespace

QString SettingsFilePath() {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  return QDir(folder).filePath(OrganisationName() + QChar('/') + QCoreApplication::applicationName() +
                               QStringLiteral(".conf"));
}

bool PauseOnNoticeSetting() {
  const auto settings = OpenSettings();
  return settings == nullptr || settings->value(PauseOnNoticeKey, true).toBool();
}

void SavePauseOnNoticeSetting(bool on) {
  if (const auto settings = OpenSettings()) settings->setValue(PauseOnNoticeKey, on);
}

std::optional<velmora::Language> LanguageSetting() {
  const auto settings = OpenSettings();
  if (settings == nullptr) return std::nullopt;
  return velmora::LanguageFromCode(settings->value(LanguageKey).toString().toStdString());
}

void SaveLanguageSetting(velmora::Language language) {
  const auto settings = OpenSettings();
  if (settings == nullptr) return;
  // Kept as the code --language takes: Japanese needs no catalogue, so its code is written here.
  const std::string_view code = language == velmora::Language::Japanese ? "ja" : velmora::CatalogueCode(language);
  settings->setValue(LanguageKey, QString::fromUtf8(code.data(), static_cast<qsizetype>(code.size())));
}

namespace {

// The choices as the settings file names them.
struct AutosaveName {
  AutosaveChoice Choice;
  const char* Name;
};
constexpr AutosaveName AutosaveNames[] = {{AutosaveChoice::Never, "never"},
                                          {AutosaveChoice::FiscalYearStart, "fiscal-year-start"},
                                          {AutosaveChoice::EveryMonthEnd, "every-month-end"}};

}  // namespace

AutosaveChoice AutosaveSetting() {
  const auto settings = OpenSettings();
  if (settings == nullptr) return DefaultAutosaveChoice;
  const QString name = settings->value(AutosaveKey).toString();
  for (const AutosaveName& known : AutosaveNames)
    if (name == QLatin1String(known.Name)) return known.Choice;
  return DefaultAutosaveChoice;
}

void SaveAutosaveSetting(AutosaveChoice choice) {
  const auto settings = OpenSettings();
  if (settings == nullptr) return;
  for (const AutosaveName& known : AutosaveNames)
    if (known.Choice == choice) settings->setValue(AutosaveKey, QString::fromLatin1(known.Name));
}

QByteArray WindowPlaceSetting(const QString& window) {
  const auto settings = OpenSettings();
  if (settings == nullptr) return {};
  return settings->value(WindowPlaceGroup + window).toByteArray();
}

void SaveWindowPlaceSetting(const QString& window, const QByteArray& place) {
  if (const auto settings = OpenSettings()) settings->setValue(WindowPlaceGroup + window, place);
}

QStringList RecentGamesSetting() {
  const auto settings = OpenSettings();
  if (settings == nullptr) return {};
  return settings->value(RecentGamesKey).toStringList();
}

void SaveRecentGamesSetting(const QStringList& files) {
  if (const auto settings = OpenSettings()) settings->setValue(RecentGamesKey, files);
}

std::optional<QString> TakeSettingsRefusal() {
  if (!lastRefusal || std::exchange(refusalTold, true)) return std::nullopt;
  const auto& refusal = lastRefusal;
  return UiTr("設定ファイルを読めないので、今回は最初の設定で遊びます。設定は保存されません。\n{file}\n{reason}",
              {{"file", QDir::toNativeSeparators(refusal->Path).toStdString()}, {"reason", refusal->Problem.Reason()}});
}

}  // namespace velmora::ui
