// The ヘルプ menu: how to play (the help page), the list of keys, and the About box.
#include "ui/shell/HelpMenu.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "ui/common/UiText.h"
#include "ui/shell/Mnemonic.h"

namespace velmora::ui {

// Builds every action with an empty caption and then fills them in through retranslate, so the
// captions set here and those set after a language change come from the same code.
HelpMenu::HelpMenu(QMenuBar& bar, QObject* parent) : QObject(parent) {
  menu_ = bar.addMenu(QString());
  menu_->setObjectName(QStringLiteral("HelpMenu"));
  // F1 is the only shortcut in this menu; the key list and the About box are reached through the
  // menu alone.
  howToPlayAction_ = menu_->addAction(QString(), QKeySequence(Qt::Key_F1), this, &HelpMenu::howToPlayRequested);
  howToPlayAction_->setObjectName(QStringLiteral("HelpAction"));
  keyListAction_ = menu_->addAction(QString(), this, &HelpMenu::keyListRequested);
  keyListAction_->setObjectName(QStringLiteral("KeyListAction"));
  menu_->addSeparator();
  aboutAction_ = menu_->addAction(QString(), this, &HelpMenu::aboutRequested);
  aboutAction_->setObjectName(QStringLiteral("AboutAction"));
  retranslate();
}

// The title and 使い方 both take H without clashing: the title's key opens the menu from the bar,
// while the item's key works only once the menu is open.
void HelpMenu::retranslate() {
  menu_->setTitle(WithMnemonic(UiTr("ヘルプ"), QChar('H')));
  howToPlayAction_->setText(WithMnemonic(UiTr("使い方"), QChar('H')));
  keyListAction_->setText(WithMnemonic(UiTr("キー操作一覧"), QChar('K')));
  aboutAction_->setText(WithMnemonic(UiTr("Velmoraについて"), QChar('A')));
}

}  // namespace velmora::ui
