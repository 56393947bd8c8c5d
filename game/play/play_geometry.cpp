// Works out the grid's cell size and place for a screen, in pixels and then twips.

#include "game/play/play_geometry.h"

#include "game/engine/grid_geometry.h"
#include "game/engine/rounding.h"

#include <algorithm>

namespace game::inline play {

PlayGeometry ComputePlayGeometry(int width, int height, int twipsX, int twipsY, GridShape shape) {
    PlayGeometry g;
    g.twipsX = twipsX;
    g.twipsY = twipsY;
    g.x0 = (width - DESIGN_WIDTH) / 2;
    g.top = (height - DESIGN_HEIGHT) / 2;
    g.gridTop = (g.top + 80) * twipsY;
    g.gridLeft = (g.x0 + 80) * twipsX;
    g.gridExtent = std::min(640 * twipsY, MAX_GRID_EXTENT);
    const int gaps = BOX_GAP_PIXELS * twipsX * (shape.boxWidth - 1);
    g.pitch =
        static_cast<int>(RoundHalfEven(static_cast<double>(g.gridExtent - gaps) / shape.size));
    return g;
}

int CellOffset(int index, int boxSize, int pitch, int gapTwips) {
    return index * pitch + BoxesBefore(index, boxSize) * gapTwips;
}

} // namespace game::inline play
