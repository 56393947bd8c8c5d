// The rectangles of a grid, and the floor holding only a pair that types 2, 3 and 4 start from.
#include "game/engine/hints/rectangle_corners.h"

#include <bit>

namespace game::inline engine::inline hints {

// Each pair of rows with each pair of columns gives four corners, kept only when they lie in
// exactly two boxes: a shares a box with b or with c, but not both. On 3x3 boxes, rows 0,1 with
// columns 0,4 pass because only a and c share a box. Columns 0,1 fail because all four corners are
// in one box. Rows 0,4 with columns 0,4 fail because the corners are in four boxes.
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
                    // Each kept rectangle goes in four times: the row sides as floor then roof,
                    // then the column sides. This keeps floor[i] and roof[i] on one column (here)
                    // or one row (below).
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

// Returns 0 unless the first floor cell has exactly two candidates and the second holds the same
// two. A roof cell lacking either value, or holding just the pair, also gives 0.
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

// Eliminations are left empty for the caller to fill in.
Step RectangleStep(Technique technique, const Rectangle& rectangle, ValueSet pair) {
    Step step;
    step.technique = technique;
    step.baseCells = {rectangle.floor[0], rectangle.floor[1], rectangle.roof[0], rectangle.roof[1]};
    step.values = pair;
    return step;
}

} // namespace game::inline engine::inline hints
