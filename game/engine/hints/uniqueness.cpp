// Unique rectangle type 1 and BUG+1, the steps taken only when the puzzle is known to have one
// answer.
#include "game/engine/hints/techniques.h"

#include <array>
#include <bit>

namespace game::inline engine::inline hints {
namespace {

bool IsPair(const Board& board, int cell) {
    return !board.value(cell) && std::popcount(board.candidates(cell)) == 2;
}

// How many places `value` has in `unit`.
int PlacesIn(const Board& board, const std::vector<int>& unit, int value) {
    int places = 0;
    for (int cell : unit) {
        places += (board.candidates(cell) & ValueBit(value)) ? 1 : 0;
    }
    return places;
}

} // namespace

// Four empty cells at the corners of a rectangle over two rows, two columns and two boxes, three
// of them holding only {a, b}: were the fourth a or b too, a and b could be swapped around the
// rectangle and the puzzle would have two answers. With only one, the fourth is neither.
std::optional<Step> FindUniqueRectangle(const Board& board) {
    const GridGeometry& geometry = board.geometry();
    const int n = geometry.size();
    for (int r1 = 0; r1 < n; ++r1) {
        for (int r2 = r1 + 1; r2 < n; ++r2) {
            for (int c1 = 0; c1 < n; ++c1) {
                for (int c2 = c1 + 1; c2 < n; ++c2) {
                    const std::array<int, 4> corners = {
                        geometry.cellAt(r1, c1), geometry.cellAt(r1, c2), geometry.cellAt(r2, c1),
                        geometry.cellAt(r2, c2)};
                    const bool twoBoxes =
                        (geometry.boxOf(corners[0]) == geometry.boxOf(corners[1])) !=
                        (geometry.boxOf(corners[0]) == geometry.boxOf(corners[2]));
                    if (!twoBoxes) {
                        continue;
                    }
                    for (int odd = 0; odd < 4; ++odd) {
                        const int other = corners[(odd + 1) % 4];
                        const ValueSet pair = board.candidates(other);
                        std::vector<int> pairs;
                        for (int corner : corners) {
                            if (corner != corners[odd] && IsPair(board, corner) &&
                                board.candidates(corner) == pair) {
                                pairs.push_back(corner);
                            }
                        }
                        const ValueSet oddValues = board.candidates(corners[odd]);
                        if (pairs.size() != 3 || (oddValues & pair) == 0) {
                            continue;
                        }
                        Step step;
                        step.technique = Technique::UniqueRectangle;
                        step.baseCells = pairs;
                        step.values = pair;
                        step.eliminations = {
                            {corners[odd], static_cast<ValueSet>(oddValues & pair)}};
                        return step;
                    }
                }
            }
        }
    }
    return std::nullopt;
}

// Every empty cell but one holds two candidates and every candidate has two places in each of its
// units, but for one value that has three in the odd cell's row, column and box. Without that
// value the odd cell would leave a grid where every value can swap along closed loops, which has
// no answer or two; with one answer, the odd cell holds that value.
std::optional<Step> FindBugPlusOne(const Board& board) {
    const GridGeometry& geometry = board.geometry();
    const int n = geometry.size();
    int odd = -1;
    for (int cell = 0; cell < geometry.cells(); ++cell) {
        const int count = board.value(cell) ? 0 : std::popcount(board.candidates(cell));
        if (count == 3 && odd < 0) {
            odd = cell;
        } else if (count != 0 && count != 2) {
            return std::nullopt;
        }
    }
    if (odd < 0) {
        return std::nullopt;
    }
    const std::array<int, 3> oddUnits = geometry.unitsOf(odd);
    int extra = 0;
    for (int u = 0; u < 3 * n; ++u) {
        const bool oddUnit = u == oddUnits[0] || u == oddUnits[1] || u == oddUnits[2];
        for (int v = 1; v <= n; ++v) {
            const int places = PlacesIn(board, geometry.unit(u), v);
            if (places == 0 || places == 2) {
                continue;
            }
            if (places != 3 || !oddUnit || (extra && extra != v)) {
                return std::nullopt;
            }
            extra = v;
        }
    }
    if (!extra) {
        return std::nullopt;
    }
    Step step;
    step.technique = Technique::BugPlusOne;
    step.placedCell = odd;
    step.placedValue = extra;
    step.values = ValueBit(extra);
    step.units = {oddUnits.begin(), oddUnits.end()};
    return step;
}

} // namespace game::inline engine::inline hints
