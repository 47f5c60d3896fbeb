// The game's command line: --help and --version are answered on the terminal before any window exists.
#include "app/CommandLine.h"

#include <cstdio>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

namespace {

// The options the windowing toolkit itself reads (QGuiApplication, QApplication and the X11 platform), with a
// value and without one; they are left to it.
const QStringList ToolkitOptionsWithValue = {
    QStringLiteral("platform"),        QStringLiteral("platformpluginpath"),
    QStringLiteral("platformtheme"),   QStringLiteral("plugin"),
    QStringLiteral("qwindowgeometry"), QStringLiteral("qwindowicon"),
    QStringLiteral("qwindowtitle"),    QStringLiteral("session"),
    QStringLiteral("display"),         QStringLiteral("geometry"),
    QStringLiteral("style"),           QStringLiteral("stylesheet"),
    QStringLiteral("qmljsdebugger"),   QStringLiteral("visual"),
    QStringLiteral("ncols"),           QStringLiteral("name"),
    QStringLiteral("title"),
};
const QStringList ToolkitFlags = {
    QStringLiteral("reverse"), QStringLiteral("widgetcount"), QStringLiteral("nograb"),      QStringLiteral("dograb"),
    QStringLiteral("cmap"),    QStringLiteral("sync"),        QStringLiteral("testability"),
};

void Print(std::FILE* stream, const QString& text) { std::fputs(text.toLocal8Bit().constData(), stream); }

}  // namespace

std::optional<int> AnswerCommandLine(int argc, char* argv[]) {
  // Only a core application: no display is opened, and it is gone before the game's QApplication is made.
  const QCoreApplication core(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "Velmora: ビル経営ゲーム (a building-management game with a Japanese user interface).\n"
      "The game takes no options of its own besides these; the Qt options (-platform, -style ...) are Qt's."));
  // Qt's own help option would bring --help-all, which answers only once the windowing toolkit is up.
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Displays help on commandline options."));
  parser.addOption(help);
  const QCommandLineOption version = parser.addVersionOption();
  // The toolkit's options are written with one dash (-platform xcb); they are accepted here and left to it.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  for (const QStringList* names : {&ToolkitOptionsWithValue, &ToolkitFlags})
    for (const QString& name : *names) {
      QCommandLineOption option(name);
      if (names == &ToolkitOptionsWithValue) option.setValueName(QStringLiteral("value"));
      option.setFlags(QCommandLineOption::HiddenFromHelp);
      parser.addOption(option);
    }

  const bool parsed = parser.parse(QCoreApplication::arguments());
  if (parser.isSet(version)) {
    Print(stdout, QStringLiteral("velmora %1\n").arg(QStringLiteral(VELMORA_VERSION)));
    return 0;
  }
  if (parser.isSet(help)) {
    Print(stdout, parser.helpText());
    return 0;
  }
  QString refusal = parser.errorText();
  if (parsed && !parser.positionalArguments().isEmpty())
    refusal = QStringLiteral("The game takes no file or other argument: %1").arg(parser.positionalArguments().first());
  if (!refusal.isEmpty()) {
    Print(stderr, refusal + QStringLiteral("\n\n") + parser.helpText());
    return 2;
  }
  return std::nullopt;
}
