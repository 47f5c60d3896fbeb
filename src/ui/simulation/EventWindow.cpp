// The event window: one short message about what happened in the game, gone by itself after ten seconds.
#include "ui/simulation/EventWindow.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>

#include "ui/common/FontSetup.h"

EventWindow::EventWindow(QWidget* parent, std::chrono::milliseconds lifetime)
    : QWidget(parent, Qt::Window), frame_(new QFrame(this)), messageLabel_(new QLabel(frame_)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("情報"));
  setFixedSize(231, 136);

  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);
  setAutoFillBackground(true);

  frame_->setObjectName(QStringLiteral("MessageFrame"));
  frame_->setGeometry(8, 0, 217, 129);
  frame_->setFrameShape(QFrame::Box);
  frame_->setFrameShadow(QFrame::Sunken);
  frame_->setPalette(white);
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

  lifetimeTimer_.setSingleShot(true);
  lifetimeTimer_.setInterval(lifetime);
  connect(&lifetimeTimer_, &QTimer::timeout, this, &QWidget::close);
  lifetimeTimer_.start();
}

void EventWindow::setMessage(const QString& text) { messageLabel_->setText(text); }

QString EventWindow::message() const { return messageLabel_->text(); }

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

void ShowEventMessage(QPointer<EventWindow>& eventWindow, const QString& text, QWidget* owner) {
  if (eventWindow.isNull()) eventWindow = new EventWindow(owner);
  eventWindow->show();
  eventWindow->setMessage(text);
}
