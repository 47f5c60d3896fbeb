// Where the help page Help.html is: beside the program in a build tree, in the game's data folder when installed.
#pragma once

#include <QString>
#include <QStringList>

namespace velmora::ui {

// The places looked at, in order: beside the program, the data folder of the installation the program belongs
// to (bin/../share/velmora), then the velmora folder under each of the system's data folders.
QStringList HelpPageCandidates(const QString& programFolder);

// The first of the candidates that exists; when none does, the one the installation puts it in.
QString FindHelpPage(const QString& programFolder);

}  // namespace velmora::ui
