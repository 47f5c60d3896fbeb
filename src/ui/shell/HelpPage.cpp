// Where the help page is: beside the program in a build tree, in the game's data folder when installed. Each
// language has its own page: Help.html in Japanese, Help.en.html in English.
#include "ui/shell/HelpPage.h"

#include <cstdint>
#include <vector>

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "storage/RegularFile.h"

namespace velmora::ui {

QString HelpPageName(velmora::Language language) {
  return language == velmora::Language::English ? QStringLiteral("Help.en.html") : QStringLiteral("Help.html");
}

QStringList HelpPageCandidates(const QString& programFolder, velmora::Language language) {
  const QDir program(programFolder);
  const QString name = HelpPageName(language);
  // The build sets the data folder relative to the program's, so a package installed under any prefix finds it.
  QStringList candidates = {program.filePath(name),
                            QDir::cleanPath(program.filePath(QStringLiteral(VELMORA_DATA_FROM_PROGRAM "/") + name))};
  for (const QString& dataFolder : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
    candidates << QDir(dataFolder).filePath(QStringLiteral("velmora/") + name);
  return candidates;
}

QString FindHelpPage(const QString& programFolder, velmora::Language language) {
  const QStringList candidates = HelpPageCandidates(programFolder, language);
  for (const QString& candidate : candidates)
    // Whatever stands there is the page: one that is no regular file is refused by name when read, rather than
    // passed over for a place where there is nothing.
    if (QFileInfo::exists(candidate)) return candidate;
  return candidates.at(1);
}

std::optional<std::string> ReadHelpPage(const QString& page, QByteArray& bytes) {
  std::vector<std::uint8_t> read;
  if (const auto problem = velmora::ReadRegularFile(page, velmora::Links::Follow, HelpPageSizeLimit, read)) {
    bytes.clear();
    return problem->Reason();
  }
  bytes = QByteArray(reinterpret_cast<const char*>(read.data()), static_cast<qsizetype>(read.size()));
  return std::nullopt;
}

}  // namespace velmora::ui
