// Unique rectangles of types 2 and 4: the floor, two corners of one side holding only a pair, and
// the roof, the other two, holding the pair and more. Both rest on the puzzle having one answer.
#include "game/engine/hints/single_value_links.h"
#include "game/engine/hints/techniques.h"

#include <algorithm>
#include <array>
#include <bit>

namespace gridlark {
namespace {

// Four empty cells at the corners of a rectangle over two rows, two columns and two boxes, seen
// from one side: the floor's two cells, then the roof's, floor and roof each sharing a line.
struct Rectangle {
    std::array<int, 2> floor;
    std::array<int, 2> roof;
};

// Every rectangle of the grid four times, once with each side as its floor: rows before columns,
// reading order.
std::vector<Rectangle> Rectangles(const GridGeometry& geometry) {
    const int n = geometry.size();
    std::vector<Rectangle> out;
    for (int r1 = 0; r1 < n; ++r1) {
        for (int r2 = r1 + 1; r2 < n; ++r2) {
            for (int c1 = 0; c1 < n; ++c1) {
                for (int c2 = c1 + 1; c2 < n; ++c2) {
                    const int a = geometry.cellAt(r1, c1), b = geometry.cellAt(r1, c2);
                    const int c = geometry.cellAt(r2, c1), d = geometry.cellAt(r2, c2);
                    const bool twoBoxes = (geometry.boxOf(a) == geometry.boxOf(b)) !=
                                          (geometry.boxOf(a) == geometry.boxOf(c));
                    if (!twoBoxes) {
                        continue;
                    }
                    out.push_back({{a, b}, {c, d}});
                    out.push_back({{c, d}, {a, b}});
                    out.push_back({{a, c}, {b, d}});
                    out.push_back({{b, d}, {a, c}});
                }
            }
        }
    }
    return out;
}

// The pair both floor cells hold and nothing else, with both roof cells holding it and more; 0
// for none.
ValueSet FloorPair(const Board& board, const Rectangle& rectangle) {
    const ValueSet pair = board.candidates(rectangle.floor[0]);
    if (std::popcount(pair) != 2 || board.candidates(rectangle.floor[1]) != pair) {
        return 0;
    }
    for (int cell : rectangle.roof) {
        const ValueSet held = board.candidates(cell);
        if ((held & pair) != pair || held == pair) {
            return 0;
        }
    }
    return pair;
}

Step RectangleStep(Technique technique, const Rectangle& rectangle, ValueSet pair) {
    Step step;
    step.technique = technique;
    step.baseCells = {rectangle.floor[0], rectangle.floor[1], rectangle.roof[0], rectangle.roof[1]};
    step.values = pair;
    return step;
}

} // namespace

// Type 2: both roof cells hold the pair and one value x more, the same. Were neither x, all four
// would hold only the pair, and it could be swapped around the rectangle: two answers. So one roof
// cell is x, and x leaves every cell that sees both.
std::optional<Step> FindUniqueRectangleType2(const Board& board) {
    for (const Rectangle& rectangle : Rectangles(board.geometry())) {
        const ValueSet pair = FloorPair(board, rectangle);
        const ValueSet extra = static_cast<ValueSet>(board.candidates(rectangle.roof[0]) & ~pair);
        if (!pair || std::popcount(extra) != 1 ||
            board.candidates(rectangle.roof[1]) != board.candidates(rectangle.roof[0])) {
            continue;
        }
        Step step = RectangleStep(Technique::UniqueRectangleType2, rectangle, pair);
        step.eliminations = SeeingBoth(board, rectangle.roof[0], rectangle.roof[1], extra);
        if (!step.eliminations.empty()) {
            return step;
        }
    }
    return std::nullopt;
}

// Type 4: a line (or box) the roof cells share holds one value a of the pair only in them, so one
// of them is a. Were either the pair's other value b, the two would hold a and b, and the pair
// could be swapped around the rectangle: two answers. So b leaves both roof cells. The step's unit
// is that line or box.
std::optional<Step> FindUniqueRectangleType4(const Board& board) {
    const GridGeometry& geometry = board.geometry();
    for (const Rectangle& rectangle : Rectangles(geometry)) {
        const ValueSet pair = FloorPair(board, rectangle);
        if (!pair) {
            continue;
        }
        for (int unit : geometry.unitsOf(rectangle.roof[0])) {
            for (ValueSet a :
                 {static_cast<ValueSet>(pair & -pair), static_cast<ValueSet>(pair & (pair - 1))}) {
                const std::vector<int> places = PlacesIn(board, unit, a);
                const bool onlyRoof = places.size() == 2 &&
                                      places[0] == std::min(rectangle.roof[0], rectangle.roof[1]) &&
                                      places[1] == std::max(rectangle.roof[0], rectangle.roof[1]);
                if (!onlyRoof) {
                    continue;
                }
                const ValueSet b = static_cast<ValueSet>(pair & ~a);
                Step step = RectangleStep(Technique::UniqueRectangleType4, rectangle, pair);
                step.units = {unit};
                step.eliminations = {{rectangle.roof[0], b}, {rectangle.roof[1], b}};
                return step;
            }
        }
    }
    return std::nullopt;
}

} // namespace gridlark
