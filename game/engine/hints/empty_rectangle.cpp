// Empty rectangle: a box whose places for a value lie in one row and one column of it, and a
// strong link on the value that reaches across to one of those lines.
#include "game/engine/hints/single_value_links.h"
#include "game/engine/hints/techniques.h"

#include <algorithm>

namespace game::inline engine::inline hints {
namespace {

// A box's places for one value inside the cross of one of its rows and one of its columns.
struct Cross {
    int box; // unit index
    int row;
    int column;
    std::vector<int> places;
};

// The crosses of each box: every row and column of the box that between them hold all its places
// for the value, which lie in no single line (that would be locked candidates).
std::vector<Cross> CrossesOf(const Board& board, ValueSet bit) {
    const GridGeometry& geometry = board.geometry();
    std::vector<Cross> crosses;
    for (int box = 0; box < geometry.size(); ++box) {
        const int unit = geometry.boxUnit(box);
        const std::vector<int> places = PlacesIn(board, unit, bit);
        auto allIn = [&](auto inLine) { return std::all_of(places.begin(), places.end(), inLine); };
        const int firstRow = geometry.rowOf(places.empty() ? 0 : places.front());
        const int firstColumn = geometry.columnOf(places.empty() ? 0 : places.front());
        if (places.size() < 2 ||
            allIn([&](int cell) { return geometry.rowOf(cell) == firstRow; }) ||
            allIn([&](int cell) { return geometry.columnOf(cell) == firstColumn; })) {
            continue;
        }
        for (int cell : geometry.unit(unit)) {
            const int row = geometry.rowOf(cell), column = geometry.columnOf(cell);
            if (allIn([&](int place) {
                    return geometry.rowOf(place) == row || geometry.columnOf(place) == column;
                })) {
                crosses.push_back({unit, row, column, places});
            }
        }
    }
    return crosses;
}

} // namespace

// The box's places for a value lie in its row R and column C. A column outside the box's stack
// holds the value only in row R and in a row R2 outside the box's band: were the cell of row R2 and
// column C the value, that column's value would be in row R, and the box could hold it neither in
// row R nor in column C, so none at all. The same across, a row's strong link reaching column C.
// The step lists the box's places and the link's two cells (the one in the cross's line first),
// and the units: the box, the cross's row and column, and the link's line.
std::optional<Step> FindEmptyRectangle(const Board& board) {
    const GridGeometry& geometry = board.geometry();
    for (int v = 1; v <= geometry.size(); ++v) {
        const ValueSet bit = ValueBit(v);
        const std::vector<StrongLink> links = StrongLinksOf(board, bit);
        for (const Cross& cross : CrossesOf(board, bit)) {
            const int band = geometry.bandOf(cross.row), stack = geometry.stackOf(cross.column);
            for (const StrongLink& link : links) {
                const GridGeometry::UnitKind kind = geometry.unitKind(link.unit);
                if (kind == GridGeometry::UnitKind::Box) {
                    continue;
                }
                const bool column = kind == GridGeometry::UnitKind::Column;
                // The link's cell on the cross's line, its other cell, and the cell both see.
                auto onLine = [&](int cell) {
                    return column ? geometry.rowOf(cell) == cross.row
                                  : geometry.columnOf(cell) == cross.column;
                };
                const int near = onLine(link.a) ? link.a : link.b;
                const int far = near == link.a ? link.b : link.a;
                if (!onLine(near) || onLine(far) ||
                    (column ? geometry.stackOf(geometry.columnOf(near)) == stack
                            : geometry.bandOf(geometry.rowOf(near)) == band) ||
                    (column ? geometry.bandOf(geometry.rowOf(far)) == band
                            : geometry.stackOf(geometry.columnOf(far)) == stack)) {
                    continue;
                }
                const int target = column ? geometry.cellAt(geometry.rowOf(far), cross.column)
                                          : geometry.cellAt(cross.row, geometry.columnOf(far));
                if (!(board.candidates(target) & bit)) {
                    continue;
                }
                Step step;
                step.technique = Technique::EmptyRectangle;
                step.values = bit;
                step.eliminations = {{target, bit}};
                step.baseCells = cross.places;
                step.baseCells.push_back(near);
                step.baseCells.push_back(far);
                step.units = {cross.box, geometry.rowUnit(cross.row),
                              geometry.columnUnit(cross.column), link.unit};
                return step;
            }
        }
    }
    return std::nullopt;
}

} // namespace game::inline engine::inline hints
