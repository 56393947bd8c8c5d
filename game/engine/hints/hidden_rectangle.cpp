// Hidden unique rectangle: one corner holding only the pair, and the two lines through the
// opposite corner holding one value of the pair only at corners of the rectangle.
#include "game/engine/hints/rectangle_corners.h"
#include "game/engine/hints/single_value_links.h"
#include "game/engine/hints/techniques.h"

#include <bit>

namespace game::inline engine::inline hints {
namespace {

// The row or column two cells of a rectangle's side share.
int LineOf(const GridGeometry& geometry, int a, int b) {
    return geometry.rowOf(a) == geometry.rowOf(b) ? geometry.rowUnit(geometry.rowOf(a))
                                                  : geometry.columnUnit(geometry.columnOf(a));
}

// `line` holds the value of `bit` only in `a` and `b`.
bool OnlyAt(const Board& board, int line, ValueSet bit, int a, int b) {
    const std::vector<int> places = PlacesIn(board, line, bit);
    return places.size() == 2 &&
           ((places[0] == a && places[1] == b) || (places[0] == b && places[1] == a));
}

} // namespace

// Corner A holds only the pair {a, b}, and every corner holds both. The row and the column through
// the opposite corner D hold b only at corners. Were D a, those lines would put b in both corners
// beside D, A (seeing both) would be a, and all four would hold only the pair, which could
// be swapped around the rectangle: two answers. So a leaves D. The step's cells: A, the corner
// beside A on the floor's line, the one beside A across, then D; its units the two lines through
// D, the one it shares with the third cell first.
std::optional<Step> FindHiddenUniqueRectangle(const Board& board) {
    const GridGeometry& geometry = board.geometry();
    for (const Rectangle& rectangle : Rectangles(geometry)) {
        for (int side = 0; side < 2; ++side) {
            const int a = rectangle.floor[side], b = rectangle.floor[1 - side];
            const int c = rectangle.roof[side], d = rectangle.roof[1 - side];
            const ValueSet pair = board.candidates(a);
            const bool allHoldPair =
                std::popcount(pair) == 2 && (board.candidates(b) & pair) == pair &&
                (board.candidates(c) & pair) == pair && (board.candidates(d) & pair) == pair;
            if (!allHoldPair) {
                continue;
            }
            const int roofLine = LineOf(geometry, c, d), crossLine = LineOf(geometry, b, d);
            for (ValueSet linked :
                 {static_cast<ValueSet>(pair & -pair), static_cast<ValueSet>(pair & (pair - 1))}) {
                if (!OnlyAt(board, roofLine, linked, c, d) ||
                    !OnlyAt(board, crossLine, linked, b, d)) {
                    continue;
                }
                Step step;
                step.technique = Technique::HiddenUniqueRectangle;
                step.baseCells = {a, b, c, d};
                step.units = {roofLine, crossLine};
                step.values = pair;
                step.eliminations = {{d, static_cast<ValueSet>(pair & ~linked)}};
                return step;
            }
        }
    }
    return std::nullopt;
}

} // namespace game::inline engine::inline hints
