// Branch steps of a nested forcing chain (the simplest eliminations beyond singles), and branches
// replayed move by move.
#include "game/engine/hints/branch_steps.h"

#include "game/engine/hints/chain_links.h"
#include "game/engine/hints/techniques.h"

#include <algorithm>
#include <bit>

namespace gridlark {
namespace {

bool SameLinks(const BranchMove& a, const BranchMove& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const ChainLink& x, const ChainLink& y) {
                          return x.cell == y.cell && x.value == y.value && x.on == y.on;
                      });
}

} // namespace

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

bool Contradicted(const Board& branch) {
    return FindContradiction(branch).has_value();
}

bool LeadsTo(const Board& board, const ChainLink& supposition, const std::vector<BranchMove>& moves,
             const BranchGoal& goal) {
    Board branch = board;
    branch.Place(supposition.cell, supposition.value);
    for (const BranchMove& move : moves) {
        const ChainLink& link = move.front();
        if (link.on) {
            const bool naked = branch.candidates(link.cell) == ValueBit(link.value);
            if (!naked && SingleUnit(branch, link.cell, link.value) < 0) {
                return false;
            }
            branch.Place(link.cell, link.value);
            continue;
        }
        const std::optional<Step> step = FindBranchStep(branch);
        if (!step || !SameLinks(RemovedLinks(*step), move)) {
            return false;
        }
        ApplyStep(branch, *step);
    }
    return goal(branch);
}

std::vector<BranchMove> TrimmedBranch(const Board& board, const ChainLink& supposition,
                                      std::vector<BranchMove> moves, const BranchGoal& goal) {
    for (int i = static_cast<int>(moves.size()) - 1; i >= 0; --i) {
        std::vector<BranchMove> without = moves;
        without.erase(without.begin() + i);
        if (LeadsTo(board, supposition, without, goal)) {
            moves = std::move(without);
        }
    }
    return moves;
}

} // namespace gridlark
