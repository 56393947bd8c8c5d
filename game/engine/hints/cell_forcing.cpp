// Cell forcing chains: whichever candidate a cell holds, singles lead to the same conclusion.
#include "game/engine/hints/forcing_branches.h"
#include "game/engine/hints/techniques.h"

#include <bit>

namespace game::inline engine::inline hints {

// Cells of two candidates first, then three: more branches make a chain no player follows.
constexpr int MAX_CELL_BRANCHES = 3;

std::optional<Step> FindCellForcingChain(const Board& board) {
    const GridGeometry& geometry = board.geometry();
    std::vector<SuppositionSet> sets;
    for (int count = 2; count <= MAX_CELL_BRANCHES; ++count) {
        for (int cell = 0; cell < geometry.cells(); ++cell) {
            const ValueSet candidates = board.candidates(cell);
            if (board.value(cell) || std::popcount(candidates) != count) {
                continue;
            }
            SuppositionSet set;
            for (int v = 1; v <= geometry.size(); ++v) {
                if (candidates & ValueBit(v)) {
                    set.suppositions.push_back({cell, v, true});
                }
            }
            sets.push_back(std::move(set));
        }
    }
    return FindCommonConclusion(board, sets, Technique::CellForcingChain);
}

} // namespace game::inline engine::inline hints
