// Where the play screen's grid lies on the screen, and the sizes it is drawn with.

#pragma once

#include "game/engine/grid_shape.h"
#include "platform/forms/design_area.h"

namespace game::inline play {

// Where the play screen's grid lies. The screen is designed for the design area centred on the real
// screen; positions are worked out in pixels and converted to twips per axis.
struct PlayGeometry {
    int twipsX = 15;    // twips per pixel, horizontal
    int twipsY = 15;    // twips per pixel, vertical
    int x0 = 0;         // left of the design area, pixels (negative on a small screen)
    int top = 0;        // top of the design area, pixels
    int gridTop = 0;    // twips
    int gridLeft = 0;   // twips
    int gridExtent = 0; // twips, at most MAX_GRID_EXTENT
    int pitch = 0;      // twips from one cell to the next

    // The grid's top in pixels, from which the command rows are counted.
    int GridTopPixels() const { return top + 80; }
    int TwipsX(int pixels) const { return pixels * twipsX; }
    int TwipsY(int pixels) const { return pixels * twipsY; }
};

using platform::forms::DESIGN_HEIGHT;
using platform::forms::DESIGN_WIDTH;
inline constexpr int MAX_GRID_EXTENT = 8000;
// Pixels of black bar between two boxes of cells.
inline constexpr int BOX_GAP_PIXELS = 4;
// Neighbouring cells overlap by this many twips, so their single borders meet as one line.
inline constexpr int CELL_OVERLAP = 20;

// The geometry for a screen of `width` x `height` pixels and a grid of `shape`.
PlayGeometry ComputePlayGeometry(int width, int height, int twipsX, int twipsY, GridShape shape);

// Twips from the grid's edge to the cell `index` cells in along one axis: the pitch per cell and
// one box gap for every completed box of `boxSize` cells before it.
int CellOffset(int index, int boxSize, int pitch, int gapTwips);

} // namespace game::inline play
