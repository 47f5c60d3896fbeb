// Where the log and the chart open the first time: beside the main window where the screen has room, else over
// its window area, never over its caption or its menu.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace velmora::ui {

// The edge of the main window a window stands along.
enum class SideEdge { Top, Bottom };

// The top-left of a window frame of frameSize: to the right of mainFrame, else to its left, when it fits the
// screen's available area there; otherwise over the main window's content (the area under its menu), at the
// right, aligned with content's top or bottom and moved into the available area, its top never above content's.
QPoint SideWindowPlace(const QRect& mainFrame, const QRect& content, QSize frameSize, const QRect& available,
                       SideEdge edge);

}  // namespace velmora::ui
