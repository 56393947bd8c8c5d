// Branch steps of a nested forcing chain (the simplest eliminations beyond singles), and branches
// replayed move by move.
#include "game/engine/hints/branch_steps.h"

#include "game/engine/hints/chain_links.h"
#include "game/engine/hints/singles_probe.h"
#include "game/engine/hints/techniques.h"

#include <algorithm>
#include <bit>

namespace game::inline engine::inline hints {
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

Step RemovalOf(const ChainLink& supposition, Technique technique) {
    Step step;
    step.technique = technique;
    step.eliminations = {{supposition.cell, ValueBit(supposition.value)}};
    step.values = ValueBit(supposition.value);
    step.baseCells = {supposition.cell};
    step.chain = {supposition};
    return step;
}

std::optional<Step> FindInnerForcingStep(const Board& branch) {
    for (const ChainLink& supposition : ForcingSuppositions(branch)) {
        // Two-candidate cells only ("were it this, a contradiction; so it is the other"): they
        // come first, and probing every candidate of every branch would take longer than a player
        // waits for no more steps on the hardest puzzles known.
        if (std::popcount(branch.candidates(supposition.cell)) != 2) {
            break;
        }
        if (SinglesContradict(branch, supposition)) {
            return RemovalOf(supposition, Technique::ForcingChain);
        }
    }
    return std::nullopt;
}

bool IsBranchStep(const Board& branch, const BranchMove& move) {
    const std::optional<Step> step = FindBranchStep(branch);
    return step && SameLinks(RemovedLinks(*step), move);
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
             const BranchGoal& goal, BranchRules rules) {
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
        if (IsBranchStep(branch, move)) {
            for (const ChainLink& removed : move) {
                branch.Remove(removed.cell, ValueBit(removed.value));
            }
            continue;
        }
        // An inner chain's removal is sound wherever its supposition contradicts, so a trimmed
        // branch keeps it without asking for the same first one again.
        if (!rules.innerChains || move.size() != 1 ||
            !SinglesContradict(branch, {link.cell, link.value, true})) {
            return false;
        }
        branch.Remove(link.cell, ValueBit(link.value));
    }
    return goal(branch);
}

std::vector<BranchMove> TrimmedBranch(const Board& board, const ChainLink& supposition,
                                      std::vector<BranchMove> moves, const BranchGoal& goal,
                                      BranchRules rules) {
    for (int i = static_cast<int>(moves.size()) - 1; i >= 0; --i) {
        std::vector<BranchMove> without = moves;
        without.erase(without.begin() + i);
        if (LeadsTo(board, supposition, without, goal, rules)) {
            moves = std::move(without);
        }
    }
    return moves;
}

} // namespace game::inline engine::inline hints
