// The red frame over a room marked for placement, drawn over the room's tile.
#pragma once

class QPainter;
class QPoint;

namespace velmora::ui {

// Puts the frame over the size × size room whose top-left corner is at topLeft (in the window's measure) of a
// painter whose device has the given pixel ratio. The mask and the frame are stretched to the room's pixels
// without blending: AND with the mask blackens the border and keeps the inside, XOR with the frame then turns the
// black border pure red and leaves the inside as it was. The painter's composition mode is left as it was.
void DrawSelectionFrame(QPainter& painter, const QPoint& topLeft, int size, double devicePixelRatio);

}  // namespace velmora::ui
