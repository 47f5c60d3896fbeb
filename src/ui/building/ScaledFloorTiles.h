// The floor drawing's artwork scaled once for each room size and screen scale: the background, the room tiles
// and the framed room tiles, each exactly as a stretched copy from the sheet draws it, so a redraw only copies
// pixels.
#pragma once

#include <array>

#include <QImage>

#include "core/building/FloorLayout.h"

namespace velmora::ui {

// The tiles of row 0 of the sheet (columns 0..5) for rooms of one size, in the screen's pixels.
struct ScaledRoomTiles {
  std::array<QImage, velmora::RooftopTileColumn + 1> Plain;
  // The same tiles with the selection frame already put over them: the mask ANDed, then the frame XORed.
  std::array<QImage, velmora::RooftopTileColumn + 1> Framed;
};

// The screens whose scale is a whole number (1, 2, 3 ...) put every room on whole pixels, so a tile scaled once
// is the same wherever it is drawn. These pictures are made for such a scale.

// The background tile stretched over the whole 300 × 300 drawing.
const QImage& ScaledFloorBackground(int scale);

// A tile of row 0 as the ground floor and the rooftop show it: 200 × 200, at the sheet's own size, from the sheet
// of the language in use.
const QImage& ScaledWholeTile(int column, int scale);

// The tiles for rooms of a size (a side of 1..300), from the sheet of the language in use, made on first use and
// kept for the program's life; the game uses three sizes.
const ScaledRoomTiles& ScaledRoomTilesOfSize(int size, int scale);

}  // namespace velmora::ui
