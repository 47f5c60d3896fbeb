// ファイル → 最近のゲーム: the last files saved or opened, newest first, kept in the player's settings, and the
// submenu that opens them again.
#include "ui/shell/RecentGames.h"

#include <QAction>
#include <QDir>
#include <QMenu>

#include "ui/common/UiText.h"
#include "ui/shell/Mnemonic.h"
#include "ui/shell/PlayerSettings.h"

namespace velmora::ui {

namespace {

// The list as kept: no empty names, no file twice, at most the limit (a settings file written by hand may hold more).
QStringList Tidied(const QStringList& files) {
  QStringList tidy;
  for (const QString& file : files)
    if (!file.isEmpty() && !tidy.contains(file) && static_cast<std::size_t>(tidy.size()) < RecentGamesLimit)
      tidy << file;
  return tidy;
}

}  // namespace

QStringList WithRecentGame(QStringList files, const QString& file) {
  files.removeAll(file);
  files.prepend(file);
  return Tidied(files);
}

RecentGamesMenu::RecentGamesMenu(QMenu& fileMenu, QAction* before, QObject* parent)
    : QObject(parent), menu_(new QMenu(&fileMenu)), clearAction_(new QAction(this)) {
  menu_->setObjectName(QStringLiteral("RecentGamesMenu"));
  fileMenu.insertMenu(before, menu_);
  clearAction_->setObjectName(QStringLiteral("ClearRecentGamesAction"));
  connect(clearAction_, &QAction::triggered, this, [this] {
    SaveRecentGamesSetting({});
    rebuild();
  });
  // Read when it opens, so that a file another copy of the game saved shows too.
  connect(menu_, &QMenu::aboutToShow, this, &RecentGamesMenu::rebuild);
  rebuild();
}

void RecentGamesMenu::add(const QString& file) {
  SaveRecentGamesSetting(WithRecentGame(RecentGamesSetting(), file));
  rebuild();
}

void RecentGamesMenu::remove(const QString& file) {
  QStringList files = RecentGamesSetting();
  files.removeAll(file);
  SaveRecentGamesSetting(files);
  rebuild();
}

void RecentGamesMenu::retranslate() {
  menu_->setTitle(WithMnemonic(UiTr("最近のゲーム"), QChar('G')));
  clearAction_->setText(WithMnemonic(UiTr("一覧を消去"), QChar('C')));
}

void RecentGamesMenu::rebuild() {
  // Later, not now: the list is rebuilt while the action the player chose is still being triggered.
  for (QAction* action : menu_->actions()) {
    menu_->removeAction(action);
    if (action != clearAction_) action->deleteLater();
  }
  const QStringList files = Tidied(RecentGamesSetting());
  int number = 0;
  for (const QString& file : files) {
    // Numbered for the keyboard; an & in a folder's name is shown as it is.
    QString shown = QDir::toNativeSeparators(file);
    shown.replace(QChar('&'), QStringLiteral("&&"));
    QAction* action = menu_->addAction(QStringLiteral("&%1 %2").arg(++number).arg(shown));
    action->setObjectName(QStringLiteral("RecentGameAction%1").arg(number));
    connect(action, &QAction::triggered, this, [this, file] { emit chosen(file); });
  }
  if (!files.isEmpty()) menu_->addSeparator();
  menu_->addAction(clearAction_);
  clearAction_->setEnabled(!files.isEmpty());
  retranslate();
}

}  // namespace velmora::ui
