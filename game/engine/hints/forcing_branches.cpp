// What every branch of a set of suppositions leads to alike, followed wave by wave.
#include "game/engine/hints/forcing_branches.h"

#include "game/engine/hints/chain_links.h"

#include <algorithm>

namespace gridlark {
namespace {

// Waves of singles each branch may follow: a conclusion further off makes a walk no player keeps in
// mind across several branches, and the bound keeps the search short.
constexpr int MAX_WAVES = 12;

struct Branches {
    const SuppositionSet* set;
    std::vector<Board> boards;
    bool open = true;   // no branch ran into a contradiction yet
    bool moving = true; // some branch placed a value in the last wave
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

} // namespace

std::optional<Step> FindCommonConclusion(const Board& board,
                                         const std::vector<SuppositionSet>& sets,
                                         Technique technique) {
    std::vector<Branches> all;
    for (const SuppositionSet& set : sets) {
        Branches branches{&set, {}};
        for (const ChainLink& supposition : set.suppositions) {
            branches.boards.push_back(board);
            branches.boards.back().Place(supposition.cell, supposition.value);
        }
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
            for (Board& branch : branches.boards) {
                const Branch followed = FollowSinglesInWaves(branch, 1);
                if (followed.contradiction) {
                    branches.open = false;
                    break;
                }
                branches.moving = branches.moving || !followed.placements.empty();
            }
            moved = moved || branches.moving;
            if (!branches.open || (wave > 1 && !branches.moving)) {
                continue;
            }
            if (std::optional<Step> step = CommonConclusion(board, branches)) {
                step->technique = technique;
                step->chain = branches.set->suppositions;
                step->units = branches.set->unit >= 0 ? std::vector<int>{branches.set->unit}
                                                      : std::vector<int>{};
                for (const ChainLink& supposition : branches.set->suppositions) {
                    step->values |= ValueBit(supposition.value);
                    step->baseCells.push_back(supposition.cell);
                }
                return step;
            }
        }
        if (!moved) {
            break;
        }
    }
    return std::nullopt;
}

} // namespace gridlark
