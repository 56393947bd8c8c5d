// Unique rectangle type 3: the roof's values beyond the pair, taken as one cell, make a naked
// subset with other cells of a unit the roof shares.
#include "game/engine/hints/combinations.h"
#include "game/engine/hints/rectangle_corners.h"
#include "game/engine/hints/techniques.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace game::inline engine::inline hints {
namespace {

// Four cells at most, roof included, as the naked subsets go no further than quads.
constexpr int MAX_SUBSET_CELLS = 4;

// The subset of `others` cells besides the roof in `unit`, the first in reading order, with what
// it removes; none when no such subset removes anything.
std::optional<Step> SubsetWithRoof(const Board& board, const Rectangle& rectangle, ValueSet pair,
                                   int unit, int others) {
    const ValueSet extra = static_cast<ValueSet>(
        (board.candidates(rectangle.roof[0]) | board.candidates(rectangle.roof[1])) & ~pair);
    std::vector<int> open;
    for (int cell : board.geometry().unit(unit)) {
        if (!board.value(cell) && cell != rectangle.roof[0] && cell != rectangle.roof[1]) {
            open.push_back(cell);
        }
    }
    std::optional<Step> found;
    VisitCombinations(static_cast<int>(open.size()), others, [&](const std::vector<int>& pick) {
        ValueSet held = extra;
        for (int i : pick) {
            held |= board.candidates(open[i]);
        }
        if (std::popcount(held) != others + 1) {
            return false;
        }
        Step step = RectangleStep(Technique::UniqueRectangleType3, rectangle, pair);
        for (int i : pick) {
            step.baseCells.push_back(open[i]);
        }
        for (int i = 0; i < static_cast<int>(open.size()); ++i) {
            const ValueSet lost = board.candidates(open[i]) & held;
            if (lost && std::find(pick.begin(), pick.end(), i) == pick.end()) {
                step.eliminations.push_back({open[i], lost});
            }
        }
        if (step.eliminations.empty()) {
            return false;
        }
        step.units = {unit};
        found = std::move(step);
        return true;
    });
    return found;
}

} // namespace

// The roof holds the pair and more. Were neither roof cell one of its values beyond the pair, all
// four corners would hold only the pair, and it could be swapped around the rectangle: two answers.
// So the roof holds one of those values, as one cell holding only them would; with k - 1 other
// cells of a unit the roof shares that hold between them only k values, the extra ones counted,
// those k values fill that cell and them, and leave the rest of the unit. The fewest cells first.
// The step's cells: the floor's two, the roof's, then the subset's others; its unit the one they
// share.
std::optional<Step> FindUniqueRectangleType3(const Board& board) {
    const GridGeometry& geometry = board.geometry();
    std::vector<std::pair<Rectangle, ValueSet>> floored;
    for (const Rectangle& rectangle : Rectangles(geometry)) {
        if (const ValueSet pair = FloorPair(board, rectangle)) {
            floored.emplace_back(rectangle, pair);
        }
    }
    for (int others = 1; others < MAX_SUBSET_CELLS; ++others) {
        for (const auto& [rectangle, pair] : floored) {
            for (int unit : geometry.unitsOf(rectangle.roof[0])) {
                const std::vector<int>& members = geometry.unit(unit);
                if (std::find(members.begin(), members.end(), rectangle.roof[1]) == members.end()) {
                    continue;
                }
                if (std::optional<Step> step =
                        SubsetWithRoof(board, rectangle, pair, unit, others)) {
                    return step;
                }
            }
        }
    }
    return std::nullopt;
}

} // namespace game::inline engine::inline hints
