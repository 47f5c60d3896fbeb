// Start-up: the application, the fonts, the one game and its main window.
#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include "app/CommandLine.h"
#include "app/QuitAfterFirstPaint.h"
#include "core/language/Translation.h"
#include "ui/common/FontSetup.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/QtTranslation.h"
#include "ui/common/TileSheet.h"
#include "ui/common/WaitUntilPlaced.h"
#include "ui/shell/GameApplication.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/PlayerSettings.h"
#include "ui/shell/SaveSlotCommands.h"

int main(int argc, char* argv[]) {
  if (const auto exitCode = AnswerCommandLine(argc, argv)) return *exitCode;
  QApplication application(argc, argv);
  velmora::app::QuitAfterFirstPaintWhenAsked(application);
  // The save file falls back to ~/.local/share/Velmora/ when the program's folder cannot be written.
  QApplication::setApplicationName(QStringLiteral("Velmora"));
  // Ties the windows to the menu entry, its name and its icon (the Wayland app id).
  QGuiApplication::setDesktopFileName(QStringLiteral(VELMORA_APP_ID));
  QApplication::setWindowIcon(QIcon(QPixmap::fromImage(velmora::ui::ApplicationIcon())));
  velmora::ui::InstallGameFonts();
  // The language: --language for this run (taken by AnswerCommandLine), else the player's last choice from the
  // menu, else the desktop's (also taken by AnswerCommandLine).
  if (!LanguageOption(QApplication::arguments()))
    if (const auto chosen = velmora::ui::LanguageSetting()) velmora::UseLanguage(*chosen);
  velmora::ui::UseQtTranslation(application, velmora::CurrentLanguage());

  // Seeded once: re-seeding before each draw would repeat numbers drawn within the same instant.
  velmora::ui::GameApplication game(velmora::RandomSource::SeedFromTimeAndEntropy());
  velmora::ui::MainWindow window(game.Session, game.Signals);
  window.show();
  // A settings file the game would not read is said once, by name, before anything else asks the player.
  if (const auto refusal = velmora::ui::TakeSettingsRefusal()) {
    velmora::ui::WaitUntilPlaced(window);
    velmora::ui::ShowNotice(&window, *refusal);
  }
  // One game per save slot: a second game started on it is told so and saves nothing.
  window.saveSlot().claimAtStartUp();
  return QApplication::exec();
}
