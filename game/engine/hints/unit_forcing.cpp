// Unit forcing chains: wherever a value goes in a row, column or box, singles lead to the same
// conclusion.
#include "game/engine/hints/forcing_branches.h"
#include "game/engine/hints/techniques.h"

namespace game::inline engine::inline hints {

// Values with two places first, then three: more branches make a chain no player follows.
constexpr int MAX_UNIT_BRANCHES = 3;

std::optional<Step> FindUnitForcingChain(const Board& board) {
    const GridGeometry& geometry = board.geometry();
    std::vector<SuppositionSet> sets;
    for (int count = 2; count <= MAX_UNIT_BRANCHES; ++count) {
        for (int unit = 0; unit < static_cast<int>(geometry.units().size()); ++unit) {
            for (int v = 1; v <= geometry.size(); ++v) {
                SuppositionSet set;
                set.unit = unit;
                for (int cell : geometry.unit(unit)) {
                    if (board.candidates(cell) & ValueBit(v)) {
                        set.suppositions.push_back({cell, v, true});
                    }
                }
                if (static_cast<int>(set.suppositions.size()) == count) {
                    sets.push_back(std::move(set));
                }
            }
        }
    }
    return FindCommonConclusion(board, sets, Technique::UnitForcingChain);
}

} // namespace game::inline engine::inline hints
