// The event window: one short message about what happened in the game and its game date, gone by itself after ten
// seconds.
#include "ui/simulation/EventWindow.h"

#include <algorithm>

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPalette>
#include <QTimer>

#include "ui/common/FontSetup.h"
#include "ui/common/TextColours.h"
#include "ui/common/UiText.h"

namespace velmora::ui {

namespace {

// The message is written on a white page whatever the desktop's palette: its texts are the game's dark text.
const QColor PageColour{255, 255, 255};

}  // namespace

EventWindow::EventWindow(QWidget* parent, std::chrono::milliseconds lifetime)
    // A tool window of its owner: the window manager keeps it above the main window while it lives, so a click
    // into the game does not hide the message.
    : QWidget(parent, Qt::Tool),
      frame_(new QFrame(this)),
      messageLabel_(new QLabel(frame_)),
      dateLabel_(new QLabel(frame_)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("EventWindow"));
  setFixedSize(231, 136);

  UseGameColours(this, PageColour);
  setAutoFillBackground(true);

  frame_->setObjectName(QStringLiteral("MessageFrame"));
  frame_->setGeometry(8, 0, 217, 129);
  frame_->setFrameShape(QFrame::Box);
  frame_->setFrameShadow(QFrame::Sunken);
  UseGameColours(frame_, PageColour);
  frame_->setAutoFillBackground(true);
  frame_->setAcceptDrops(true);
  frame_->installEventFilter(this);

  messageLabel_->setObjectName(QStringLiteral("MessageLabel"));
  messageLabel_->setGeometry(8, 16, 201, 105);
  messageLabel_->setAlignment(Qt::AlignRight | Qt::AlignTop);
  messageLabel_->setWordWrap(true);
  messageLabel_->setFont(GameFont(12, true));
  messageLabel_->setAttribute(Qt::WA_TranslucentBackground);
  messageLabel_->installEventFilter(this);

  // The date takes the blank strip above the message, in the window's small face.
  dateLabel_->setObjectName(QStringLiteral("DateLabel"));
  dateLabel_->setGeometry(8, 2, 201, 14);
  dateLabel_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  dateLabel_->setFont(GameFont(8, false));
  dateLabel_->setAttribute(Qt::WA_TranslucentBackground);

  auto* lifetimeTimer = new QTimer(this);
  lifetimeTimer->setObjectName(QStringLiteral("LifetimeTimer"));
  lifetimeTimer->setSingleShot(true);
  lifetimeTimer->setInterval(lifetime);
  connect(lifetimeTimer, &QTimer::timeout, this, &QWidget::close);
  lifetimeTimer->start();
  retranslate(QString());
}

void EventWindow::retranslate(const QString& date) {
  setWindowTitle(UiTr("情報"));
  frame_->setAccessibleName(UiTr("お知らせ"));
  dateLabel_->setText(date);
}

void EventWindow::setMessage(const QString& text, const QString& date, Tone tone) {
  QPalette palette = messageLabel_->palette();
  palette.setColor(QPalette::WindowText, tone == Tone::Warning ? WarningRedOn(PageColour) : GameText);
  messageLabel_->setPalette(palette);
  messageLabel_->setText(text);
  dateLabel_->setText(date);
}

bool EventWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == messageLabel_ && event->type() == QEvent::MouseButtonRelease) {
    const auto* click = static_cast<QMouseEvent*>(event);
    if (click->button() == Qt::LeftButton && messageLabel_->rect().contains(click->position().toPoint())) {
      close();
      return true;
    }
  }
  // Dropping anything onto the frame dismisses the message, as a click does.
  if (watched == frame_ && event->type() == QEvent::DragEnter) {
    static_cast<QDragEnterEvent*>(event)->acceptProposedAction();
    return true;
  }
  if (watched == frame_ && event->type() == QEvent::Drop) {
    static_cast<QDropEvent*>(event)->acceptProposedAction();
    close();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

std::vector<KeyUse> EventWindow::KeyUses() {
  return {{QStringLiteral("Esc / Enter / Space"), UiTr("出来事の窓"), UiTr("お知らせを閉じます")}};
}

void EventWindow::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: close(); break;
    default: QWidget::keyPressEvent(event);
  }
}

void PlaceOver(QWidget& window, const QWidget& owner) {
  // The area below the owner's menu bar; the window is centred there, its frame included.
  const auto* mainWindow = qobject_cast<const QMainWindow*>(&owner);
  const QWidget* area =
      mainWindow != nullptr && mainWindow->centralWidget() != nullptr ? mainWindow->centralWidget() : &owner;
  const QRect areaOnScreen(area->mapToGlobal(QPoint(0, 0)), area->size());
  // Not shown yet, the window has no frame of its own; the owner's frame is the best guess of its size.
  const QRect ownerFrame = owner.frameGeometry();
  const QRect ownerClient = owner.geometry();
  const QMargins frame(ownerClient.left() - ownerFrame.left(), ownerClient.top() - ownerFrame.top(),
                       ownerFrame.right() - ownerClient.right(), ownerFrame.bottom() - ownerClient.bottom());
  const QSize framed = window.size().grownBy(frame);
  QPoint at = areaOnScreen.center() - QPoint(framed.width() / 2, framed.height() / 2);
  // An area smaller than the window: the frame's top-left corner stays inside it, clear of the menu bar.
  at.setX(std::max(at.x(), areaOnScreen.left()));
  at.setY(std::max(at.y(), areaOnScreen.top()));
  window.move(at);
}

void ShowEventMessage(QPointer<EventWindow>& eventWindow, const QString& text, const QString& date, QWidget* owner,
                      EventWindow::Tone tone) {
  // A window that has closed is deleted at the next turn of the event loop: a message arriving before then would
  // vanish with it, so it gets a window of its own.
  if (eventWindow.isNull() || eventWindow->isHidden()) {
    eventWindow = new EventWindow(owner);
    if (owner != nullptr) PlaceOver(*eventWindow, *owner);
  }
  eventWindow->show();
  eventWindow->setMessage(text, date, tone);
}

}  // namespace velmora::ui
