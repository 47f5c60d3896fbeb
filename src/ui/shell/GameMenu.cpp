// The ゲーム menu: pause, the pause on important notices, the three speeds, the log and the finance chart.
#include "ui/shell/GameMenu.h"

#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "ui/shell/Mnemonic.h"

namespace velmora::ui {

GameMenu::GameMenu(QMenuBar& bar, QObject* parent) : QObject(parent) {
  using velmora::GameSpeed;
  QMenu* menu = bar.addMenu(WithMnemonic(QStringLiteral("ゲーム"), QChar('G')));
  menu->setObjectName(QStringLiteral("GameMenu"));

  pauseAction_ = menu->addAction(WithMnemonic(QStringLiteral("一時停止"), QChar('P')));
  pauseAction_->setObjectName(QStringLiteral("PauseAction"));
  pauseAction_->setCheckable(true);
  pauseAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  connect(pauseAction_, &QAction::toggled, this, &GameMenu::pauseToggled);

  pauseOnNoticeAction_ = menu->addAction(WithMnemonic(QStringLiteral("重要なお知らせで一時停止"), QChar('N')));
  pauseOnNoticeAction_->setObjectName(QStringLiteral("PauseOnNoticeAction"));
  pauseOnNoticeAction_->setCheckable(true);
  pauseOnNoticeAction_->setChecked(true);
  connect(pauseOnNoticeAction_, &QAction::toggled, this, &GameMenu::pauseOnNoticeToggled);

  QMenu* speeds = menu->addMenu(WithMnemonic(QStringLiteral("速度"), QChar('S')));
  speeds->setObjectName(QStringLiteral("SpeedMenu"));
  auto* group = new QActionGroup(this);
  const std::array<Qt::Key, 3> keys{Qt::Key_1, Qt::Key_2, Qt::Key_3};
  for (const GameSpeed speed : {GameSpeed::Standard, GameSpeed::Fast, GameSpeed::VeryFast}) {
    const auto index = static_cast<std::size_t>(speed);
    QAction* action = speeds->addAction(
        WithMnemonic(QString::fromStdString(velmora::SpeedName(speed)), QChar('1' + static_cast<int>(index))));
    action->setObjectName(QStringLiteral("SpeedAction%1").arg(index + 1));
    action->setCheckable(true);
    action->setShortcut(QKeySequence(Qt::CTRL | keys[index]));
    group->addAction(action);
    connect(action, &QAction::triggered, this, [this, speed] { emit speedChosen(speed); });
    speedActions_[index] = action;
  }
  speedAction(GameSpeed::Standard)->setChecked(true);

  menu->addSeparator();
  menu->addAction(WithMnemonic(QStringLiteral("記録"), QChar('L')), QKeySequence(Qt::CTRL | Qt::Key_L), this,
                  &GameMenu::logRequested)
      ->setObjectName(QStringLiteral("LogAction"));
  menu->addAction(WithMnemonic(QStringLiteral("経営グラフ"), QChar('G')), QKeySequence(Qt::CTRL | Qt::Key_G), this,
                  &GameMenu::chartRequested)
      ->setObjectName(QStringLiteral("ChartAction"));
}

}  // namespace velmora::ui
