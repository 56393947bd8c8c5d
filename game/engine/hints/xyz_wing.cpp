// XYZ-wing: a three-value pivot and two two-value pincers, removing z where all three are seen.
#include "game/engine/hints/techniques.h"

#include <bit>

namespace game::inline engine::inline hints {

// A pivot {x, y, z} seeing two-value pincers {x, z} and {y, z}: whatever the pivot holds, it or a
// pincer holds z, so z leaves every cell that sees all three.
std::optional<Step> FindXYZWing(const Board& board) {
    const GridGeometry& geometry = board.geometry();
    auto isPair = [&](int cell) {
        return !board.value(cell) && std::popcount(board.candidates(cell)) == 2;
    };
    for (int pivot = 0; pivot < geometry.cells(); ++pivot) {
        const ValueSet pivotValues = board.candidates(pivot);
        if (board.value(pivot) || std::popcount(pivotValues) != 3) {
            continue;
        }
        const std::vector<int>& peers = geometry.peers(pivot);
        for (int a : peers) {
            if (!isPair(a) || (board.candidates(a) & ~pivotValues)) {
                continue;
            }
            for (int b : peers) {
                if (b <= a || !isPair(b) || (board.candidates(b) & ~pivotValues) ||
                    board.candidates(b) == board.candidates(a)) {
                    continue;
                }
                const ValueSet z = board.candidates(a) & board.candidates(b);
                Step step;
                for (int cell : peers) {
                    if (cell != a && cell != b && (board.candidates(cell) & z) &&
                        geometry.Sees(cell, a) && geometry.Sees(cell, b)) {
                        step.eliminations.push_back({cell, z});
                    }
                }
                if (!step.eliminations.empty()) {
                    step.technique = Technique::XYZWing;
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
