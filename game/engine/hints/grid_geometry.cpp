/*
 * Builds a grid's units and each cell's peers once, from its size and box shape, using boxOf and
 * Sees to place and pair cells.
 */
#include "game/engine/hints/grid_geometry.h"

namespace gridlark {

GridGeometry::GridGeometry(int size, int boxWidth, int boxHeight)
    : size_(size), boxWidth_(boxWidth), boxHeight_(boxHeight), units_(3 * size),
      peers_(size * size) {
    // Rows fill units 0 to size-1, columns the next size, boxes the last size.
    for (int cell = 0; cell < cells(); ++cell) {
        units_[rowOf(cell)].push_back(cell);
        units_[size + columnOf(cell)].push_back(cell);
        units_[2 * size + boxOf(cell)].push_back(cell);
    }
    for (int cell = 0; cell < cells(); ++cell) {
        for (int other = 0; other < cells(); ++other) {
            if (other != cell && Sees(cell, other)) {
                peers_[cell].push_back(other);
            }
        }
    }
}

// Boxes are numbered row by row across stacks: with size 6, boxes 3 wide and 2 high, the cell at
// row 3, column 4 is in box 3/2*2 + 4/3 = 3.
int GridGeometry::boxOf(int cell) const {
    const int stacks = size_ / boxWidth_;
    return rowOf(cell) / boxHeight_ * stacks + columnOf(cell) / boxWidth_;
}

bool GridGeometry::Sees(int a, int b) const {
    return rowOf(a) == rowOf(b) || columnOf(a) == columnOf(b) || boxOf(a) == boxOf(b);
}

} // namespace gridlark
