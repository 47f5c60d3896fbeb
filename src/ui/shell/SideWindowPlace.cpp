// Where the log and the chart open the first time: beside the main window where the screen has room, else over
// its window area, never over its caption or its menu.
#include "ui/shell/SideWindowPlace.h"

#include <algorithm>

namespace velmora::ui {

QPoint SideWindowPlace(const QRect& mainFrame, const QRect& content, QSize frameSize, const QRect& available,
                       SideEdge edge) {
  const auto top = [&](const QRect& along) {
    return edge == SideEdge::Top ? along.top() : along.bottom() + 1 - frameSize.height();
  };
  for (const int left : {mainFrame.right() + 1, mainFrame.left() - frameSize.width()}) {
    const QRect beside(QPoint(left, top(mainFrame)), frameSize);
    if (available.contains(beside)) return beside.topLeft();
  }
  // Over the content: kept on the screen, except that a window taller than the room below the menu reaches down
  // off it rather than up over the caption.
  QPoint over(content.right() + 1 - frameSize.width(), top(content));
  over.setX(std::max(std::min(over.x(), available.right() + 1 - frameSize.width()), available.left()));
  over.setY(std::min(over.y(), available.bottom() + 1 - frameSize.height()));
  over.setY(std::max({over.y(), content.top(), available.top()}));
  return over;
}

}  // namespace velmora::ui
