// Finds the cell of the grid a label shows.

#include "game/play/label_layout.h"

namespace game::inline play {

int CellOfLabel(const GridGeometry& geometry, int label) {
    if (label < 0) {
        return -1;
    }
    const int row = label / LAYOUT_STRIDE;
    const int column = label % LAYOUT_STRIDE;
    return row < geometry.size() && column < geometry.size() ? geometry.cellAt(row, column) : -1;
}

} // namespace game::inline play
