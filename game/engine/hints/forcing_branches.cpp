// What every branch of a set of suppositions leads to alike, followed wave by wave.
#include "game/engine/hints/forcing_branches.h"

#include "game/engine/hints/branch_cache.h"
#include "game/engine/hints/branch_steps.h"
#include "game/engine/hints/chain_links.h"

#include <algorithm>

namespace game::inline engine::inline hints {
namespace {

// Waves of singles each branch may follow: a conclusion further off makes a walk no player keeps in
// mind across several branches, and the bound keeps the search short.
constexpr int MAX_WAVES = 12;

struct Branches {
    const SuppositionSet* set;
    std::vector<Board> boards;
    std::vector<std::vector<BranchMove>> moves; // each branch's placements, one link each
    bool open = true;                           // no branch ran into a contradiction yet
    bool moving = true;                         // some branch placed a value in the last wave
};

// A value every branch placed in the same cell, empty on `board`.
std::optional<Step> CommonPlacement(const Board& board, const Branches& branches) {
    for (int cell = 0; cell < board.geometry().cells(); ++cell) {
        const int value = branches.boards.front().value(cell);
        if (board.value(cell) || !value ||
            !std::all_of(branches.boards.begin(), branches.boards.end(),
                         [&](const Board& branch) { return branch.value(cell) == value; })) {
            continue;
        }
        Step step;
        step.placedCell = cell;
        step.placedValue = value;
        return step;
    }
    return std::nullopt;
}

// Candidates of one cell of `board` that no branch left there.
std::optional<Step> CommonRemoval(const Board& board, const Branches& branches) {
    for (int cell = 0; cell < board.geometry().cells(); ++cell) {
        if (board.value(cell)) {
            continue;
        }
        ValueSet gone = board.candidates(cell);
        for (const Board& branch : branches.boards) {
            const ValueSet left =
                branch.value(cell) ? ValueBit(branch.value(cell)) : branch.candidates(cell);
            gone &= static_cast<ValueSet>(~left);
        }
        if (gone) {
            Step step;
            step.eliminations = {{cell, gone}};
            return step;
        }
    }
    return std::nullopt;
}

std::optional<Step> CommonConclusion(const Board& board, const Branches& branches) {
    if (std::optional<Step> step = CommonPlacement(board, branches)) {
        return step;
    }
    return CommonRemoval(board, branches);
}

// Whether a branch has reached the conclusion `step` draws: its value placed, or its candidates
// gone.
bool Reaches(const Board& branch, const Step& step) {
    if (step.placedCell >= 0) {
        return branch.value(step.placedCell) == step.placedValue;
    }
    const Elimination& removal = step.eliminations.front();
    const int value = branch.value(removal.cell);
    return !((value ? ValueBit(value) : branch.candidates(removal.cell)) & removal.values);
}

// The conclusion with what it rests on: the set's suppositions, and each branch's placements cut
// down to those the conclusion needs.
Step Concluded(const Board& board, const Branches& branches, Step step, Technique technique) {
    step.technique = technique;
    const SuppositionSet& set = *branches.set;
    step.chain = set.suppositions;
    step.units = set.unit >= 0 ? std::vector<int>{set.unit} : std::vector<int>{};
    const BranchGoal reached = [&step](const Board& branch) { return Reaches(branch, step); };
    for (std::size_t i = 0; i < set.suppositions.size(); ++i) {
        const ChainLink& supposition = set.suppositions[i];
        step.values |= ValueBit(supposition.value);
        step.baseCells.push_back(supposition.cell);
        std::vector<ChainLink>& placements = step.branches.emplace_back();
        for (const BranchMove& move :
             TrimmedBranch(board, supposition, branches.moves[i], reached)) {
            placements.push_back(move.front());
        }
    }
    return step;
}

} // namespace

std::optional<Step> FindCommonConclusion(const Board& board,
                                         const std::vector<SuppositionSet>& sets,
                                         Technique technique) {
    std::vector<Branches> all;
    for (const SuppositionSet& set : sets) {
        Branches branches{&set, {}, {}};
        for (const ChainLink& supposition : set.suppositions) {
            branches.boards.push_back(board);
            branches.boards.back().Place(supposition.cell, supposition.value);
        }
        branches.moves.resize(set.suppositions.size());
        all.push_back(std::move(branches));
    }
    for (int wave = 1; wave <= MAX_WAVES; ++wave) {
        bool moved = false;
        for (Branches& branches : all) {
            // A set whose branches all stopped has been looked at as they stand already.
            if (!branches.open || !branches.moving) {
                continue;
            }
            branches.moving = false;
            for (std::size_t i = 0; i < branches.boards.size(); ++i) {
                const Branch& followed = SinglesBranchOf(board, branches.set->suppositions[i]);
                if (ContradictedWithin(followed, wave)) {
                    branches.open = false;
                    break;
                }
                const std::vector<ChainLink> placements = WavePlacements(followed, wave);
                for (const ChainLink& placement : placements) {
                    branches.boards[i].Place(placement.cell, placement.value);
                    branches.moves[i].push_back({placement});
                }
                branches.moving = branches.moving || !placements.empty();
            }
            moved = moved || branches.moving;
            if (!branches.open || (wave > 1 && !branches.moving)) {
                continue;
            }
            if (std::optional<Step> step = CommonConclusion(board, branches)) {
                return Concluded(board, branches, std::move(*step), technique);
            }
        }
        if (!moved) {
            break;
        }
    }
    return std::nullopt;
}

} // namespace game::inline engine::inline hints
