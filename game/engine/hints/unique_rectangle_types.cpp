// Unique rectangles of types 2 and 4: the floor, two corners of one side holding only a pair, and
// the roof, the other two, holding the pair and more. Both rest on the puzzle having one answer.
#include "game/engine/hints/rectangle_corners.h"
#include "game/engine/hints/single_value_links.h"
#include "game/engine/hints/techniques.h"

#include <algorithm>
#include <bit>

namespace game::inline engine::inline hints {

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

} // namespace game::inline engine::inline hints
