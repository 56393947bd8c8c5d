// Builds a grid shape's units and the cells each cell sees, kept once for each shape.

#include "game/engine/grid_geometry.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>

namespace game::inline engine {
namespace {

constexpr int MAX_SIDE = 16;

// Rounds up; for example, size 9 with boxes 4 high gives 3 bands, the last one a single row.
int CeilDiv(int a, int b) {
    return (a + b - 1) / b;
}

} // namespace

// Members are set in declaration order, so the clamped size_ bounds the box sides. A 9 x 9 grid in
// 3 x 3 boxes has 18 + 9 = 27 units and 81 peer lists.
GridGeometry::GridGeometry(GridShape shape)
    : size_(std::clamp(shape.size, 1, MAX_SIDE)), boxWidth_(std::clamp(shape.boxWidth, 1, size_)),
      boxHeight_(std::clamp(shape.boxHeight, 1, size_)), bands_(CeilDiv(size_, boxHeight_)),
      stacks_(CeilDiv(size_, boxWidth_)), units_(2 * size_ + bands_ * stacks_),
      peers_(size_ * size_) {
    // Cells are visited in reading order, so each unit lists its cells in reading order.
    for (int cell = 0; cell < cells(); ++cell) {
        units_[rowUnit(rowOf(cell))].push_back(cell);
        units_[columnUnit(columnOf(cell))].push_back(cell);
        units_[boxUnit(boxOf(cell))].push_back(cell);
    }
    for (int cell = 0; cell < cells(); ++cell) {
        std::vector<int>& peers = peers_[cell];
        for (int unit : unitsOf(cell)) {
            peers.insert(peers.end(), units_[unit].begin(), units_[unit].end());
        }
        // Sorting, then dropping repeats, removes the cells the box shares with the row or column.
        // The cell itself is always present in its own units, so find never returns end. On 9 x 9
        // each cell ends with 20 peers.
        std::sort(peers.begin(), peers.end());
        peers.erase(std::unique(peers.begin(), peers.end()), peers.end());
        peers.erase(std::find(peers.begin(), peers.end(), cell));
    }
}

bool GridGeometry::Sees(int a, int b) const {
    return rowOf(a) == rowOf(b) || columnOf(a) == columnOf(b) || boxOf(a) == boxOf(b);
}

// Row wins over column and column over box; two cells in the same row and box give the row unit.
int GridGeometry::sharedUnit(int a, int b) const {
    if (rowOf(a) == rowOf(b)) {
        return rowUnit(rowOf(a));
    }
    if (columnOf(a) == columnOf(b)) {
        return columnUnit(columnOf(a));
    }
    return boxOf(a) == boxOf(b) ? boxUnit(boxOf(a)) : -1;
}

const GridGeometry& GeometryOf(GridShape shape) {
    static std::mutex guard;
    // Keyed by the raw shape fields, so two shapes that clamp alike still get separate entries.
    // Entries are never removed, so each returned reference stays valid for the whole run.
    static std::map<std::tuple<int, int, int>, std::unique_ptr<GridGeometry>> shapes;
    // Held across the lookup and the build, so concurrent first calls for one shape build it only
    // once.
    const std::lock_guard<std::mutex> lock(guard);
    // operator[] inserts an empty pointer the first time a shape is asked for, which the check
    // below fills.
    std::unique_ptr<GridGeometry>& geometry = shapes[{shape.size, shape.boxWidth, shape.boxHeight}];
    if (!geometry) {
        geometry = std::make_unique<GridGeometry>(shape);
    }
    return *geometry;
}

} // namespace game::inline engine
