// A candidate whose supposition meets a contradiction once its branch follows, besides singles, the
// simple steps that open where singles stop (locked candidates, pairs): a dynamic forcing chain;
// and one whose branch, where those stop too, also takes a shorter forcing chain of its own as one
// link: a nested forcing chain.
#include "game/engine/hints/branch_cache.h"
#include "game/engine/hints/branch_steps.h"
#include "game/engine/hints/chain_links.h"
#include "game/engine/hints/techniques.h"

#include <algorithm>

namespace game::inline engine::inline hints {
namespace {

// Branch steps one branch may take. Most branches run out of steps well before (each takes at
// least one candidate away); the bound keeps a hint quick where many would go on.
constexpr int MAX_BRANCH_STEPS = 24;
// Of the branches that meet a contradiction in the first round that has any, those with the fewest
// moves are cut down to what the contradiction needs; a few are enough to find a short one. A
// nested chain's branches are longer and dearer to replay, so fewer of them.
constexpr std::size_t MAX_TRIMMED = 8;
constexpr std::size_t MAX_NESTED_TRIMMED = 2;

// A supposition's branch as far as it has been followed.
struct Followed {
    const ChainLink* supposition;
    Board branch;
    std::vector<BranchMove> moves;
    bool open = true; // neither stuck nor contradicted
};

// Follows singles to their end, each placement a move; whether the branch met a contradiction.
bool PlaceSingles(Followed& followed) {
    const Branch singles =
        FollowSinglesInWaves(followed.branch, followed.branch.geometry().cells());
    for (const ChainLink& placement : singles.placements) {
        followed.moves.push_back({placement});
    }
    return singles.contradiction;
}

Step StepOf(const ChainLink& supposition, const std::vector<BranchMove>& moves,
            Technique technique) {
    Step step = RemovalOf(supposition, technique);
    for (const BranchMove& move : moves) {
        for (const ChainLink& link : move) {
            step.chain.push_back(link);
            step.baseCells.push_back(link.cell);
        }
    }
    return step;
}

// The next move of a branch where singles stop: a branch step, else, for a nested chain, an inner
// forcing chain.
std::optional<Step> NextMove(const Board& branch, BranchRules rules) {
    if (std::optional<Step> step = FindBranchStep(branch)) {
        return step;
    }
    return rules.innerChains ? FindInnerForcingStep(branch) : std::nullopt;
}

std::optional<Step> SteppedForcingChain(const Board& board, Technique technique) {
    const BranchRules rules{.innerChains = technique == Technique::NestedForcingChain};
    const std::vector<ChainLink> suppositions = ForcingSuppositions(board);
    std::vector<Followed> all;
    all.reserve(suppositions.size());
    for (const ChainLink& supposition : suppositions) {
        // A branch that singles alone lead to a contradiction is a plain forcing chain.
        const Branch& singles = SinglesBranchOf(board, supposition);
        if (singles.contradiction) {
            continue;
        }
        Followed followed{&supposition, board, {}};
        followed.branch.Place(supposition.cell, supposition.value);
        for (const ChainLink& placement : singles.placements) {
            followed.branch.Place(placement.cell, placement.value);
            followed.moves.push_back({placement});
        }
        all.push_back(std::move(followed));
    }
    // Breadth first: every open branch takes one more branch step and the singles it opens, round
    // by round, so the first contradictions met need the fewest branch steps.
    for (int round = 1; round <= MAX_BRANCH_STEPS; ++round) {
        std::vector<Followed*> contradicted;
        for (Followed& followed : all) {
            if (!followed.open) {
                continue;
            }
            const std::optional<Step> step = NextMove(followed.branch, rules);
            if (!step) {
                followed.open = false;
                continue;
            }
            ApplyStep(followed.branch, *step);
            followed.moves.push_back(RemovedLinks(*step));
            if (PlaceSingles(followed)) {
                followed.open = false;
                contradicted.push_back(&followed);
            }
        }
        if (contradicted.empty()) {
            continue;
        }
        std::stable_sort(
            contradicted.begin(), contradicted.end(),
            [](const Followed* a, const Followed* b) { return a->moves.size() < b->moves.size(); });
        const std::size_t trimmed = rules.innerChains ? MAX_NESTED_TRIMMED : MAX_TRIMMED;
        if (contradicted.size() > trimmed) {
            contradicted.resize(trimmed);
        }
        const ChainLink* shortestSupposition = nullptr;
        std::vector<BranchMove> shortest;
        for (const Followed* followed : contradicted) {
            std::vector<BranchMove> moves =
                TrimmedBranch(board, *followed->supposition, followed->moves, Contradicted, rules);
            if (!shortestSupposition || moves.size() < shortest.size()) {
                shortestSupposition = followed->supposition;
                shortest = std::move(moves);
            }
        }
        return StepOf(*shortestSupposition, shortest, technique);
    }
    return std::nullopt;
}

} // namespace

std::optional<Step> FindDynamicForcingChain(const Board& board) {
    return SteppedForcingChain(board, Technique::DynamicForcingChain);
}

std::optional<Step> FindNestedForcingChain(const Board& board) {
    return SteppedForcingChain(board, Technique::NestedForcingChain);
}

} // namespace game::inline engine::inline hints
