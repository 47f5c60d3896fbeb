// Drives the modal windows a click opens: the action is armed first and runs once the window is up.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

// Runs act on the next modal window that is not `except` (polling every few milliseconds).
inline void WhenModal(std::function<void(QWidget*)> act, QWidget* except = nullptr, int attempts = 400) {
  QTimer::singleShot(5, [act = std::move(act), except, attempts]() mutable {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != nullptr && modal != except && modal->isVisible()) {
      act(modal);
    } else if (attempts > 0) {
      WhenModal(std::move(act), except, attempts - 1);
    }
  });
}

// Runs act on the next visible modal window of type T.
template <typename T>
void WhenModalOf(std::function<void(T&)> act, int attempts = 400) {
  QTimer::singleShot(5, [act = std::move(act), attempts]() mutable {
    auto* modal = qobject_cast<T*>(QApplication::activeModalWidget());
    if (modal != nullptr && modal->isVisible()) {
      act(*modal);
    } else if (attempts > 0) {
      WhenModalOf<T>(std::move(act), attempts - 1);
    }
  });
}

// Reads the next message box's text into `text` and presses its OK (or Yes) button.
inline void AnswerNextMessage(std::shared_ptr<QString> text, QWidget* except = nullptr) {
  WhenModal(
      [text](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (box == nullptr) return;
        *text = box->text();
        QAbstractButton* button = box->button(QMessageBox::Ok);
        if (button == nullptr) button = box->button(QMessageBox::Yes);
        if (button != nullptr) button->click();
      },
      except);
}
