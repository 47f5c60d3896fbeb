// Where the help page Help.html is: beside the program in a build tree, in the game's data folder when installed.
#include "ui/shell/HelpPage.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace velmora::ui {

namespace {

const QString PageName = QStringLiteral("Help.html");

}  // namespace

QStringList HelpPageCandidates(const QString& programFolder) {
  const QDir program(programFolder);
  // The build sets the data folder relative to the program's, so a package installed under any prefix finds it.
  QStringList candidates = {
      program.filePath(PageName),
      QDir::cleanPath(program.filePath(QStringLiteral(VELMORA_DATA_FROM_PROGRAM "/") + PageName))};
  for (const QString& dataFolder : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
    candidates << QDir(dataFolder).filePath(QStringLiteral("velmora/") + PageName);
  return candidates;
}

QString FindHelpPage(const QString& programFolder) {
  const QStringList candidates = HelpPageCandidates(programFolder);
  for (const QString& candidate : candidates)
    if (QFileInfo(candidate).isFile()) return candidate;
  return candidates.at(1);
}

}  // namespace velmora::ui
