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
    : QWidget(parent, Qt::Window), Frame1(new QFrame(this)), Mes(new QLabel(Frame1)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("情報"));
  setFixedSize(231, 136);

  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);
  setAutoFillBackground(true);

  Frame1->setObjectName(QStringLiteral("Frame1"));
  Frame1->setGeometry(8, 0, 217, 129);
  Frame1->setFrameShape(QFrame::Box);
  Frame1->setFrameShadow(QFrame::Sunken);
  Frame1->setPalette(white);
  Frame1->setAutoFillBackground(true);
  Frame1->setAcceptDrops(true);
  Frame1->installEventFilter(this);

  Mes->setObjectName(QStringLiteral("Mes"));
  Mes->setGeometry(8, 16, 201, 105);
  Mes->setAlignment(Qt::AlignRight | Qt::AlignTop);
  Mes->setWordWrap(true);
  Mes->setFont(GameFont(12, true));
  Mes->setAttribute(Qt::WA_TranslucentBackground);
  Mes->installEventFilter(this);

  Timers.setSingleShot(true);
  Timers.setInterval(lifetime);
  connect(&Timers, &QTimer::timeout, this, &QWidget::close);
  Timers.start();
}

void EventWindow::SetMessage(const QString& text) { Mes->setText(text); }

QString EventWindow::Message() const { return Mes->text(); }

bool EventWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Mes && event->type() == QEvent::MouseButtonRelease) {
    const auto* click = static_cast<QMouseEvent*>(event);
    if (click->button() == Qt::LeftButton && Mes->rect().contains(click->position().toPoint())) {
      close();
      return true;
    }
  }
  // Dropping anything onto the frame dismisses the message, as a click does.
  if (watched == Frame1 && event->type() == QEvent::DragEnter) {
    static_cast<QDragEnterEvent*>(event)->acceptProposedAction();
    return true;
  }
  if (watched == Frame1 && event->type() == QEvent::Drop) {
    static_cast<QDropEvent*>(event)->acceptProposedAction();
    close();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void ShowEventMessage(QPointer<EventWindow>& eventWindow, const QString& text, QWidget* owner) {
  if (eventWindow.isNull()) eventWindow = new EventWindow(owner);
  eventWindow->show();
  eventWindow->SetMessage(text);
}
