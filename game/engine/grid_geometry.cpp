#include "game/engine/hints/grid_geometry.h"

#include <algorithm>

namespace gridlark {

GridGeometry::GridGeometry(int size, int boxWidth, int boxHeight)
    : size_(size), boxWidth_(boxWidth), boxHeight_(boxHeight), units_(3 * size),
      peers_(size * size) {
    for (int cell = 0; cell < cells(); ++cell) {
        units_[rowOf(cell)].push_back(cell);
        units_[size + columnOf(cell)].push_back(cell);
        units_[2 * size + boxOf(cell)].push_back(cell);
    }
    // A cell's peers are the other cells of its three units, in reading order.
    for (int cell = 0; cell < cells(); ++cell) {
        std::vector<int>& peers = peers_[cell];
        for (int unit : {rowOf(cell), size + columnOf(cell), 2 * size + boxOf(cell)}) {
            peers.insert(peers.end(), units_[unit].begin(), units_[unit].end());
        }
        std::sort(peers.begin(), peers.end());
        peers.erase(std::unique(peers.begin(), peers.end()), peers.end());
        peers.erase(std::find(peers.begin(), peers.end(), cell));
    }
}

int GridGeometry::boxOf(int cell) const {
    const int stacks = size_ / boxWidth_;
    return rowOf(cell) / boxHeight_ * stacks + columnOf(cell) / boxWidth_;
}

bool GridGeometry::Sees(int a, int b) const {
    return rowOf(a) == rowOf(b) || columnOf(a) == columnOf(b) || boxOf(a) == boxOf(b);
}

} // namespace gridlark
