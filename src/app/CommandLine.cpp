// The game's command line: its language, and --help and --version answered on the terminal before any window exists.
#include "app/CommandLine.h"

#include <cstdio>
#include <optional>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include "core/language/Language.h"
#include "core/language/Translation.h"
#include "ui/common/QtTranslation.h"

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
  QCoreApplication core(argc, argv);
  const velmora::Language language =
      LanguageOption(QCoreApplication::arguments()).value_or(velmora::LanguageFromEnvironment());
  velmora::UseLanguage(language);
  // The parser's own words ("Usage:", "Options:", an unknown option's refusal) are Qt's.
  velmora::ui::UseQtTranslation(core, velmora::CurrentLanguage());
  QCommandLineParser parser;
  parser.setApplicationDescription(QString::fromStdString(velmora::Tr(
      "Velmora: ビル経営ゲーム。日本語と英語で遊べます。\n"
      "ビル、会社、部屋の窓はメインウィンドウの中に、記録と経営グラフはその横の窓に開きます。新しいゲームは\n"
      "ルールセット（標準、やさしい）を選んで始めます。F1 でゲームの中のヘルプを開きます。\n"
      "設定（言語、自動保存、窓の位置の [WindowPlaces]）は $XDG_CONFIG_HOME/Velmora/Velmora.conf（既定は\n"
      "~/.config）に、保存ファイルと自動保存は $XDG_DATA_HOME/Velmora/（既定は ~/.local/share）に置きます。\n"
      "詳しくは man velmora をご覧ください。\n"
      "ゲーム自身のオプションはこれだけです。Qt のオプション（-platform、-style など）は Qt のものです。")));
  // Qt's own help option would bring --help-all, which answers only once the windowing toolkit is up.
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QString::fromStdString(velmora::Tr("このヘルプを表示して終了します。")));
  parser.addOption(help);
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                   QString::fromStdString(velmora::Tr("バージョンを表示して終了します。")));
  parser.addOption(version);
  const QCommandLineOption languageOption(
      QStringLiteral("language"),
      QString::fromStdString(velmora::Tr("このプレイの言語: ja（日本語）または en（English）。指定しなければ、"
                                         "ゲームで最後に選んだ言語、それもなければデスクトップの言語（日本語で"
                                         "なければ英語）。")),
      QStringLiteral("ja|en"));
  parser.addOption(languageOption);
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
    refusal = QString::fromStdString(velmora::Tr("ゲームはファイルもほかの引数も取りません: {argument}",
                                                 {{"argument", parser.positionalArguments().first().toStdString()}}));
  if (parsed && parser.isSet(languageOption) && !velmora::LanguageFromCode(parser.value(languageOption).toStdString()))
    refusal = QString::fromStdString(velmora::Tr("ゲームの言語は ja か en です。次の言語は話せません: {language}",
                                                 {{"language", parser.value(languageOption).toStdString()}}));
  if (!refusal.isEmpty()) {
    Print(stderr, refusal + QStringLiteral("\n\n") + parser.helpText());
    return 2;
  }
  return std::nullopt;
}
