// The order in which Tab moves the focus through a window's controls.
#pragma once

#include <initializer_list>

#include <QWidget>

namespace velmora::ui {

// Tab goes from each widget of the list to the next one (the order a player reads the window in).
inline void SetTabOrder(std::initializer_list<QWidget*> widgets) {
  QWidget* previous = nullptr;
  for (QWidget* widget : widgets) {
    if (previous != nullptr) QWidget::setTabOrder(previous, widget);
    previous = widget;
  }
}

}  // namespace velmora::ui
