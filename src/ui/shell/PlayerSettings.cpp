// The player's choices that outlast a run of the program, kept with QSettings.
#include "ui/shell/PlayerSettings.h"

#include <string_view>

#include <QCoreApplication>
#include <QSettings>
#include <QString>

namespace velmora::ui {

namespace {

const QString PauseOnNoticeKey = QStringLiteral("PauseOnNotice");
const QString LanguageKey = QStringLiteral("Language");
const QString WindowPlaceGroup = QStringLiteral("WindowPlaces/");

// The program names only itself: an organisation name would also move the save folder's fallback, so the
// application's name stands in for it (~/.config/Velmora/Velmora.conf).
QString OrganisationName() {
  const QString organisation = QCoreApplication::organizationName();
  return organisation.isEmpty() ? QCoreApplication::applicationName() : organisation;
}

}  // namespace

bool PauseOnNoticeSetting() {
  const QSettings settings(OrganisationName(), QCoreApplication::applicationName());
  return settings.value(PauseOnNoticeKey, true).toBool();
}

void SavePauseOnNoticeSetting(bool on) {
  QSettings settings(OrganisationName(), QCoreApplication::applicationName());
  settings.setValue(PauseOnNoticeKey, on);
}

std::optional<velmora::Language> LanguageSetting() {
  const QSettings settings(OrganisationName(), QCoreApplication::applicationName());
  return velmora::LanguageFromCode(settings.value(LanguageKey).toString().toStdString());
}

void SaveLanguageSetting(velmora::Language language) {
  QSettings settings(OrganisationName(), QCoreApplication::applicationName());
  // Kept as the code --language takes: Japanese needs no catalogue, so its code is written here.
  const std::string_view code = language == velmora::Language::Japanese ? "ja" : velmora::CatalogueCode(language);
  settings.setValue(LanguageKey, QString::fromUtf8(code.data(), static_cast<qsizetype>(code.size())));
}

QByteArray WindowPlaceSetting(const QString& window) {
  const QSettings settings(OrganisationName(), QCoreApplication::applicationName());
  return settings.value(WindowPlaceGroup + window).toByteArray();
}

void SaveWindowPlaceSetting(const QString& window, const QByteArray& place) {
  QSettings settings(OrganisationName(), QCoreApplication::applicationName());
  settings.setValue(WindowPlaceGroup + window, place);
}

}  // namespace velmora::ui
