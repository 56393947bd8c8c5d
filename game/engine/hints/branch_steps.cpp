// Branch steps of a nested forcing chain: the simplest eliminations beyond singles.
#include "game/engine/hints/branch_steps.h"

#include "game/engine/hints/techniques.h"

#include <bit>

namespace gridlark {

std::optional<Step> FindBranchStep(const Board& branch) {
    if (std::optional<Step> locked = FindLockedCandidates(branch)) {
        return locked;
    }
    return FindSubset(branch, 2);
}

std::vector<ChainLink> RemovedLinks(const Step& step) {
    std::vector<ChainLink> links;
    for (const Elimination& elimination : step.eliminations) {
        for (ValueSet left = elimination.values; left; left &= static_cast<ValueSet>(left - 1)) {
            links.push_back({elimination.cell, std::countr_zero(left) + 1, false});
        }
    }
    return links;
}

} // namespace gridlark
