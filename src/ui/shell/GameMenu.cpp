// The ゲーム menu: pause, the pause on important notices, the three speeds, the log and the finance chart.
#include "ui/shell/GameMenu.h"

#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace velmora::ui {

GameMenu::GameMenu(QMenuBar& bar, QObject* parent) : QObject(parent) {
  using velmora::GameSpeed;
  QMenu* menu = bar.addMenu(QStringLiteral("ゲーム"));
  menu->setObjectName(QStringLiteral("GameMenu"));

  pauseAction_ = menu->addAction(QStringLiteral("一時停止"));
  pauseAction_->setObjectName(QStringLiteral("PauseAction"));
  pauseAction_->setCheckable(true);
  pauseAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  connect(pauseAction_, &QAction::toggled, this, &GameMenu::pauseToggled);

  pauseOnNoticeAction_ = menu->addAction(QStringLiteral("重要なお知らせで一時停止"));
  pauseOnNoticeAction_->setObjectName(QStringLiteral("PauseOnNoticeAction"));
  pauseOnNoticeAction_->setCheckable(true);
  pauseOnNoticeAction_->setChecked(true);
  connect(pauseOnNoticeAction_, &QAction::toggled, this, &GameMenu::pauseOnNoticeToggled);

  QMenu* speeds = menu->addMenu(QStringLiteral("速度"));
  speeds->setObjectName(QStringLiteral("SpeedMenu"));
  auto* group = new QActionGroup(this);
  const std::array<Qt::Key, 3> keys{Qt::Key_1, Qt::Key_2, Qt::Key_3};
  for (const GameSpeed speed : {GameSpeed::Standard, GameSpeed::Fast, GameSpeed::VeryFast}) {
    const auto index = static_cast<std::size_t>(speed);
    QAction* action = speeds->addAction(QString::fromStdString(velmora::SpeedName(speed)));
    action->setObjectName(QStringLiteral("SpeedAction%1").arg(index + 1));
    action->setCheckable(true);
    action->setShortcut(QKeySequence(Qt::CTRL | keys[index]));
    group->addAction(action);
    connect(action, &QAction::triggered, this, [this, speed] { emit speedChosen(speed); });
    speedActions_[index] = action;
  }
  speedAction(GameSpeed::Standard)->setChecked(true);

  menu->addSeparator();
  menu->addAction(QStringLiteral("記録"), QKeySequence(Qt::CTRL | Qt::Key_L), this, &GameMenu::logRequested)
      ->setObjectName(QStringLiteral("LogAction"));
  menu->addAction(QStringLiteral("経営グラフ"), QKeySequence(Qt::CTRL | Qt::Key_G), this, &GameMenu::chartRequested)
      ->setObjectName(QStringLiteral("ChartAction"));
}

}  // namespace velmora::ui
