// ファイル → 最近のゲーム: the last files saved or opened, newest first, kept in the player's settings, and the
// submenu that opens them again.
#pragma once

#include <cstddef>

#include <QObject>
#include <QString>
#include <QStringList>

class QAction;
class QMenu;

namespace velmora::ui {

inline constexpr std::size_t RecentGamesLimit = 5;

// files with file first: an earlier place of the same file goes, and the oldest past the limit.
QStringList WithRecentGame(QStringList files, const QString& file);

class RecentGamesMenu : public QObject {
  Q_OBJECT

 public:
  // Adds the submenu to fileMenu, before `before`.
  RecentGamesMenu(QMenu& fileMenu, QAction* before, QObject* parent = nullptr);

  // A file saved or opened: first in the list from now on.
  void add(const QString& file);
  // A file no longer there: out of the list.
  void remove(const QString& file);
  // Writes the captions in the language in use.
  void retranslate();

 signals:
  // The player chose file from the list.
  void chosen(const QString& file);

 private:
  // The list as the settings hold it now (another copy of the game may have changed them).
  void rebuild();

  QMenu* menu_;
  QAction* clearAction_;
};

}  // namespace velmora::ui
