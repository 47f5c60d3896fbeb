// The game's command line: its language, and --help and --version answered on the terminal before any window exists.
#include "app/CommandLine.h"

#include <cstdio>
#include <optional>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include "core/language/Language.h"
#include "core/language/Translation.h"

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

std::optional<velmora::Language> LanguageOption(const QStringList& arguments) {
  const qsizetype at = arguments.indexOf(QStringLiteral("--language"));
  if (at >= 0 && at + 1 < arguments.size()) return velmora::LanguageFromCode(arguments.at(at + 1).toStdString());
  for (const QString& argument : arguments)
    if (argument.startsWith(QStringLiteral("--language=")))
      return velmora::LanguageFromCode(argument.mid(QStringLiteral("--language=").size()).toStdString());
  return std::nullopt;
}

std::optional<int> AnswerCommandLine(int argc, char* argv[]) {
  // Only a core application: no display is opened, and it is gone before the game's QApplication is made.
  const QCoreApplication core(argc, argv);
  velmora::UseLanguage(LanguageOption(QCoreApplication::arguments()).value_or(velmora::LanguageFromEnvironment()));
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QString::fromStdString(velmora::Tr("Velmora: ビル経営ゲーム (a building-management game with a Japanese user "
                                         "interface).\nThe game takes no options of its own besides these; the Qt "
                                         "options (-platform, -style ...) are Qt's.")));
  // Qt's own help option would bring --help-all, which answers only once the windowing toolkit is up.
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QString::fromStdString(velmora::Tr("Displays help on commandline options.")));
  parser.addOption(help);
  const QCommandLineOption version = parser.addVersionOption();
  const QCommandLineOption language(
      QStringLiteral("language"),
      QString::fromStdString(velmora::Tr("The language of this run: ja (日本語) or en (English); otherwise the "
                                         "desktop's, Japanese unless it asks for English first.")),
      QStringLiteral("ja|en"));
  parser.addOption(language);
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
    refusal = QString::fromStdString(velmora::Tr("The game takes no file or other argument: {argument}",
                                                 {{"argument", parser.positionalArguments().first().toStdString()}}));
  if (parsed && parser.isSet(language) && !velmora::LanguageFromCode(parser.value(language).toStdString()))
    refusal = QString::fromStdString(
        velmora::Tr("The game speaks ja or en, not: {language}", {{"language", parser.value(language).toStdString()}}));
  if (!refusal.isEmpty()) {
    Print(stderr, refusal + QStringLiteral("\n\n") + parser.helpText());
    return 2;
  }
  return std::nullopt;
}
