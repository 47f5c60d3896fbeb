// Whether a drawing shows a tile stretched over a square without smoothing, the way the floor view draws it.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

namespace velmora::testing {

// Every pixel of the square (less an inset at its edges) is a pixel of the tile at the matching place, or at
// one of its eight neighbours, since the stretch may round either way: no pixel is blended.
inline bool ShowsTile(const QImage& drawn, const QRect& square, const QImage& tile, int inset = 0) {
  for (int y = square.top() + inset; y <= square.bottom() - inset; ++y)
    for (int x = square.left() + inset; x <= square.right() - inset; ++x) {
      const int sx = (x - square.left()) * tile.width() / square.width();
      const int sy = (y - square.top()) * tile.height() / square.height();
      bool found = false;
      for (int dy = -1; dy <= 1 && !found; ++dy)
        for (int dx = -1; dx <= 1 && !found; ++dx) {
          const QPoint s(sx + dx, sy + dy);
          found = tile.rect().contains(s) && tile.pixel(s) == drawn.pixel(x, y);
        }
      if (!found) return false;
    }
  return true;
}

}  // namespace velmora::testing
