// A candidate whose supposition meets a contradiction by the shortest chain of singles, and the
// last resort: one whose branch a budgeted search shows empty when the board has one answer.
#include "game/engine/hints/branch_cache.h"
#include "game/engine/hints/branch_steps.h"
#include "game/engine/hints/chain_links.h"
#include "game/engine/hints/techniques.h"

#include <algorithm>

namespace game::inline engine::inline hints {
namespace {

// Branches the search may open to count a board's answers: far more than a puzzle with one answer
// needs, few enough that a hint never hangs.
constexpr long ANSWER_COUNT_BUDGET = 1L << 18;
// A wrong candidate's branch of a board with one answer is empty, so a search finds that in the
// end; the bound keeps a hint from running on where it would take longer than a player waits.
constexpr long MAX_BRANCH_BUDGET = ANSWER_COUNT_BUDGET << 6;
// Of the suppositions that meet a contradiction after the fewest waves, those with the fewest
// placements are cut down to what the contradiction needs; a few are enough to find a short one.
constexpr std::size_t MAX_TRIMMED = 8;

} // namespace

std::optional<Step> FindForcingChain(const Board& board) {
    const std::vector<ChainLink> assumptions = ForcingSuppositions(board);
    // Breadth first: the suppositions that meet a contradiction after the fewest waves of singles,
    // each cut down to the placements the contradiction needs; the shortest of those wins.
    struct Found {
        const ChainLink* assumption;
        std::vector<BranchMove> placements; // one link each
    };
    std::vector<Found> fewestWaves;
    int bestWaves = board.geometry().cells();
    for (const ChainLink& assumption : assumptions) {
        const Branch& followed = SinglesBranchOf(board, assumption);
        if (!ContradictedWithin(followed, bestWaves)) {
            continue;
        }
        if (followed.waves < bestWaves) {
            bestWaves = followed.waves;
            fewestWaves.clear();
        }
        std::vector<BranchMove> placements;
        for (const ChainLink& placement : followed.placements) {
            placements.push_back({placement});
        }
        fewestWaves.push_back({&assumption, std::move(placements)});
    }
    std::stable_sort(fewestWaves.begin(), fewestWaves.end(), [](const Found& a, const Found& b) {
        return a.placements.size() < b.placements.size();
    });
    if (fewestWaves.size() > MAX_TRIMMED) {
        fewestWaves.resize(MAX_TRIMMED);
    }
    const Found* shortest = nullptr;
    for (Found& found : fewestWaves) {
        found.placements =
            TrimmedBranch(board, *found.assumption, std::move(found.placements), Contradicted);
        if (!shortest || found.placements.size() < shortest->placements.size()) {
            shortest = &found;
        }
    }
    if (shortest) {
        Step step = RemovalOf(*shortest->assumption, Technique::ForcingChain);
        for (const BranchMove& placement : shortest->placements) {
            step.chain.push_back(placement.front());
            step.baseCells.push_back(placement.front().cell);
        }
        return step;
    }
    return std::nullopt;
}

std::optional<Step> FindBranchSearch(const Board& board) {
    const std::vector<ChainLink> assumptions = ForcingSuppositions(board);
    // A solved board has nothing left to assume, and nothing to remove.
    if (assumptions.empty()) {
        return std::nullopt;
    }
    // Only a board with one answer is searched: that answer says which candidates are wrong, and of
    // those the first whose branch a search shows empty within a budget is taken, the budget
    // growing from small so a short search wins. A board whose answers cannot be counted within a
    // bound (one that typed entries made hopeless, say) gets no step rather than a long wait.
    long countBudget = ANSWER_COUNT_BUDGET;
    std::vector<int> answer;
    if (CountAnswers(board, 2, countBudget, &answer) != 1 || countBudget <= 0) {
        return std::nullopt;
    }
    for (long budget = 16; budget <= MAX_BRANCH_BUDGET; budget *= 8) {
        for (const ChainLink& assumption : assumptions) {
            if (answer[assumption.cell] == assumption.value) {
                continue;
            }
            Board branch = board;
            branch.Place(assumption.cell, assumption.value);
            long left = budget;
            if (CountAnswers(branch, 1, left) == 0 && left > 0) {
                return RemovalOf(assumption, Technique::BranchSearch);
            }
        }
    }
    return std::nullopt;
}

} // namespace game::inline engine::inline hints
