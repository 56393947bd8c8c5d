// XY-wing: a two-value pivot {x, y} whose pincers {x, z} and {y, z} leave z in one of them.
#include "game/engine/hints/techniques.h"

#include <bit>

namespace game::inline engine::inline hints {

// A two-value pivot {x, y} seeing pincers {x, z} and {y, z} that do not see each other: one pincer
// holds z whatever the pivot holds, so z leaves every cell that sees both pincers.
std::optional<Step> FindXYWing(const Board& board) {
    const GridGeometry& geometry = board.geometry();
    auto isPair = [&](int cell) {
        return !board.value(cell) && std::popcount(board.candidates(cell)) == 2;
    };
    for (int pivot = 0; pivot < geometry.cells(); ++pivot) {
        if (!isPair(pivot)) {
            continue;
        }
        const ValueSet pivotValues = board.candidates(pivot);
        const std::vector<int>& peers = geometry.peers(pivot);
        for (int a : peers) {
            if (!isPair(a)) {
                continue;
            }
            const ValueSet shared = board.candidates(a) & pivotValues;
            if (std::popcount(shared) != 1) {
                continue;
            }
            const ValueSet z = board.candidates(a) & static_cast<ValueSet>(~shared);
            const ValueSet other = pivotValues & static_cast<ValueSet>(~shared);
            for (int b : peers) {
                if (b == a || !isPair(b) || board.candidates(b) != (other | z) ||
                    geometry.Sees(a, b)) {
                    continue;
                }
                Step step;
                for (int cell : geometry.peers(a)) {
                    if (cell != b && cell != pivot && geometry.Sees(cell, b) &&
                        (board.candidates(cell) & z)) {
                        step.eliminations.push_back({cell, z});
                    }
                }
                if (!step.eliminations.empty()) {
                    step.technique = Technique::XYWing;
                    step.baseCells = {pivot, a, b};
                    step.values = z;
                    return step;
                }
            }
        }
    }
    return std::nullopt;
}

} // namespace game::inline engine::inline hints
